<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>mazelab::LabWindow</name>
    <message numerus="yes">
        <source>%n шагов в секунду</source>
        <translation>
            <numerusform>%n шаг в секунду</numerusform>
            <numerusform>%n шага в секунду</numerusform>
            <numerusform>%n шагов в секунду</numerusform>
        </translation>
    </message>
</context>
</TS>
