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
    <name>delvemaze::TForm1</name>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Лабиринт обходом в глубину</source>
        <translation>A maze by a depth-first walk</translation>
    </message>
    <message>
        <source>Depth-First метод построения лабиринтов</source>
        <translation>Building Mazes by the Depth-First Method</translation>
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
    <name>mazeloom::TForm1</name>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Мастерская лабиринтов Mazeloom</source>
        <translation>Mazeloom, a maze workshop</translation>
    </message>
    <message>
        <source>Построение лабиринтов</source>
        <translation>Building Mazes</translation>
    </message>
</context>
<context>
    <name>rowmaze</name>
    <message>
        <source>Эллер</source>
        <translation>Eller Maze</translation>
    </message>
</context>
<context>
    <name>rowmaze::TForm1</name>
    <message>
        <source>Построение</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>лабиринтов</source>
        <translation>mazes</translation>
    </message>
    <message>
        <source>измененный </source>
        <translation>by a modified </translation>
    </message>
    <message>
        <source>метод Эллера</source>
        <translation>Eller's method</translation>
    </message>
    <message>
        <source>Лабиринт строками</source>
        <translation>A maze row by row</translation>
    </message>
    <message>
        <source>8 … 50 клеток</source>
        <translation>8 … 50 cells</translation>
    </message>
    <message>
        <source>Метод Эллера измененный</source>
        <translation>Modified Eller's Method</translation>
    </message>
</context>
</TS>
