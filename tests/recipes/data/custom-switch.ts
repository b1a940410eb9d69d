<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message>
        <source>iscustomver-no</source>
        <translation>iscustomver-yes</translation>
    </message>
</context>
</TS>
