<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AgentCommands</name>
    <message numerus="yes">
        <source>Put %n entries on the shelf</source>
        <translation>
            <numerusform>Put %n entry on the shelf</numerusform>
            <numerusform>Put %n entries on the shelf</numerusform>
        </translation>
    </message>
</context>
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
    <name>HistoryIntake</name>
    <message numerus="yes">
        <source>%n already in the history</source>
        <translation>
            <numerusform>%n already in the history</numerusform>
            <numerusform>%n already in the history</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the history limit</source>
        <translation>
            <numerusform>%n beyond the history limit</numerusform>
            <numerusform>%n beyond the history limit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secrets left out</source>
        <translation>
            <numerusform>%n secret left out</numerusform>
            <numerusform>%n secrets left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures too large or unreadable</source>
        <translation>
            <numerusform>%n picture too large or unreadable</numerusform>
            <numerusform>%n pictures too large or unreadable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or of other kinds</source>
        <translation>
            <numerusform>%n empty or of another kind</numerusform>
            <numerusform>%n empty or of other kinds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries</source>
        <translation>
            <numerusform>Imported %n entry</numerusform>
            <numerusform>Imported %n entries</numerusform>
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
