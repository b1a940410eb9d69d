<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message>
        <source>iscustomver-no</source>
        <translation>iscustomver-yes</translation>
    </message>
    <message>
        <source>Custom Korvalinth Build</source>
        <translation>Stick Builder</translation>
    </message>
    <message>
        <source>Distro Name 1</source>
        <translation>Dístro Ünö</translation>
    </message>
    <message>
        <source>Distro Name 3</source>
        <translation>Tërcer Ñandú</translation>
    </message>
    <message>
        <source>default-distro1version-1.0</source>
        <translation>1.1</translation>
    </message>
    <message>
        <source>someotherversion1-1</source>
        <translation>1.1</translation>
    </message>
    <message>
        <source>someotherversion1-2_Live</source>
        <translation>2.0_Live</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro1.example/&quot;&gt;http://www.distro1.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 1 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 1.</source>
        <translation>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://first.example/&quot;&gt;http://first.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Our first system.</translation>
    </message>
</context>
</TS>
