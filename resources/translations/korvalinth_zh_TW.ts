<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部皆是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部皆否(&amp;O)</translation>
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
        <translation>硬碟</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB 隨身碟</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>正在將 syslinux 安裝至 %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>正在將 extlinux 安裝至 %1</translation>
    </message>
    <message>
        <source>extlinux could not be installed on %1.</source>
        <translation>無法將 extlinux 安裝至 %1。</translation>
    </message>
    <message>
        <source>syslinux could not be installed on %1.</source>
        <translation>無法將 syslinux 安裝至 %1。</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1.</source>
        <translation>無法在 %1 上設定開機旗標。</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1: fdisk does not list it.</source>
        <translation>無法在 %1 上設定開機旗標：fdisk 未列出此分割區。</translation>
    </message>
    <message>
        <source>The master boot record could not be written to %1.</source>
        <translation>無法將主開機記錄寫入 %1。</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2.</source>
        <translation>%2 上的 %1 沒有核心。</translation>
    </message>
    <message>
        <source>The boot entry &quot;%1&quot; was left out of the menu: %2 is not on %3.</source>
        <translation>開機項目「%1」未加入選單：%3 上沒有 %2。</translation>
    </message>
    <message>
        <source>%1 could not be rewritten.</source>
        <translation>無法重寫 %1。</translation>
    </message>
    <message>
        <source>The link %1 could not be made.</source>
        <translation>無法建立連結 %1。</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>正在設定持久性儲存</translation>
    </message>
    <message>
        <source>A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).</source>
        <translation>%1 MiB 的持久性檔案無法以單一檔案存放在 %2 的 FAT 檔案系統上（最大 %3 MiB）。</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be created.</source>
        <translation>無法建立持久性檔案 %1。</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be written in full (%2 of %3 MiB).</source>
        <translation>無法完整寫入持久性檔案 %1（已寫入 %2 MiB，共 %3 MiB）。</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be formatted.</source>
        <translation>無法格式化持久性檔案 %1。</translation>
    </message>
    <message>
        <source>These files of the image were not written, because the system has files of its own there:</source>
        <translation>映像檔中的下列檔案未寫入，因為系統在該處已有自己的檔案：</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>正在同步檔案系統</translation>
    </message>
    <message>
        <source>These files of the image could not be placed on %1:</source>
        <translation>映像檔中的下列檔案無法放置到 %1 上：</translation>
    </message>
    <message>
        <source>After rebooting, select the Korvalinth menu entry to boot.%1</source>
        <translation>重新開機後，請選擇 Korvalinth 選單項目來開機。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>重新開機後，請在 BIOS 開機選單中選擇從 USB 開機。%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;The installation did not complete:&lt;/b&gt;</source>
        <translation>&lt;b&gt;安裝未完成：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(no device found)</source>
        <translation>（找不到裝置）</translation>
    </message>
    <message>
        <source>GRUB legacy cannot name the partition %1: only partitions of disks such as /dev/sda1 get a name of the form (hdN,M), not device-mapper, LVM or RAID devices, /dev/root or whole disks. Nothing was written to the GRUB menu.</source>
        <translation>GRUB legacy 無法為分割區 %1 命名：只有像 /dev/sda1 這樣的磁碟分割區才有 (hdN,M) 形式的名稱，device-mapper、LVM 或 RAID 裝置、/dev/root 及整顆磁碟都沒有。未寫入任何內容至 GRUB 選單。</translation>
    </message>
    <message>
        <source>GRUB cannot find the partition %1: it has no name of the form (hdN,M) and no file-system UUID. Nothing was written to the GRUB menu.</source>
        <translation>GRUB 找不到分割區 %1：它既沒有 (hdN,M) 形式的名稱，也沒有檔案系統 UUID。未寫入任何內容至 GRUB 選單。</translation>
    </message>
    <message>
        <source>The GRUB 2 menu could not be changed.</source>
        <translation>無法變更 GRUB 2 選單。</translation>
    </message>
    <message>
        <source>The GRUB menu could not be changed.</source>
        <translation>無法變更 GRUB 選單。</translation>
    </message>
    <message>
        <source>The installation could not be recorded for its later removal.</source>
        <translation>無法記錄此次安裝資訊以供日後移除。</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>正在 %1 上設定 grub2</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>正在 %1 上設定 grub</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== 選擇發行版 ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== 選擇版本 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;, the Versatile Livedisk Composer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>歡迎使用 &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;（Versatile Livedisk Composer）。使用方式：&lt;ol&gt;&lt;li&gt;從上方清單選擇要下載的發行版與版本，或在下方手動指定要載入的檔案。&lt;/li&gt;&lt;li&gt;選擇安裝類型，然後按「確定」開始安裝。&lt;/li&gt;&lt;/ol&gt;</translation>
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
        <translation>軟碟</translation>
    </message>
    <message>
        <source>either</source>
        <translation>任一</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB 持久性儲存</translation>
    </message>
    <message>
        <source>No distribution is named &quot;%1&quot;. Accepted values: %2.</source>
        <translation>沒有名為「%1」的發行版。可接受的值：%2。</translation>
    </message>
    <message>
        <source>%1 has no version &quot;%2&quot;. Accepted values: %3.</source>
        <translation>%1 沒有「%2」版本。可接受的值：%3。</translation>
    </message>
    <message>
        <source>Unknown option value</source>
        <translation>未知的選項值</translation>
    </message>
    <message>
        <source>no download address was given</source>
        <translation>未提供下載位址</translation>
    </message>
    <message>
        <source>the server sent more than %1 redirects or refresh pages in a row</source>
        <translation>伺服器連續傳送了超過 %1 次重新導向或重新整理頁面</translation>
    </message>
    <message>
        <source>only http://, https:// and ftp:// addresses are downloaded</source>
        <translation>僅能下載 http://、https:// 和 ftp:// 位址</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>正在下載檔案，請稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已下載：&lt;/b&gt; 0 位元組</translation>
    </message>
    <message>
        <source>the downloaded file could not be moved to %1 (is there room for %2 bytes?)</source>
        <translation>無法將下載的檔案移動至 %1（是否有 %2 位元組的可用空間？）</translation>
    </message>
    <message>
        <source>only %1 bytes arrived, fewer than the %2 bytes expected at least</source>
        <translation>僅收到 %1 位元組，少於預期至少 %2 位元組</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>從 %3 下載 %1 %2 失敗。請試著直接從網站下載 ISO 檔案，並透過 diskimage 選項提供該檔案。</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>原因：%1。</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>正在 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 中搜尋</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>在 &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; 中符合 %1/%2 項</translation>
    </message>
    <message>
        <source>the file %1 could not be created: %2</source>
        <translation>無法建立檔案 %1：%2</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>伺服器回應 %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>伺服器回應 %1 %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>無法寫入檔案 %1：%2</translation>
    </message>
    <message>
        <source>the download was stopped</source>
        <translation>下載已停止</translation>
    </message>
    <message>
        <source>no connection to %1 could be made within %2 s</source>
        <translation>無法在 %2 秒內連線至 %1</translation>
    </message>
    <message>
        <source>the server sent nothing for %1 s (after %2)</source>
        <translation>伺服器在 %1 秒內未傳送任何資料（已接收 %2）</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>the connection was closed after %1 of %2</source>
        <translation>接收 %1 / %2 後連線已關閉</translation>
    </message>
    <message>
        <source>the connection was closed after %1</source>
        <translation>接收 %1 後連線已關閉</translation>
    </message>
    <message>
        <source>the transfer failed: %1</source>
        <translation>傳輸失敗：%1</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>正在解壓縮檔案，請稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;封存檔：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;已解壓縮：&lt;/b&gt; 0 / %1 個檔案</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt; %1（%2）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;已解壓縮：&lt;/b&gt; %1 / %2 個檔案</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>正在解壓縮開機載入程式設定</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>正在 %1 中尋找核心檔案</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>正在 %1 中尋找 initrd 檔案</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>正在從 %1 複製核心檔案</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>正在從 %1 複製 initrd 檔案</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is no image that 7-Zip can open, or it is damaged or cut short. Nothing on %2 was changed.</source>
        <translation>無法讀取映像檔 %1：它不是 7-Zip 能開啟的映像檔，或已損壞、不完整。%2 上的內容皆未變更。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not unpacking %1:&lt;/b&gt; images are unpacked at most %2 layers deep</source>
        <translation>&lt;b&gt;不解壓縮 %1：&lt;/b&gt;映像檔最多只解壓縮 %2 層</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;正在解壓縮壓縮的 ISO：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>（目前）</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>（完成）</translation>
    </message>
    <message>
        <source>The boot file memdisk could not be written to %1. The installation was stopped.</source>
        <translation>無法將開機檔案 memdisk 寫入 %1。已停止安裝。</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2. The installation was stopped; check that the file can be read and that the drive has room for it.</source>
        <translation>無法將 %1 複製到 %2。已停止安裝；請確認該檔案可以讀取，且磁碟機有足夠的空間。</translation>
    </message>
    <message>
        <source>There is no download for this distribution and version.</source>
        <translation>此發行版與版本沒有可用的下載。</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>開啟磁碟映像檔</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>開啟核心檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>開啟 initrd 檔案</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>開啟開機載入程式設定檔</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 已存在，要覆寫嗎？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>檔案 %1 已存在。按「全部皆是」會覆寫檔案且不再詢問；按「是」會逐一決定是否覆寫檔案；按「否」則保留現有版本。若不確定，請按「全部皆是」。</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 空間不足，要中止安裝嗎？</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>目錄 %1 空間不足。按「是」中止安裝；按「否」忽略此錯誤並嘗試繼續安裝；按「全部皆否」忽略所有空間不足的錯誤。</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>正在複製檔案，請稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已複製：&lt;/b&gt; 0 位元組</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>找不到 %1。使用%2安裝模式時需要此程式。
請安裝「%3」套件，或您的發行版中對等的套件。</translation>
    </message>
    <message>
        <source>%1 is a directory, not a file.</source>
        <translation>%1 是目錄，而非檔案。</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>檔案 %1 是空的。</translation>
    </message>
    <message>
        <source>none is offered</source>
        <translation>沒有可選的磁碟機</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>可選：%1</translation>
    </message>
    <message>
        <source>%1 is not offered as a target</source>
        <translation>%1 不是可選的目標</translation>
    </message>
    <message>
        <source>The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.</source>
        <translation>目標磁碟機 %1 不在安裝類型「%2」可選的磁碟機之中（%3）。未寫入任何內容。</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>請插入 USB 隨身碟</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>找不到 USB 隨身碟。若您已插入 USB 隨身碟，請試著將它重新格式化為 FAT32。</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 未掛載</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>您必須先將 USB 隨身碟 %1 掛載到掛載點。大多數發行版會在您拔除並重新插入 USB 隨身碟後自動掛載。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>請選擇發行版</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>您必須選擇要載入的發行版。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>請選擇磁碟映像檔</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>您必須選擇要載入的磁碟映像檔。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>請選擇核心和/或 initrd 檔案</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>您必須選擇要載入的核心和/或 initrd 檔案。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>找不到磁碟映像檔</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定的磁碟映像檔 %1 不存在。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>找不到核心檔案</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定的核心檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>找不到 initrd 檔案</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定的 initrd 檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已下載：&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已複製：&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;mirrors.kernel.org&apos; when prompted for a server, and enter &apos;/centos/%1/os/%2&apos; when asked for the folder.</source>
        <translation>
*重要* 重新開機後，請忽略所有錯誤訊息；若要求放入 CD，請選擇「Back」返回，接著進入主選單，選擇「Start Installation」選項，來源選擇「Network」，協定選擇「HTTP」，要求輸入伺服器時輸入「mirrors.kernel.org」，詢問資料夾時輸入「/centos/%1/os/%2」。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.debian.org</source>
        <translation>
*重要* 重新開機前，請將 Debian 安裝 ISO 檔案放在硬碟或 USB 隨身碟的根目錄。這些檔案可從 cdimage.debian.org 取得。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; when asked for the folder.</source>
        <translation>
*重要* 重新開機後，請忽略所有錯誤訊息；若要求放入 CD，請選擇「Back」返回，接著進入主選單，選擇「Start Installation」選項，來源選擇「Network」，協定選擇「HTTP」，要求輸入伺服器時輸入「dl.fedoraproject.org」，詢問資料夾時輸入「/pub/fedora/linux/development/rawhide/Everything/%1/os」。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; when asked for the folder.</source>
        <translation>
*重要* 重新開機後，請忽略所有錯誤訊息；若要求放入 CD，請選擇「Back」返回，接著進入主選單，選擇「Start Installation」選項，來源選擇「Network」，協定選擇「HTTP」，要求輸入伺服器時輸入「dl.fedoraproject.org」，詢問資料夾時輸入「/pub/fedora/linux/releases/%1/Server/%2/os」。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;download.opensuse.org&apos; when prompted for a server, and enter &apos;/factory/repo/oss&apos; when asked for the folder.</source>
        <translation>
*重要* 重新開機後，請忽略所有錯誤訊息；若要求放入 CD，請選擇「Back」返回，接著進入主選單，選擇「Start Installation」選項，來源選擇「Network」，協定選擇「HTTP」，要求輸入伺服器時輸入「download.opensuse.org」，詢問資料夾時輸入「/factory/repo/oss」。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;ftp5.gwdg.de&apos; when prompted for a server, and enter &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; when asked for the folder.</source>
        <translation>
*重要* 重新開機後，請忽略所有錯誤訊息；若要求放入 CD，請選擇「Back」返回，接著進入主選單，選擇「Start Installation」選項，來源選擇「Network」，協定選擇「HTTP」，要求輸入伺服器時輸入「ftp5.gwdg.de」，詢問資料夾時輸入「/pub/opensuse/discontinued/distribution/%1/repo/oss」。</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.ubuntu.com</source>
        <translation>
*重要* 重新開機前，請將 Ubuntu alternate（非 desktop）安裝 ISO 檔案放在硬碟或 USB 隨身碟的根目錄。這些檔案可從 cdimage.ubuntu.com 取得。</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2, so no boot loader was installed. The files already written to the drive are still there.</source>
        <translation>%2 上的 %1 沒有核心，因此未安裝開機載入程式。已寫入磁碟機的檔案仍保留在原處。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link or lies behind one on %2; nothing was written there.</source>
        <translation>%1 是 %2 上的符號連結，或其路徑經過符號連結；未寫入任何內容至該處。</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it.</source>
        <translation>%1 以唯讀方式掛載，因此無法寫入任何內容。</translation>
    </message>
    <message>
        <source>These entries of the image were left out, because they would lead outside %1 or its file system cannot hold them:</source>
        <translation>映像檔中的下列項目已略過，因為它們會指向 %1 之外，或其檔案系統無法容納它們：</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed. Please try downloading the file from the website directly and give its local path in place of the address.</source>
        <translation>從 %2 下載 %1 失敗。請試著直接從網站下載該檔案，並以其本機路徑取代位址。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>no file matching the patterns was found: %1</source>
        <translation>找不到符合模式的檔案：%1</translation>
    </message>
    <message>
        <source>unreachable: %1</source>
        <translation>無法連線至伺服器：%1</translation>
    </message>
    <message>
        <source>the listing failed: %1</source>
        <translation>取得目錄清單失敗：%1</translation>
    </message>
    <message>
        <source>no file is larger than %1 and smaller than %2 bytes</source>
        <translation>沒有大於 %1 位元組且小於 %2 位元組的檔案</translation>
    </message>
    <message>
        <source>no files are listed</source>
        <translation>清單中沒有任何檔案</translation>
    </message>
    <message>
        <source>no entry matched the patterns</source>
        <translation>沒有符合模式的項目</translation>
    </message>
    <message>
        <source>the port %1 in the address is not a port number from 1 to 65535</source>
        <translation>位址中的連接埠 %1 不是 1 到 65535 之間的連接埠號碼</translation>
    </message>
    <message>
        <source>the address names no server</source>
        <translation>位址中未指定伺服器</translation>
    </message>
    <message>
        <source>the address could not be read: %1</source>
        <translation>無法解析位址：%1</translation>
    </message>
    <message>
        <source>it is longer than %1, the most that is read into memory</source>
        <translation>它超過了 %1，也就是讀入記憶體的上限</translation>
    </message>
    <message>
        <source>the server sent more than the %1 it announced for the file</source>
        <translation>伺服器傳送的資料超過其為該檔案宣告的 %1</translation>
    </message>
    <message>
        <source>%1 accepted the connection but sent no greeting within %2 s</source>
        <translation>%1 接受了連線，但未在 %2 秒內傳送歡迎訊息</translation>
    </message>
    <message>
        <source>the server sent fewer than 1 byte a second for %1 s (after %2)</source>
        <translation>伺服器在 %1 秒內每秒傳送的資料少於 1 位元組（已接收 %2）</translation>
    </message>
    <message>
        <source>the server sent a header line longer than %1</source>
        <translation>伺服器傳送的標頭行超過 %1</translation>
    </message>
    <message>
        <source>the server ended the transfer with the reply &quot;%1&quot; after %2 had arrived</source>
        <translation>接收 %2 後，伺服器以回應「%1」結束了傳輸</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it. Nothing was changed; mount it for writing and start again.</source>
        <translation>%1 以唯讀方式掛載，因此無法寫入任何內容。未變更任何內容；請以可寫入方式掛載後重新開始。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;已下載：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The boot-loader installer cannot run: the file systems of %1, /run and /var/tmp do not allow running programs. Nothing was installed on the drive.</source>
        <translation>無法執行開機載入程式的安裝程式：%1、/run 與 /var/tmp 的檔案系統都不允許執行程式。未在磁碟機上安裝任何內容。</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2. Nothing was written to the GRUB menu.</source>
        <translation>%2 上的 %1 沒有核心。未寫入任何內容至 GRUB 選單。</translation>
    </message>
    <message>
        <source>%1 ended with status %2 and said nothing.</source>
        <translation>%1 以狀態 %2 結束，且未輸出任何訊息。</translation>
    </message>
    <message>
        <source>The volume %1 could not be given the label %2, by which its boot options find the system&apos;s files.</source>
        <translation>無法為磁碟區 %1 設定標籤 %2；其開機選項正是透過此標籤尋找系統檔案。</translation>
    </message>
    <message>
        <source>%1 is not mounted any more. Nothing was written to it; mount it and start the installation again.</source>
        <translation>%1 已不再掛載。未寫入任何內容至其中；請將其掛載後重新開始安裝。</translation>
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
        <translation>從支援的發行版清單中選擇</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>發行版(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>選擇發行版的版本</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>指定要載入的磁碟映像檔</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>磁碟映像檔(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>手動指定要載入的核心與 initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>自訂(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>選擇磁碟映像檔類型</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>指定要載入的核心檔案</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>核心(&amp;K)：</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>指定要傳給核心的參數與選項</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>選項(&amp;O)：</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>指定要載入的軟碟/硬碟映像檔，或 CD 映像檔 (ISO)</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>選擇核心檔案</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>指定要載入的 initrd 檔案</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R)：</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>選擇磁碟映像檔</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>選擇 initrd 檔案</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>選擇 syslinux.cfg 或 isolinux.cfg 檔案</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>為使用者檔案保留的空間，這些檔案在重新開機後仍會保留。僅適用於 Ubuntu 及其衍生版的 LiveUSB。若數值超過磁碟機容量，將使用最大可用空間。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>用於在重新開機後保留檔案的空間（僅限 Ubuntu）：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>選擇安裝目標類型</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>類型(&amp;T)：</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>選擇要安裝到的目標磁碟機</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>磁碟機(&amp;V)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. 下載檔案</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. 解壓縮並複製檔案</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. 安裝開機載入程式</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. 安裝完成</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 (changed since the installation; its Korvalinth entries could not be found and were left in it)</source>
        <translation>%1（安裝後已被變更；找不到其中的 Korvalinth 項目，已保留在檔案中）</translation>
    </message>
    <message>
        <source>%1 (could not be removed)</source>
        <translation>%1（無法移除）</translation>
    </message>
    <message>
        <source>%1 (could not be restored from %2)</source>
        <translation>%1（無法從 %2 還原）</translation>
    </message>
    <message>
        <source>%1 (a directory that now holds other files)</source>
        <translation>%1（此目錄現在含有其他檔案）</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 已解除安裝。</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. These were kept:</source>
        <translation>%1 無法完全移除。下列項目已保留：</translation>
    </message>
    <message>
        <source>The removal will be offered again at the next start.</source>
        <translation>下次啟動時將再次提供移除選項。</translation>
    </message>
    <message>
        <source>Left in place:</source>
        <translation>保留原狀：</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>解除安裝完成</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>必須以 root 身分執行</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 必須以 root 身分執行。請關閉程式，然後使用下列任一方式重新執行：&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;或：&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 解除安裝程式</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 目前已安裝。要移除現有版本嗎？</translation>
    </message>
    <message>
        <source>%1 (changed or replaced since the installation; left in place)</source>
        <translation>%1（安裝後已被變更或取代；保留原狀）</translation>
    </message>
    <message>
        <source>%1 (a line of %2 that does not identify what the installation placed; nothing was removed for it)</source>
        <translation>%1（%2 中的一行，無法識別安裝時放置的內容；未因此移除任何內容）</translation>
    </message>
</context>
</TS>
