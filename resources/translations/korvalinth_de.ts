<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nein, &amp;keine</translation>
    </message>
</context>
<context>
    <name>customver</name>
    <message>
        <source>iscustomver-no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distro Name 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro1version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro1.example/&quot;&gt;http://www.distro1.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 1 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro1version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion1-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro2version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro2.example/&quot;&gt;http://www.distro2.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 2 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro2version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion2-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro3version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro3.example/&quot;&gt;http://www.distro3.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 3 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro3version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion3-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro4version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro4.example/&quot;&gt;http://www.distro4.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 4 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro4version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion4-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro5version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro5.example/&quot;&gt;http://www.distro5.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 5 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro5version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion5-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro6version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro6.example/&quot;&gt;http://www.distro6.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 6 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro6version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion6-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro7version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro7.example/&quot;&gt;http://www.distro7.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 7 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro7version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion7-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro8version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro8.example/&quot;&gt;http://www.distro8.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 8 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro8version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion8-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default-distro9version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.distro9.example/&quot;&gt;http://www.distro9.example/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 9 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro9version-1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-1_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-1_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-1_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-2_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-2_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-2_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-3_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-3_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-3_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-4_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-4_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-4_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-5_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-5_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-5_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-6_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-6_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-6_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-7_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-7_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-7_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-8_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-8_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-8_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-9_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-9_Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someotherversion9-9_Live_x64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Korvalinth Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro1.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro2.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro3.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro4.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro5.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro6.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro7.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro8.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://download.distro9.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro1format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro2format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro3format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro4format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro5format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro6format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro7format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro8format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distro9format-iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amd64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i386</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvalinth</name>
    <message>
        <source>Hard Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-Laufwerk</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinux wird auf %1 installiert</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinux wird auf %1 installiert</translation>
    </message>
    <message>
        <source>extlinux could not be installed on %1.</source>
        <translation>extlinux konnte nicht auf %1 installiert werden.</translation>
    </message>
    <message>
        <source>syslinux could not be installed on %1.</source>
        <translation>syslinux konnte nicht auf %1 installiert werden.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1.</source>
        <translation>Das Boot-Flag konnte auf %1 nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1: fdisk does not list it.</source>
        <translation>Das Boot-Flag konnte auf %1 nicht gesetzt werden: fdisk führt die Partition nicht auf.</translation>
    </message>
    <message>
        <source>The master boot record could not be written to %1.</source>
        <translation>Der Master Boot Record konnte nicht auf %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2.</source>
        <translation>Unter %1 auf %2 gibt es keinen Kernel.</translation>
    </message>
    <message>
        <source>The boot entry &quot;%1&quot; was left out of the menu: %2 is not on %3.</source>
        <translation>Der Booteintrag „%1“ wurde nicht ins Menü aufgenommen: %2 befindet sich nicht auf %3.</translation>
    </message>
    <message>
        <source>%1 could not be rewritten.</source>
        <translation>%1 konnte nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The link %1 could not be made.</source>
        <translation>Die Verknüpfung %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Persistenz wird eingerichtet</translation>
    </message>
    <message>
        <source>A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).</source>
        <translation>Eine Persistenzdatei von %1 MiB passt auf dem FAT-Dateisystem von %2 nicht in eine einzelne Datei (höchstens %3 MiB).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be created.</source>
        <translation>Die Persistenzdatei %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be written in full (%2 of %3 MiB).</source>
        <translation>Die Persistenzdatei %1 konnte nicht vollständig geschrieben werden (%2 von %3 MiB).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be formatted.</source>
        <translation>Die Persistenzdatei %1 konnte nicht formatiert werden.</translation>
    </message>
    <message>
        <source>These files of the image were not written, because the system has files of its own there:</source>
        <translation>Diese Dateien des Abbilds wurden nicht geschrieben, weil das System dort eigene Dateien hat:</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Dateisysteme werden synchronisiert</translation>
    </message>
    <message>
        <source>These files of the image could not be placed on %1:</source>
        <translation>Diese Dateien des Abbilds konnten nicht auf %1 abgelegt werden:</translation>
    </message>
    <message>
        <source>After rebooting, select the Korvalinth menu entry to boot.%1</source>
        <translation>Wählen Sie nach dem Neustart den Menüeintrag „Korvalinth“, um zu booten.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Wählen Sie nach dem Neustart im BIOS-Bootmenü die Option zum Booten von USB.%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;The installation did not complete:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Die Installation wurde nicht abgeschlossen:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(no device found)</source>
        <translation>(kein Gerät gefunden)</translation>
    </message>
    <message>
        <source>GRUB legacy cannot name the partition %1: only partitions of disks such as /dev/sda1 get a name of the form (hdN,M), not device-mapper, LVM or RAID devices, /dev/root or whole disks. Nothing was written to the GRUB menu.</source>
        <translation>GRUB Legacy kann die Partition %1 nicht benennen: Nur Partitionen von Festplatten wie /dev/sda1 erhalten einen Namen der Form (hdN,M), nicht aber Device-Mapper-, LVM- oder RAID-Geräte, /dev/root oder ganze Festplatten. In das GRUB-Menü wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>GRUB cannot find the partition %1: it has no name of the form (hdN,M) and no file-system UUID. Nothing was written to the GRUB menu.</source>
        <translation>GRUB kann die Partition %1 nicht finden: Sie hat weder einen Namen der Form (hdN,M) noch eine Dateisystem-UUID. In das GRUB-Menü wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The GRUB 2 menu could not be changed.</source>
        <translation>Das Menü von GRUB 2 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The GRUB menu could not be changed.</source>
        <translation>Das GRUB-Menü konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The installation could not be recorded for its later removal.</source>
        <translation>Die Installation konnte nicht für ihre spätere Entfernung vermerkt werden.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>grub2 wird auf %1 eingerichtet</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>grub wird auf %1 eingerichtet</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Distribution auswählen ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Version auswählen ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;, the Versatile Livedisk Composer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Willkommen bei &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;, dem vielseitigen Live-Datenträger-Ersteller. Bedienung:&lt;ol&gt;&lt;li&gt;Wählen Sie oben aus der Liste eine Distribution und eine Version zum Herunterladen aus, oder geben Sie unten selbst die zu ladenden Dateien an.&lt;/li&gt;&lt;li&gt;Wählen Sie eine Installationsart und klicken Sie auf „OK“, um die Installation zu starten.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.archlinux.org/&quot;&gt;http://www.archlinux.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Arch Linux is a lightweight distribution optimized for speed and flexibility.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The default version allows for installation over the internet (FTP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.backtrack-linux.org/&quot;&gt;http://www.backtrack-linux.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BackTrack is a distribution focused on network analysis and penetration testing.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; BackTrack is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.centos.org/&quot;&gt;http://www.centos.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; CentOS is a freely available Enterprise Linux distribution based on Red Hat Enterprise Linux.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://clonezilla.org/&quot;&gt;http://clonezilla.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; CloneZilla is a distribution used for disk backup and imaging.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; CloneZilla is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.damnsmalllinux.org/&quot;&gt;http://www.damnsmalllinux.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Damn Small Linux is a business card size (50MB) distribution.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.debian.org/&quot;&gt;http://www.debian.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Debian is a community-developed Linux distribution that supports a wide variety of architectures and offers a large repository of packages.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.dreamlinux.com.br/&quot;&gt;http://www.dreamlinux.com.br/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Dreamlinux is a user-friendly Debian-based distribution.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.freedrweb.com/livecd/&quot;&gt;http://www.freedrweb.com/livecd/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Dr.Web LiveCD is an antivirus live system to be used when the computer&apos;s own operating system fails to boot.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Dr.Web AntiVirus is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.elivecd.org/&quot;&gt;http://www.elivecd.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Elive is a Debian-based distribution featuring the Enlightenment window manager.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://fedoraproject.org/&quot;&gt;http://fedoraproject.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Fedora is a Red Hat sponsored community distribution which showcases the latest cutting-edge free/open-source software.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.freebsd.org/&quot;&gt;http://www.freebsd.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; FreeBSD is a general-purpose Unix-like operating system designed for scalability and performance.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.freedos.org/&quot;&gt;http://www.freedos.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; FreeDOS is a free MS-DOS compatible operating system.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; See the &lt;a href=&quot;http://fd-doc.sourceforge.net/wiki/index.php?n=FdDocEn.FdInstall&quot;&gt;manual&lt;/a&gt; for installation details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.freenas.org/&quot;&gt;http://www.freenas.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; FreeNAS is an embedded open source NAS (Network-Attached Storage) distribution based on FreeBSD.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy disk or USB key for saving the configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://frugalware.org/&quot;&gt;http://frugalware.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Frugalware is a general-purpose Slackware-based distribution for advanced users.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.geexbox.org/&quot;&gt;http://www.geexbox.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GeeXboX is an Embedded Linux Media Center Distribution.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.gnewsense.org/&quot;&gt;http://www.gnewsense.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a high-quality distribution based on Ubuntu, which contains only free software.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://gujin.sourceforge.net/&quot;&gt;http://gujin.sourceforge.net/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Gujin is a graphical boot manager which can boot various types of kernels and partitions.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Gujin is booted and run from the drive; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://support.kaspersky.com/viruses/rescuedisk/&quot;&gt;http://support.kaspersky.com/viruses/rescuedisk/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Kaspersky Rescue Disk scans and disinfects a computer whose own operating system cannot start.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Kaspersky Rescue Disk is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.kubuntu.org/&quot;&gt;http://www.kubuntu.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Kubuntu is an official Ubuntu based distribution, which uses the KDE environment instead of GNOME.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.linuxconsole.org/&quot;&gt;http://www.linuxconsole.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; LinuxConsole is a desktop distribution to play games, easy to install, easy to use and fast to boot.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://linuxmint.com/&quot;&gt;http://linuxmint.com/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Linux Mint is a user-friendly Ubuntu-based distribution which includes additional proprietary codecs and other software by default.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://lubuntu.net/&quot;&gt;http://lubuntu.net/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Lubuntu is an official Ubuntu based distribution, which uses the LXDE environment instead of GNOME.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.mandriva.com/&quot;&gt;http://www.mandriva.com/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Mandriva is a user-friendly distribution formerly known as Mandrake Linux.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The NetInstall version allows for installation over the internet (FTP) or from pre-downloaded &lt;a href=&quot;http://www.mandriva.com/en/download/&quot;&gt;&quot;Free&quot; iso image files&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.mepis.org/&quot;&gt;http://www.mepis.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on KDE, while AntiX is a lightweight version for old computers.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; MEPIS supports booting in Live mode, from which the installer can optionally be launched. AntiX can also be used to install directly to the target drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://netbootcd.tuxfamily.org/&quot;&gt;http://netbootcd.tuxfamily.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; NetbootCD is a small boot disk that downloads and boots the network installers of other distributions.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; NetbootCD runs from memory and needs no installation; it downloads the installer of the distribution that you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.nimblex.net/&quot;&gt;http://www.nimblex.net/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; NimbleX is a small, versatile Slackware-based distribution. It is built using the SLAX scripts and features the KDE desktop.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://pogostick.net/~pnh/ntpasswd/&quot;&gt;http://pogostick.net/~pnh/ntpasswd/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; The Offline NT Password and Registry Editor can reset Windows passwords and edit the registry of Windows systems.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; NTPasswd is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.opensuse.org/&quot;&gt;http://www.opensuse.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; openSUSE is a user-friendly Novell sponsored distribution.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://ophcrack.sourceforge.net/&quot;&gt;http://ophcrack.sourceforge.net/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Ophcrack is a live system that recovers Windows passwords with rainbow tables.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Ophcrack is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://partedmagic.com/&quot;&gt;http://partedmagic.com/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Parted Magic includes the GParted partition manager and other system utilities which can resize, copy, backup, and manipulate disk partitions.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Parted Magic is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.puppylinux.com/&quot;&gt;http://www.puppylinux.com/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Puppy Linux is a lightweight distribution designed for older computers.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.sabayon.org/&quot;&gt;http://www.sabayon.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Sabayon Linux is a Gentoo-based live distribution which features the Entropy binary package manager in addition to the source-based Portage.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.salixos.org/&quot;&gt;http://www.salixos.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Salix is a distribution based on Slackware (fully compatible) that is simple, fast and easy to use.&lt;br/&gt;Like a bonsai, Salix is small, light &amp; the product of infinite care.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The HdMedia version allows for offline installation: place the pre-downloaded install iso file on the root directory of your hard drive or USB drive.&lt;br/&gt;The default root password of the live system is &lt;b&gt;live&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.slax.org/&quot;&gt;http://www.slax.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Slax is a fast, small and modern distribution based on Slackware.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.slitaz.org/&quot;&gt;http://www.slitaz.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; SliTaz is a lightweight, desktop-oriented micro distribution.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://btmgr.sourceforge.net/&quot;&gt;http://btmgr.sourceforge.net/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Smart Boot Manager is a boot manager that can boot from CD and DVD drives when the BIOS cannot.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Smart Boot Manager is booted and run from the drive; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.supergrubdisk.org/&quot;&gt;http://www.supergrubdisk.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Super Grub Disk is a boot disk that finds and boots the operating systems installed on a computer and repairs their boot loaders.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; Super Grub Disk is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://hacktolive.org/wiki/Super_OS&quot;&gt;http://hacktolive.org/wiki/Super_OS&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Super OS is an unofficial, modified version of Ubuntu that adds software and codecs that the standard installation lacks.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.ubuntu.com/&quot;&gt;http://www.ubuntu.com/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Ubuntu is a user-friendly Debian-based distribution. It is currently the most popular Linux desktop distribution.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.xpud.org/&quot;&gt;http://www.xpud.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; xPUD is a tiny distribution that boots in seconds to a web browser and media player.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.xubuntu.org/&quot;&gt;http://www.xubuntu.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Xubuntu is an official Ubuntu based distribution, which uses the XFCE environment instead of GNOME.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;http://www.zenwalk.org/&quot;&gt;http://www.zenwalk.org/&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Zenwalk is a Slackware-based distribution featuring the XFCE desktop.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>either</source>
        <translation>beide Installationsarten</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB-Persistenz</translation>
    </message>
    <message>
        <source>No distribution is named &quot;%1&quot;. Accepted values: %2.</source>
        <translation>Es gibt keine Distribution namens „%1“. Zulässige Werte: %2.</translation>
    </message>
    <message>
        <source>%1 has no version &quot;%2&quot;. Accepted values: %3.</source>
        <translation>%1 hat keine Version „%2“. Zulässige Werte: %3.</translation>
    </message>
    <message>
        <source>Unknown option value</source>
        <translation>Unbekannter Optionswert</translation>
    </message>
    <message>
        <source>no download address was given</source>
        <translation>es wurde keine Download-Adresse angegeben</translation>
    </message>
    <message>
        <source>the server sent more than %1 redirects or refresh pages in a row</source>
        <translation>der Server hat mehr als %1 Weiterleitungen oder Aktualisierungsseiten in Folge gesendet</translation>
    </message>
    <message>
        <source>only http://, https:// and ftp:// addresses are downloaded</source>
        <translation>nur http://-, https://- und ftp://-Adressen werden heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Dateien werden heruntergeladen, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; 0 Byte</translation>
    </message>
    <message>
        <source>the downloaded file could not be moved to %1 (is there room for %2 bytes?)</source>
        <translation>die heruntergeladene Datei konnte nicht nach %1 verschoben werden (ist dort Platz für %2 Byte?)</translation>
    </message>
    <message>
        <source>only %1 bytes arrived, fewer than the %2 bytes expected at least</source>
        <translation>nur %1 Byte sind angekommen, weniger als die mindestens erwarteten %2 Byte</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Das Herunterladen von %1 %2 von %3 ist fehlgeschlagen. Bitte laden Sie die ISO-Datei direkt von der Website herunter und geben Sie sie mit der Option „diskimage“ an.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Suche in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 Treffer in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the file %1 could not be created: %2</source>
        <translation>die Datei %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the download was stopped</source>
        <translation>der Download wurde abgebrochen</translation>
    </message>
    <message>
        <source>no connection to %1 could be made within %2 s</source>
        <translation>innerhalb von %2 s konnte keine Verbindung zu %1 hergestellt werden</translation>
    </message>
    <message>
        <source>the server sent nothing for %1 s (after %2)</source>
        <translation>der Server hat %1 s lang nichts gesendet (nach %2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>the connection was closed after %1 of %2</source>
        <translation>die Verbindung wurde nach %1 von %2 geschlossen</translation>
    </message>
    <message>
        <source>the connection was closed after %1</source>
        <translation>die Verbindung wurde nach %1 geschlossen</translation>
    </message>
    <message>
        <source>the transfer failed: %1</source>
        <translation>die Übertragung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Dateien werden entpackt, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; 0 von %1 Dateien</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Bootloader-Konfiguration wird entpackt</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Kernel-Datei wird in %1 gesucht</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>initrd-Datei wird in %1 gesucht</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Kernel-Datei wird aus %1 kopiert</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>initrd-Datei wird aus %1 kopiert</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is no image that 7-Zip can open, or it is damaged or cut short. Nothing on %2 was changed.</source>
        <translation>Das Abbild %1 konnte nicht gelesen werden: Es ist kein Abbild, das 7-Zip öffnen kann, oder es ist beschädigt oder unvollständig. Auf %2 wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not unpacking %1:&lt;/b&gt; images are unpacked at most %2 layers deep</source>
        <translation>&lt;b&gt;%1 wird nicht entpackt:&lt;/b&gt; Abbilder werden höchstens %2 Ebenen tief entpackt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Komprimiertes ISO wird entpackt:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Aktuell)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Fertig)</translation>
    </message>
    <message>
        <source>The boot file memdisk could not be written to %1. The installation was stopped.</source>
        <translation>Die Bootdatei memdisk konnte nicht nach %1 geschrieben werden. Die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2. The installation was stopped; check that the file can be read and that the drive has room for it.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden. Die Installation wurde abgebrochen; prüfen Sie, ob die Datei lesbar ist und ob auf dem Laufwerk genug Platz für sie ist.</translation>
    </message>
    <message>
        <source>There is no download for this distribution and version.</source>
        <translation>Für diese Distribution und Version gibt es keinen Download.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Abbilddatei öffnen</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Kernel-Datei öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Bootloader-Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existiert bereits, überschreiben?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Die Datei %1 existiert bereits. Klicken Sie auf „Ja, alle“, um sie zu überschreiben, ohne erneut gefragt zu werden, auf „Ja“, um Dateien einzeln zu überschreiben, oder auf „Nein“, um Ihre vorhandene Version zu behalten. Im Zweifelsfall klicken Sie auf „Ja, alle“.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>In %1 ist kein Platz mehr, Installation abbrechen?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Im Verzeichnis %1 ist kein Platz mehr. Klicken Sie auf „Ja“, um die Installation abzubrechen, auf „Nein“, um diesen Fehler zu ignorieren und die Installation fortzusetzen, oder auf „Nein, keine“, um alle Fehler wegen fehlenden Speicherplatzes zu ignorieren.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Datei wird kopiert, bitte warten …</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; 0 Byte</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 wurde nicht gefunden. Es wird benötigt für: %2.
Installieren Sie das Paket „%3“ oder das entsprechende Paket Ihrer Distribution.</translation>
    </message>
    <message>
        <source>%1 is a directory, not a file.</source>
        <translation>%1 ist ein Verzeichnis, keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Die Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>none is offered</source>
        <translation>keines wird angeboten</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>angeboten: %1</translation>
    </message>
    <message>
        <source>%1 is not offered as a target</source>
        <translation>%1 wird nicht als Ziel angeboten</translation>
    </message>
    <message>
        <source>The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.</source>
        <translation>Das Ziellaufwerk %1 gehört nicht zu den Laufwerken, die für die Installationsart %2 angeboten werden (%3). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>USB-Stick einstecken</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Es wurden keine USB-Sticks gefunden. Falls Sie bereits ein USB-Laufwerk eingesteckt haben, versuchen Sie, es mit FAT32 neu zu formatieren.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 ist nicht eingehängt</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Sie müssen das USB-Laufwerk %1 zuerst an einem Einhängepunkt einhängen. Die meisten Distributionen tun dies automatisch, wenn Sie das USB-Laufwerk abziehen und wieder einstecken.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Distribution auswählen</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Sie müssen eine Distribution auswählen, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Abbilddatei auswählen</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Sie müssen eine Abbilddatei auswählen, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Kernel- und/oder initrd-Datei auswählen</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Sie müssen eine Kernel- und/oder initrd-Datei auswählen, die geladen werden soll.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Abbilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Die angegebene Abbilddatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Kernel-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Die angegebene Kernel-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Die angegebene initrd-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; %1 von %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Kopiert:&lt;/b&gt; %1 von %2</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;mirrors.kernel.org&apos; when prompted for a server, and enter &apos;/centos/%1/os/%2&apos; when asked for the folder.</source>
        <translation>
*WICHTIG* Ignorieren Sie nach dem Neustart alle Fehlermeldungen und gehen Sie zurück, falls nach einer CD gefragt wird. Gehen Sie dann ins Hauptmenü, wählen Sie die Option &apos;Start Installation&apos;, wählen Sie &apos;Network&apos; als Quelle und &apos;HTTP&apos; als Protokoll, geben Sie &apos;mirrors.kernel.org&apos; ein, wenn nach einem Server gefragt wird, und &apos;/centos/%1/os/%2&apos;, wenn nach dem Ordner gefragt wird.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.debian.org</source>
        <translation>
*WICHTIG* Legen Sie vor dem Neustart eine Debian-Installations-ISO-Datei im Wurzelverzeichnis Ihrer Festplatte oder Ihres USB-Laufwerks ab. Sie erhalten sie unter cdimage.debian.org</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; when asked for the folder.</source>
        <translation>
*WICHTIG* Ignorieren Sie nach dem Neustart alle Fehlermeldungen und gehen Sie zurück, falls nach einer CD gefragt wird. Gehen Sie dann ins Hauptmenü, wählen Sie die Option &apos;Start Installation&apos;, wählen Sie &apos;Network&apos; als Quelle und &apos;HTTP&apos; als Protokoll, geben Sie &apos;dl.fedoraproject.org&apos; ein, wenn nach einem Server gefragt wird, und &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos;, wenn nach dem Ordner gefragt wird.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; when asked for the folder.</source>
        <translation>
*WICHTIG* Ignorieren Sie nach dem Neustart alle Fehlermeldungen und gehen Sie zurück, falls nach einer CD gefragt wird. Gehen Sie dann ins Hauptmenü, wählen Sie die Option &apos;Start Installation&apos;, wählen Sie &apos;Network&apos; als Quelle und &apos;HTTP&apos; als Protokoll, geben Sie &apos;dl.fedoraproject.org&apos; ein, wenn nach einem Server gefragt wird, und &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos;, wenn nach dem Ordner gefragt wird.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;download.opensuse.org&apos; when prompted for a server, and enter &apos;/factory/repo/oss&apos; when asked for the folder.</source>
        <translation>
*WICHTIG* Ignorieren Sie nach dem Neustart alle Fehlermeldungen und gehen Sie zurück, falls nach einer CD gefragt wird. Gehen Sie dann ins Hauptmenü, wählen Sie die Option &apos;Start Installation&apos;, wählen Sie &apos;Network&apos; als Quelle und &apos;HTTP&apos; als Protokoll, geben Sie &apos;download.opensuse.org&apos; ein, wenn nach einem Server gefragt wird, und &apos;/factory/repo/oss&apos;, wenn nach dem Ordner gefragt wird.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;ftp5.gwdg.de&apos; when prompted for a server, and enter &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; when asked for the folder.</source>
        <translation>
*WICHTIG* Ignorieren Sie nach dem Neustart alle Fehlermeldungen und gehen Sie zurück, falls nach einer CD gefragt wird. Gehen Sie dann ins Hauptmenü, wählen Sie die Option &apos;Start Installation&apos;, wählen Sie &apos;Network&apos; als Quelle und &apos;HTTP&apos; als Protokoll, geben Sie &apos;ftp5.gwdg.de&apos; ein, wenn nach einem Server gefragt wird, und &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos;, wenn nach dem Ordner gefragt wird.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.ubuntu.com</source>
        <translation>
*WICHTIG* Legen Sie vor dem Neustart eine Ubuntu-Installations-ISO-Datei der Alternate-Ausgabe (nicht Desktop) im Wurzelverzeichnis Ihrer Festplatte oder Ihres USB-Laufwerks ab. Sie erhalten sie unter cdimage.ubuntu.com</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2, so no boot loader was installed. The files already written to the drive are still there.</source>
        <translation>Unter %1 auf %2 gibt es keinen Kernel, daher wurde kein Bootloader installiert. Die bereits auf das Laufwerk geschriebenen Dateien sind noch vorhanden.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link or lies behind one on %2; nothing was written there.</source>
        <translation>%1 ist eine symbolische Verknüpfung oder liegt auf %2 hinter einer solchen; dort wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it.</source>
        <translation>%1 ist schreibgeschützt eingehängt, daher kann nichts darauf geschrieben werden.</translation>
    </message>
    <message>
        <source>These entries of the image were left out, because they would lead outside %1 or its file system cannot hold them:</source>
        <translation>Diese Einträge des Abbilds wurden ausgelassen, weil sie aus %1 hinausführen würden oder dessen Dateisystem sie nicht aufnehmen kann:</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed. Please try downloading the file from the website directly and give its local path in place of the address.</source>
        <translation>Das Herunterladen von %1 von %2 ist fehlgeschlagen. Bitte laden Sie die Datei direkt von der Website herunter und geben Sie anstelle der Adresse ihren lokalen Pfad an.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no file matching the patterns was found: %1</source>
        <translation>es wurde keine zu den Mustern passende Datei gefunden: %1</translation>
    </message>
    <message>
        <source>unreachable: %1</source>
        <translation>nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>the listing failed: %1</source>
        <translation>das Abrufen der Verzeichnisliste ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no file is larger than %1 and smaller than %2 bytes</source>
        <translation>keine Datei ist größer als %1 und kleiner als %2 Byte</translation>
    </message>
    <message>
        <source>no files are listed</source>
        <translation>es sind keine Dateien aufgeführt</translation>
    </message>
    <message>
        <source>no entry matched the patterns</source>
        <translation>kein Eintrag passte zu den Mustern</translation>
    </message>
    <message>
        <source>the port %1 in the address is not a port number from 1 to 65535</source>
        <translation>der Port %1 in der Adresse ist keine Portnummer von 1 bis 65535</translation>
    </message>
    <message>
        <source>the address names no server</source>
        <translation>die Adresse nennt keinen Server</translation>
    </message>
    <message>
        <source>the address could not be read: %1</source>
        <translation>die Adresse konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is longer than %1, the most that is read into memory</source>
        <translation>sie ist länger als %1, die größte Menge, die in den Speicher gelesen wird</translation>
    </message>
    <message>
        <source>the server sent more than the %1 it announced for the file</source>
        <translation>der Server hat mehr als die für die Datei angekündigten %1 gesendet</translation>
    </message>
    <message>
        <source>%1 accepted the connection but sent no greeting within %2 s</source>
        <translation>%1 hat die Verbindung angenommen, aber innerhalb von %2 s keine Begrüßung gesendet</translation>
    </message>
    <message>
        <source>the server sent fewer than 1 byte a second for %1 s (after %2)</source>
        <translation>der Server hat %1 s lang weniger als 1 Byte pro Sekunde gesendet (nach %2)</translation>
    </message>
    <message>
        <source>the server sent a header line longer than %1</source>
        <translation>der Server hat eine Kopfzeile gesendet, die länger als %1 ist</translation>
    </message>
    <message>
        <source>the server ended the transfer with the reply &quot;%1&quot; after %2 had arrived</source>
        <translation>der Server hat die Übertragung nach Empfang von %2 mit der Antwort „%1“ beendet</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it. Nothing was changed; mount it for writing and start again.</source>
        <translation>%1 ist schreibgeschützt eingehängt, daher kann nichts darauf geschrieben werden. Es wurde nichts geändert; hängen Sie es mit Schreibzugriff ein und starten Sie erneut.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The boot-loader installer cannot run: the file systems of %1, /run and /var/tmp do not allow running programs. Nothing was installed on the drive.</source>
        <translation>Das Installationsprogramm des Bootloaders kann nicht ausgeführt werden: Die Dateisysteme von %1, /run und /var/tmp erlauben keine Ausführung von Programmen. Auf dem Laufwerk wurde nichts installiert.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2. Nothing was written to the GRUB menu.</source>
        <translation>Unter %1 auf %2 gibt es keinen Kernel. In das GRUB-Menü wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 ended with status %2 and said nothing.</source>
        <translation>%1 wurde mit dem Status %2 beendet und hat keine Meldung ausgegeben.</translation>
    </message>
    <message>
        <source>The volume %1 could not be given the label %2, by which its boot options find the system&apos;s files.</source>
        <translation>Der Datenträger %1 konnte nicht die Bezeichnung %2 erhalten, über die seine Bootoptionen die Dateien des Systems finden.</translation>
    </message>
    <message>
        <source>%1 is not mounted any more. Nothing was written to it; mount it and start the installation again.</source>
        <translation>%1 ist nicht mehr eingehängt. Es wurde nichts darauf geschrieben; hängen Sie es ein und starten Sie die Installation erneut.</translation>
    </message>
</context>
<context>
    <name>korvalinthui</name>
    <message>
        <source>Korvalinth</source>
        <translation>Korvalinth</translation>
    </message>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Aus einer Liste unterstützter Distributionen auswählen</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Version der Distribution auswählen</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Eine zu ladende Abbilddatei angeben</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Abbild</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Einen zu ladenden Kernel und eine initrd selbst angeben</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Eigene</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Art des Abbilds auswählen</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Eine zu ladende Kernel-Datei angeben</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Kernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Parameter und Optionen angeben, die an den Kernel übergeben werden</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Optionen:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Eine zu ladende Disketten-/Festplatten-Abbilddatei oder CD-Abbilddatei (ISO) angeben</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Kernel-Datei auswählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Eine zu ladende initrd-Datei angeben</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Abbilddatei auswählen</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd-Datei auswählen</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Datei syslinux.cfg oder isolinux.cfg auswählen</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Speicherplatz, der für Benutzerdateien reserviert wird, die über Neustarts hinweg erhalten bleiben. Funktioniert nur bei LiveUSBs von Ubuntu und davon abgeleiteten Distributionen. Übersteigt der Wert die Kapazität des Laufwerks, wird der größte verfügbare Platz verwendet.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Platz für über Neustarts erhaltene Dateien (nur Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Art des Installationsziels auswählen</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Ziellaufwerk für die Installation auswählen</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Dateien herunterladen</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Dateien entpacken und kopieren</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Bootloader installieren</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Installation abgeschlossen</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 (changed since the installation; its Korvalinth entries could not be found and were left in it)</source>
        <translation>%1 (seit der Installation geändert; die Einträge von Korvalinth wurden darin nicht gefunden und verblieben dort)</translation>
    </message>
    <message>
        <source>%1 (could not be removed)</source>
        <translation>%1 (konnte nicht entfernt werden)</translation>
    </message>
    <message>
        <source>%1 (could not be restored from %2)</source>
        <translation>%1 (konnte nicht aus %2 wiederhergestellt werden)</translation>
    </message>
    <message>
        <source>%1 (a directory that now holds other files)</source>
        <translation>%1 (ein Verzeichnis, das jetzt andere Dateien enthält)</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 wurde deinstalliert.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. These were kept:</source>
        <translation>%1 konnte nicht vollständig entfernt werden. Folgendes wurde behalten:</translation>
    </message>
    <message>
        <source>The removal will be offered again at the next start.</source>
        <translation>Die Entfernung wird beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>Left in place:</source>
        <translation>Nicht entfernt:</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Ausführung als root erforderlich</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 muss als root ausgeführt werden. Schließen Sie das Programm und starten Sie es erneut mit:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;oder:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1-Deinstallationsprogramm</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 ist derzeit installiert. Die vorhandene Version entfernen?</translation>
    </message>
    <message>
        <source>%1 (changed or replaced since the installation; left in place)</source>
        <translation>%1 (seit der Installation geändert oder ersetzt; nicht entfernt)</translation>
    </message>
    <message>
        <source>%1 (a line of %2 that does not identify what the installation placed; nothing was removed for it)</source>
        <translation>%1 (eine Zeile von %2, die nicht angibt, was die Installation abgelegt hat; dafür wurde nichts entfernt)</translation>
    </message>
</context>
</TS>
