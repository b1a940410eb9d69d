<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>korvalinth</name>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Distribution wählen ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Version wählen ==</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.debian.org/&quot;&gt;http://www.debian.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Debian is a community-developed Linux distribution that supports a wide variety of architectures and offers a large repository of packages.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.debian.org/&quot;&gt;http://www.debian.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; Debian ist eine Gemeinschaftsdistribution.</translation>
    </message>
    <message>
        <source>Debian</source>
        <translation>Debían</translation>
    </message>
    <message>
        <source>16.04_Live</source>
        <translation>16.04_Lebendig</translation>
    </message>
</context>
</TS>
