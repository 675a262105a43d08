<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ClipItem</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>a copy of several files: how many, then their names</extracomment>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>%n files: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShelfText</name>
    <message numerus="yes">
        <source>%n items on the shelf</source>
        <translation>
            <numerusform>%n item on the shelf</numerusform>
            <numerusform>%n items on the shelf</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message numerus="yes">
        <source>%n in history</source>
        <extracomment>how many entries the history holds</extracomment>
        <translation>
            <numerusform>%n in history</numerusform>
            <numerusform>%n in history</numerusform>
        </translation>
    </message>
</context>
</TS>
