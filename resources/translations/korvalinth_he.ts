<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <translation>RightToLeft</translation>
    </message>
</context>
</TS>
