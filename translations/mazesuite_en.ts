<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>delvemaze</name>
    <message>
        <source>Лабиринт Depth</source>
        <translation>Depth-First Maze</translation>
    </message>
</context>
<context>
    <name>mazeloom</name>
    <message>
        <source>Лабиринты</source>
        <translation>Maze Workbench</translation>
    </message>
</context>
<context>
    <name>rowmaze</name>
    <message>
        <source>Эллер</source>
        <translation>Eller Maze</translation>
    </message>
</context>
</TS>
