<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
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
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>അതെ(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>എല്ലാത്തിനും അതെ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>അല്ല(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>എല്ലാത്തിനും അല്ല(&amp;O)</translation>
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
        <translation>ഹാർഡ് ഡിസ്ക്</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>യുഎസ്ബി ഡ്രൈവ്</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 എഴുതാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1-ലേക്ക് syslinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1-ലേക്ക് extlinux ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>extlinux could not be installed on %1.</source>
        <translation>%1-ൽ extlinux ഇൻസ്റ്റാൾ ചെയ്യാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>syslinux could not be installed on %1.</source>
        <translation>%1-ൽ syslinux ഇൻസ്റ്റാൾ ചെയ്യാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1.</source>
        <translation>%1-ൽ ബൂട്ട് ഫ്ലാഗ് സജ്ജമാക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1: fdisk does not list it.</source>
        <translation>%1-ൽ ബൂട്ട് ഫ്ലാഗ് സജ്ജമാക്കാൻ കഴിഞ്ഞില്ല: fdisk അത് പട്ടികപ്പെടുത്തുന്നില്ല.</translation>
    </message>
    <message>
        <source>The master boot record could not be written to %1.</source>
        <translation>%1-ലേക്ക് മാസ്റ്റർ ബൂട്ട് റെക്കോർഡ് എഴുതാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2.</source>
        <translation>%2-ൽ %1 എന്ന സ്ഥാനത്ത് കേർണൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>The boot entry &quot;%1&quot; was left out of the menu: %2 is not on %3.</source>
        <translation>&quot;%1&quot; എന്ന ബൂട്ട് എൻട്രി മെനുവിൽ നിന്ന് ഒഴിവാക്കി: %2 %3-ൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>%1 could not be rewritten.</source>
        <translation>%1 വീണ്ടും എഴുതാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The link %1 could not be made.</source>
        <translation>%1 എന്ന ലിങ്ക് സൃഷ്ടിക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>പെർസിസ്റ്റൻസ് സജ്ജീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).</source>
        <translation>%1 MiB വലിപ്പമുള്ള പെർസിസ്റ്റൻസ് ഫയൽ %2-ന്റെ FAT ഫയൽ സിസ്റ്റത്തിൽ ഒരൊറ്റ ഫയലിൽ ഒതുങ്ങില്ല (പരമാവധി %3 MiB).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be created.</source>
        <translation>%1 എന്ന പെർസിസ്റ്റൻസ് ഫയൽ സൃഷ്ടിക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be written in full (%2 of %3 MiB).</source>
        <translation>%1 എന്ന പെർസിസ്റ്റൻസ് ഫയൽ പൂർണ്ണമായി എഴുതാൻ കഴിഞ്ഞില്ല (%3 MiB-ൽ %2).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be formatted.</source>
        <translation>%1 എന്ന പെർസിസ്റ്റൻസ് ഫയൽ ഫോർമാറ്റ് ചെയ്യാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>These files of the image were not written, because the system has files of its own there:</source>
        <translation>ഇമേജിലെ ഈ ഫയലുകൾ എഴുതിയില്ല, കാരണം അവിടെ സിസ്റ്റത്തിന് സ്വന്തം ഫയലുകൾ ഉണ്ട്:</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>ഫയൽ സിസ്റ്റങ്ങൾ സിങ്ക് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>These files of the image could not be placed on %1:</source>
        <translation>ഇമേജിലെ ഈ ഫയലുകൾ %1-ൽ വയ്ക്കാൻ കഴിഞ്ഞില്ല:</translation>
    </message>
    <message>
        <source>After rebooting, select the Korvalinth menu entry to boot.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം, ബൂട്ട് ചെയ്യാൻ Korvalinth മെനു എൻട്രി തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>റീബൂട്ട് ചെയ്ത ശേഷം, BIOS ബൂട്ട് മെനുവിൽ യുഎസ്ബി ബൂട്ട് ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക.%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;The installation did not complete:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ഇൻസ്റ്റലേഷൻ പൂർത്തിയായില്ല:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(no device found)</source>
        <translation>(ഉപകരണമൊന്നും കണ്ടെത്തിയില്ല)</translation>
    </message>
    <message>
        <source>GRUB legacy cannot name the partition %1: only partitions of disks such as /dev/sda1 get a name of the form (hdN,M), not device-mapper, LVM or RAID devices, /dev/root or whole disks. Nothing was written to the GRUB menu.</source>
        <translation>GRUB legacy-ക്ക് %1 എന്ന പാർട്ടീഷന് പേര് നൽകാൻ കഴിയില്ല: /dev/sda1 പോലുള്ള ഡിസ്കുകളുടെ പാർട്ടീഷനുകൾക്ക് മാത്രമേ (hdN,M) രൂപത്തിലുള്ള പേര് ലഭിക്കൂ; device-mapper, LVM, RAID ഉപകരണങ്ങൾക്കോ /dev/root-നോ മുഴുവൻ ഡിസ്കുകൾക്കോ ലഭിക്കില്ല. GRUB മെനുവിൽ ഒന്നും എഴുതിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>GRUB cannot find the partition %1: it has no name of the form (hdN,M) and no file-system UUID. Nothing was written to the GRUB menu.</source>
        <translation>GRUB-ന് %1 എന്ന പാർട്ടീഷൻ കണ്ടെത്താൻ കഴിയുന്നില്ല: അതിന് (hdN,M) രൂപത്തിലുള്ള പേരോ ഫയൽ സിസ്റ്റം UUID-യോ ഇല്ല. GRUB മെനുവിൽ ഒന്നും എഴുതിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>The GRUB 2 menu could not be changed.</source>
        <translation>GRUB 2 മെനു മാറ്റാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The GRUB menu could not be changed.</source>
        <translation>GRUB മെനു മാറ്റാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The installation could not be recorded for its later removal.</source>
        <translation>പിന്നീട് നീക്കം ചെയ്യുന്നതിനായി ഇൻസ്റ്റലേഷൻ രേഖപ്പെടുത്താൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1-ൽ grub2 ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1-ൽ grub ക്രമീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== വിതരണം തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== പതിപ്പ് തിരഞ്ഞെടുക്കുക ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;, the Versatile Livedisk Composer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;-ലേക്ക് സ്വാഗതം, ബഹുമുഖ ലൈവ്ഡിസ്ക് നിർമ്മാതാവ്. ഉപയോഗം:&lt;ol&gt;&lt;li&gt;ഡൗൺലോഡ് ചെയ്യാനുള്ള ഒരു വിതരണവും പതിപ്പും മുകളിലെ പട്ടികയിൽ നിന്ന് തിരഞ്ഞെടുക്കുക, അല്ലെങ്കിൽ ലോഡ് ചെയ്യേണ്ട ഫയലുകൾ താഴെ നേരിട്ട് വ്യക്തമാക്കുക.&lt;/li&gt;&lt;li&gt;ഒരു ഇൻസ്റ്റലേഷൻ തരം തിരഞ്ഞെടുത്ത്, ഇൻസ്റ്റാൾ ചെയ്യാൻ തുടങ്ങുന്നതിന് ശരി അമർത്തുക.&lt;/li&gt;&lt;/ol&gt;</translation>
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
        <translation>ഫ്ലോപ്പി</translation>
    </message>
    <message>
        <source>either</source>
        <translation>ഏതെങ്കിലും</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB പെർസിസ്റ്റൻസ്</translation>
    </message>
    <message>
        <source>No distribution is named &quot;%1&quot;. Accepted values: %2.</source>
        <translation>&quot;%1&quot; എന്ന പേരിൽ ഒരു വിതരണവുമില്ല. സ്വീകാര്യമായ മൂല്യങ്ങൾ: %2.</translation>
    </message>
    <message>
        <source>%1 has no version &quot;%2&quot;. Accepted values: %3.</source>
        <translation>%1-ന് &quot;%2&quot; എന്ന പതിപ്പില്ല. സ്വീകാര്യമായ മൂല്യങ്ങൾ: %3.</translation>
    </message>
    <message>
        <source>Unknown option value</source>
        <translation>അജ്ഞാതമായ ഓപ്ഷൻ മൂല്യം</translation>
    </message>
    <message>
        <source>no download address was given</source>
        <translation>ഡൗൺലോഡ് വിലാസമൊന്നും നൽകിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>the server sent more than %1 redirects or refresh pages in a row</source>
        <translation>സെർവർ തുടർച്ചയായി %1-ൽ കൂടുതൽ റീഡയറക്ടുകളോ റിഫ്രഷ് പേജുകളോ അയച്ചു</translation>
    </message>
    <message>
        <source>only http://, https:// and ftp:// addresses are downloaded</source>
        <translation>http://, https://, ftp:// വിലാസങ്ങൾ മാത്രമേ ഡൗൺലോഡ് ചെയ്യൂ</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>the downloaded file could not be moved to %1 (is there room for %2 bytes?)</source>
        <translation>ഡൗൺലോഡ് ചെയ്ത ഫയൽ %1-ലേക്ക് നീക്കാൻ കഴിഞ്ഞില്ല (%2 ബൈറ്റിന് ഇടമുണ്ടോ?)</translation>
    </message>
    <message>
        <source>only %1 bytes arrived, fewer than the %2 bytes expected at least</source>
        <translation>%1 ബൈറ്റ് മാത്രമേ എത്തിയുള്ളൂ, പ്രതീക്ഷിച്ച കുറഞ്ഞത് %2 ബൈറ്റിനേക്കാൾ കുറവ്</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3-ൽ നിന്ന് %1 %2 ഡൗൺലോഡ് ചെയ്യുന്നത് പരാജയപ്പെട്ടു. ദയവായി വെബ്സൈറ്റിൽ നിന്ന് ISO ഫയൽ നേരിട്ട് ഡൗൺലോഡ് ചെയ്ത് diskimage ഓപ്ഷൻ വഴി നൽകാൻ ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>കാരണം: %1.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;-ൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;-ൽ %1/%2 പൊരുത്തങ്ങൾ</translation>
    </message>
    <message>
        <source>the file %1 could not be created: %2</source>
        <translation>%1 എന്ന ഫയൽ സൃഷ്ടിക്കാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>സെർവർ %1 എന്ന് മറുപടി നൽകി</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>സെർവർ %1 %2 എന്ന് മറുപടി നൽകി</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>%1 എന്ന ഫയൽ എഴുതാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>the download was stopped</source>
        <translation>ഡൗൺലോഡ് നിർത്തി</translation>
    </message>
    <message>
        <source>no connection to %1 could be made within %2 s</source>
        <translation>%2 സെക്കൻഡിനുള്ളിൽ %1-ലേക്ക് കണക്ഷൻ സ്ഥാപിക്കാൻ കഴിഞ്ഞില്ല</translation>
    </message>
    <message>
        <source>the server sent nothing for %1 s (after %2)</source>
        <translation>സെർവർ %1 സെക്കൻഡ് ഒന്നും അയച്ചില്ല (%2-ന് ശേഷം)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2-ൽ %1</translation>
    </message>
    <message>
        <source>the connection was closed after %1 of %2</source>
        <translation>%2-ൽ %1 കഴിഞ്ഞപ്പോൾ കണക്ഷൻ അടഞ്ഞു</translation>
    </message>
    <message>
        <source>the connection was closed after %1</source>
        <translation>%1 കഴിഞ്ഞപ്പോൾ കണക്ഷൻ അടഞ്ഞു</translation>
    </message>
    <message>
        <source>the transfer failed: %1</source>
        <translation>കൈമാറ്റം പരാജയപ്പെട്ടു: %1</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ഫയലുകൾ എക്സ്ട്രാക്റ്റ് ചെയ്യുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ആർക്കൈവ്:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;എക്സ്ട്രാക്റ്റ് ചെയ്തത്:&lt;/b&gt; %1 ഫയലുകളിൽ 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ഉറവിടം:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;ലക്ഷ്യസ്ഥാനം:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;എക്സ്ട്രാക്റ്റ് ചെയ്തത്:&lt;/b&gt; %2 ഫയലുകളിൽ %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>ബൂട്ട്ലോഡർ ക്രമീകരണം എക്സ്ട്രാക്റ്റ് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1-ൽ കേർണൽ ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1-ൽ initrd ഫയൽ തിരയുന്നു</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1-ൽ നിന്ന് കേർണൽ ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1-ൽ നിന്ന് initrd ഫയൽ പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is no image that 7-Zip can open, or it is damaged or cut short. Nothing on %2 was changed.</source>
        <translation>%1 എന്ന ഇമേജ് വായിക്കാൻ കഴിഞ്ഞില്ല: ഇത് 7-Zip-ന് തുറക്കാൻ കഴിയുന്ന ഇമേജല്ല, അല്ലെങ്കിൽ കേടായതോ അപൂർണ്ണമോ ആണ്. %2-ൽ ഒന്നും മാറ്റിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not unpacking %1:&lt;/b&gt; images are unpacked at most %2 layers deep</source>
        <translation>&lt;b&gt;%1 അൺപാക്ക് ചെയ്യുന്നില്ല:&lt;/b&gt; ഇമേജുകൾ പരമാവധി %2 പാളി ആഴം വരെ മാത്രമേ അൺപാക്ക് ചെയ്യൂ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;കംപ്രസ് ചെയ്ത ISO എക്സ്ട്രാക്റ്റ് ചെയ്യുന്നു:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(നിലവിൽ)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(പൂർത്തിയായി)</translation>
    </message>
    <message>
        <source>The boot file memdisk could not be written to %1. The installation was stopped.</source>
        <translation>memdisk എന്ന ബൂട്ട് ഫയൽ %1-ലേക്ക് എഴുതാൻ കഴിഞ്ഞില്ല. ഇൻസ്റ്റലേഷൻ നിർത്തി.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2. The installation was stopped; check that the file can be read and that the drive has room for it.</source>
        <translation>%1 %2-ലേക്ക് പകർത്താൻ കഴിഞ്ഞില്ല. ഇൻസ്റ്റലേഷൻ നിർത്തി; ഫയൽ വായിക്കാൻ കഴിയുമോ എന്നും ഡ്രൈവിൽ അതിന് ഇടമുണ്ടോ എന്നും പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>There is no download for this distribution and version.</source>
        <translation>ഈ വിതരണത്തിനും പതിപ്പിനും ഡൗൺലോഡ് ലഭ്യമല്ല.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>എല്ലാ ഫയലുകളും</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>കേർണൽ ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Initrd ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ബൂട്ട്ലോഡർ ക്രമീകരണ ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 നിലവിലുണ്ട്, മാറ്റിയെഴുതണോ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 എന്ന ഫയൽ നിലവിലുണ്ട്. അത് മാറ്റിയെഴുതാനും വീണ്ടും ചോദിക്കാതിരിക്കാനും &apos;എല്ലാത്തിനും അതെ&apos; അമർത്തുക, ഓരോ ഫയലും പ്രത്യേകം മാറ്റിയെഴുതാൻ &apos;അതെ&apos; അമർത്തുക, നിങ്ങളുടെ നിലവിലുള്ള പതിപ്പ് നിലനിർത്താൻ &apos;അല്ല&apos; അമർത്തുക. സംശയമുണ്ടെങ്കിൽ &apos;എല്ലാത്തിനും അതെ&apos; അമർത്തുക.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1-ൽ ഇടമില്ല, ഇൻസ്റ്റലേഷൻ റദ്ദാക്കണോ?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 എന്ന ഡയറക്ടറിയിൽ ഇടമില്ല. ഇൻസ്റ്റലേഷൻ റദ്ദാക്കാൻ &apos;അതെ&apos; അമർത്തുക, ഈ പിശക് അവഗണിച്ച് ഇൻസ്റ്റലേഷൻ തുടരാൻ ശ്രമിക്കുന്നതിന് &apos;അല്ല&apos; അമർത്തുക, ഇടമില്ലായ്മയുടെ എല്ലാ പിശകുകളും അവഗണിക്കാൻ &apos;എല്ലാത്തിനും അല്ല&apos; അമർത്തുക.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ഫയൽ പകർത്തുന്നു, ദയവായി കാത്തിരിക്കുക...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; 0 ബൈറ്റ്</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 കണ്ടെത്തിയില്ല. %2 ഇൻസ്റ്റാൾ മോഡിന് ഇത് ആവശ്യമാണ്.
&quot;%3&quot; പാക്കേജോ നിങ്ങളുടെ വിതരണത്തിലെ തത്തുല്യമായതോ ഇൻസ്റ്റാൾ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>%1 is a directory, not a file.</source>
        <translation>%1 ഒരു ഡയറക്ടറിയാണ്, ഫയലല്ല.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>%1 എന്ന ഫയൽ ശൂന്യമാണ്.</translation>
    </message>
    <message>
        <source>none is offered</source>
        <translation>ഒന്നും ലഭ്യമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>ലഭ്യമായവ: %1</translation>
    </message>
    <message>
        <source>%1 is not offered as a target</source>
        <translation>%1 ലക്ഷ്യമായി ലഭ്യമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.</source>
        <translation>%1 എന്ന ലക്ഷ്യ ഡ്രൈവ് %2 (%3) എന്ന ഇൻസ്റ്റാൾ തരത്തിനായി ലഭ്യമാക്കിയ ഡ്രൈവുകളിൽ ഒന്നല്ല. ഒന്നും എഴുതിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>ഒരു യുഎസ്ബി ഫ്ലാഷ് ഡ്രൈവ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>യുഎസ്ബി ഫ്ലാഷ് ഡ്രൈവുകളൊന്നും കണ്ടെത്തിയില്ല. നിങ്ങൾ ഇതിനകം ഒരു യുഎസ്ബി ഡ്രൈവ് ചേർത്തിട്ടുണ്ടെങ്കിൽ, അത് FAT32 ആയി വീണ്ടും ഫോർമാറ്റ് ചെയ്തു നോക്കുക.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 മൗണ്ട് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>നിങ്ങൾ ആദ്യം %1 എന്ന യുഎസ്ബി ഡ്രൈവ് ഒരു മൗണ്ട് പോയിന്റിലേക്ക് മൗണ്ട് ചെയ്യണം. യുഎസ്ബി ഡ്രൈവ് നീക്കം ചെയ്ത് വീണ്ടും ചേർത്താൽ മിക്ക വിതരണങ്ങളും ഇത് സ്വയമേവ ചെയ്യും.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ഒരു വിതരണം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ നിങ്ങൾ ഒരു വിതരണം തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ നിങ്ങൾ ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>ഒരു കേർണൽ കൂടാതെ/അല്ലെങ്കിൽ initrd ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>ലോഡ് ചെയ്യാൻ നിങ്ങൾ ഒരു കേർണൽ കൂടാതെ/അല്ലെങ്കിൽ initrd ഫയൽ തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>വ്യക്തമാക്കിയ ഡിസ്ക് ഇമേജ് ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>കേർണൽ ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>വ്യക്തമാക്കിയ കേർണൽ ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Initrd ഫയൽ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>വ്യക്തമാക്കിയ initrd ഫയൽ %1 നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;പകർത്തിയത്:&lt;/b&gt; %2-ൽ %1</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;mirrors.kernel.org&apos; when prompted for a server, and enter &apos;/centos/%1/os/%2&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം, എല്ലാ പിശക് സന്ദേശങ്ങളും അവഗണിക്കുക, സിഡി ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് (back) തിരഞ്ഞെടുക്കുക, തുടർന്ന് പ്രധാന മെനുവിലേക്ക് പോയി &apos;Start Installation&apos; ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos; തിരഞ്ഞെടുക്കുക, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;mirrors.kernel.org&apos; നൽകുക, ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;/centos/%1/os/%2&apos; നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.debian.org</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്യുന്നതിന് മുമ്പ്, നിങ്ങളുടെ ഹാർഡ് ഡ്രൈവിന്റെയോ യുഎസ്ബി ഡ്രൈവിന്റെയോ റൂട്ട് ഡയറക്ടറിയിൽ ഒരു Debian ഇൻസ്റ്റാൾ ISO ഫയൽ വയ്ക്കുക. ഇവ cdimage.debian.org-ൽ നിന്ന് ലഭിക്കും</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം, എല്ലാ പിശക് സന്ദേശങ്ങളും അവഗണിക്കുക, സിഡി ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് (back) തിരഞ്ഞെടുക്കുക, തുടർന്ന് പ്രധാന മെനുവിലേക്ക് പോയി &apos;Start Installation&apos; ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos; തിരഞ്ഞെടുക്കുക, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;dl.fedoraproject.org&apos; നൽകുക, ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം, എല്ലാ പിശക് സന്ദേശങ്ങളും അവഗണിക്കുക, സിഡി ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് (back) തിരഞ്ഞെടുക്കുക, തുടർന്ന് പ്രധാന മെനുവിലേക്ക് പോയി &apos;Start Installation&apos; ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos; തിരഞ്ഞെടുക്കുക, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;dl.fedoraproject.org&apos; നൽകുക, ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;download.opensuse.org&apos; when prompted for a server, and enter &apos;/factory/repo/oss&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം, എല്ലാ പിശക് സന്ദേശങ്ങളും അവഗണിക്കുക, സിഡി ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് (back) തിരഞ്ഞെടുക്കുക, തുടർന്ന് പ്രധാന മെനുവിലേക്ക് പോയി &apos;Start Installation&apos; ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos; തിരഞ്ഞെടുക്കുക, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;download.opensuse.org&apos; നൽകുക, ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;/factory/repo/oss&apos; നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;ftp5.gwdg.de&apos; when prompted for a server, and enter &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; when asked for the folder.</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്ത ശേഷം, എല്ലാ പിശക് സന്ദേശങ്ങളും അവഗണിക്കുക, സിഡി ആവശ്യപ്പെട്ടാൽ പിന്നോട്ട് (back) തിരഞ്ഞെടുക്കുക, തുടർന്ന് പ്രധാന മെനുവിലേക്ക് പോയി &apos;Start Installation&apos; ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക, ഉറവിടമായി &apos;Network&apos; തിരഞ്ഞെടുക്കുക, പ്രോട്ടോക്കോളായി &apos;HTTP&apos; തിരഞ്ഞെടുക്കുക, സെർവർ ചോദിക്കുമ്പോൾ &apos;ftp5.gwdg.de&apos; നൽകുക, ഫോൾഡർ ചോദിക്കുമ്പോൾ &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; നൽകുക.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.ubuntu.com</source>
        <translation>
*പ്രധാനം* റീബൂട്ട് ചെയ്യുന്നതിന് മുമ്പ്, നിങ്ങളുടെ ഹാർഡ് ഡ്രൈവിന്റെയോ യുഎസ്ബി ഡ്രൈവിന്റെയോ റൂട്ട് ഡയറക്ടറിയിൽ ഒരു Ubuntu alternate (ഡെസ്ക്ടോപ്പ് അല്ല) ഇൻസ്റ്റാൾ ISO ഫയൽ വയ്ക്കുക. ഇവ cdimage.ubuntu.com-ൽ നിന്ന് ലഭിക്കും</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2, so no boot loader was installed. The files already written to the drive are still there.</source>
        <translation>%2-ൽ %1 എന്ന സ്ഥാനത്ത് കേർണൽ ഇല്ല, അതിനാൽ ബൂട്ട്ലോഡർ ഒന്നും ഇൻസ്റ്റാൾ ചെയ്തില്ല. ഡ്രൈവിലേക്ക് ഇതിനകം എഴുതിയ ഫയലുകൾ ഇപ്പോഴും അവിടെയുണ്ട്.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link or lies behind one on %2; nothing was written there.</source>
        <translation>%1 %2-ൽ ഒരു സിംബോളിക് ലിങ്ക് ആണ്, അല്ലെങ്കിൽ അത്തരം ഒന്നിന്റെ പിന്നിലാണ്; അവിടെ ഒന്നും എഴുതിയില്ല.</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it.</source>
        <translation>%1 വായിക്കാൻ മാത്രമായി മൗണ്ട് ചെയ്തിരിക്കുന്നു, അതിനാൽ അതിലേക്ക് ഒന്നും എഴുതാൻ കഴിയില്ല.</translation>
    </message>
    <message>
        <source>These entries of the image were left out, because they would lead outside %1 or its file system cannot hold them:</source>
        <translation>ഇമേജിലെ ഈ എൻട്രികൾ ഒഴിവാക്കി, കാരണം അവ %1-ന് പുറത്തേക്ക് നയിക്കും, അല്ലെങ്കിൽ അതിന്റെ ഫയൽ സിസ്റ്റത്തിന് അവയെ ഉൾക്കൊള്ളാൻ കഴിയില്ല:</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed. Please try downloading the file from the website directly and give its local path in place of the address.</source>
        <translation>%2-ൽ നിന്ന് %1 ഡൗൺലോഡ് ചെയ്യുന്നത് പരാജയപ്പെട്ടു. ദയവായി വെബ്സൈറ്റിൽ നിന്ന് ഫയൽ നേരിട്ട് ഡൗൺലോഡ് ചെയ്ത്, വിലാസത്തിന് പകരം അതിന്റെ ലോക്കൽ പാത്ത് നൽകാൻ ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no file matching the patterns was found: %1</source>
        <translation>പാറ്റേണുകളുമായി പൊരുത്തപ്പെടുന്ന ഫയലൊന്നും കണ്ടെത്തിയില്ല: %1</translation>
    </message>
    <message>
        <source>unreachable: %1</source>
        <translation>സെർവറിലേക്ക് എത്താൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
    <message>
        <source>the listing failed: %1</source>
        <translation>ഡയറക്ടറി ലിസ്റ്റിംഗ് പരാജയപ്പെട്ടു: %1</translation>
    </message>
    <message>
        <source>no file is larger than %1 and smaller than %2 bytes</source>
        <translation>%1-നേക്കാൾ വലുതും %2 ബൈറ്റിനേക്കാൾ ചെറുതുമായ ഫയലൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>no files are listed</source>
        <translation>ഫയലുകളൊന്നും ലിസ്റ്റ് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>no entry matched the patterns</source>
        <translation>ഒരു എൻട്രിയും പാറ്റേണുകളുമായി പൊരുത്തപ്പെട്ടില്ല</translation>
    </message>
    <message>
        <source>the port %1 in the address is not a port number from 1 to 65535</source>
        <translation>വിലാസത്തിലെ പോർട്ട് %1, 1 മുതൽ 65535 വരെയുള്ള ഒരു പോർട്ട് നമ്പറല്ല</translation>
    </message>
    <message>
        <source>the address names no server</source>
        <translation>വിലാസത്തിൽ സെർവറിന്റെ പേരില്ല</translation>
    </message>
    <message>
        <source>the address could not be read: %1</source>
        <translation>വിലാസം വായിക്കാൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
    <message>
        <source>it is longer than %1, the most that is read into memory</source>
        <translation>ഇത് മെമ്മറിയിലേക്ക് വായിക്കുന്ന പരമാവധി അളവായ %1-നേക്കാൾ നീളമുള്ളതാണ്</translation>
    </message>
    <message>
        <source>the server sent more than the %1 it announced for the file</source>
        <translation>ഫയലിനായി അറിയിച്ച %1-നേക്കാൾ കൂടുതൽ സെർവർ അയച്ചു</translation>
    </message>
    <message>
        <source>%1 accepted the connection but sent no greeting within %2 s</source>
        <translation>%1 കണക്ഷൻ സ്വീകരിച്ചെങ്കിലും %2 സെക്കൻഡിനുള്ളിൽ സ്വാഗത സന്ദേശം അയച്ചില്ല</translation>
    </message>
    <message>
        <source>the server sent fewer than 1 byte a second for %1 s (after %2)</source>
        <translation>സെർവർ %1 സെക്കൻഡ് നേരം സെക്കൻഡിൽ 1 ബൈറ്റിൽ താഴെ മാത്രമേ അയച്ചുള്ളൂ (%2-ന് ശേഷം)</translation>
    </message>
    <message>
        <source>the server sent a header line longer than %1</source>
        <translation>സെർവർ %1-നേക്കാൾ നീളമുള്ള ഒരു ഹെഡർ വരി അയച്ചു</translation>
    </message>
    <message>
        <source>the server ended the transfer with the reply &quot;%1&quot; after %2 had arrived</source>
        <translation>%2 എത്തിയശേഷം സെർവർ &quot;%1&quot; എന്ന മറുപടിയോടെ കൈമാറ്റം അവസാനിപ്പിച്ചു</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it. Nothing was changed; mount it for writing and start again.</source>
        <translation>%1 വായിക്കാൻ മാത്രമായി മൗണ്ട് ചെയ്തിരിക്കുന്നു, അതിനാൽ അതിലേക്ക് ഒന്നും എഴുതാൻ കഴിയില്ല. ഒന്നും മാറ്റിയിട്ടില്ല; എഴുതാനായി അത് മൗണ്ട് ചെയ്ത് വീണ്ടും ആരംഭിക്കുക.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ഡൗൺലോഡ് ചെയ്തത്:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The boot-loader installer cannot run: the file systems of %1, /run and /var/tmp do not allow running programs. Nothing was installed on the drive.</source>
        <translation>ബൂട്ട്ലോഡർ ഇൻസ്റ്റാളർ പ്രവർത്തിപ്പിക്കാൻ കഴിയില്ല: %1, /run, /var/tmp എന്നിവയുടെ ഫയൽ സിസ്റ്റങ്ങൾ പ്രോഗ്രാമുകൾ പ്രവർത്തിപ്പിക്കാൻ അനുവദിക്കുന്നില്ല. ഡ്രൈവിൽ ഒന്നും ഇൻസ്റ്റാൾ ചെയ്തിട്ടില്ല.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2. Nothing was written to the GRUB menu.</source>
        <translation>%2-ൽ %1 എന്ന സ്ഥാനത്ത് കേർണൽ ഇല്ല. GRUB മെനുവിൽ ഒന്നും എഴുതിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>%1 ended with status %2 and said nothing.</source>
        <translation>%1 സ്റ്റാറ്റസ് %2 ഓടെ അവസാനിച്ചു, ഒരു സന്ദേശവും നൽകിയില്ല.</translation>
    </message>
    <message>
        <source>The volume %1 could not be given the label %2, by which its boot options find the system&apos;s files.</source>
        <translation>%1 എന്ന വോള്യത്തിന് %2 എന്ന ലേബൽ നൽകാൻ കഴിഞ്ഞില്ല; അതിന്റെ ബൂട്ട് ഓപ്ഷനുകൾ ഈ ലേബൽ വഴിയാണ് സിസ്റ്റത്തിന്റെ ഫയലുകൾ കണ്ടെത്തുന്നത്.</translation>
    </message>
    <message>
        <source>%1 is not mounted any more. Nothing was written to it; mount it and start the installation again.</source>
        <translation>%1 ഇനി മൗണ്ട് ചെയ്ത നിലയിലല്ല. അതിലേക്ക് ഒന്നും എഴുതിയിട്ടില്ല; അത് മൗണ്ട് ചെയ്ത് ഇൻസ്റ്റലേഷൻ വീണ്ടും ആരംഭിക്കുക.</translation>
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
        <translation>പിന്തുണയ്ക്കുന്ന വിതരണങ്ങളുടെ പട്ടികയിൽ നിന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>വിതരണം(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>വിതരണത്തിന്റെ പതിപ്പ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു ഡിസ്ക് ഇമേജ് ഫയൽ വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ഡിസ്ക് ഇമേജ്(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു കേർണലും initrd-യും നേരിട്ട് വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>ഇഷ്ടാനുസൃതം(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ഡിസ്ക് ഇമേജിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു കേർണൽ ഫയൽ വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>കേർണൽ(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>കേർണലിലേക്ക് കൈമാറേണ്ട പാരാമീറ്ററുകളും ഓപ്ഷനുകളും വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>ഓപ്ഷനുകൾ(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു ഫ്ലോപ്പി/ഹാർഡ് ഡിസ്ക് ഇമേജ്, അല്ലെങ്കിൽ സിഡി ഇമേജ് (ISO) ഫയൽ വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>കേർണൽ ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>ലോഡ് ചെയ്യാൻ ഒരു initrd ഫയൽ വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ഡിസ്ക് ഇമേജ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg അല്ലെങ്കിൽ isolinux.cfg ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>റീബൂട്ടുകൾക്ക് ശേഷവും സൂക്ഷിക്കപ്പെടുന്ന ഉപയോക്തൃ ഫയലുകൾക്കായി നീക്കിവയ്ക്കേണ്ട ഇടം. Ubuntu-വിന്റെയും അതിൽ നിന്നുള്ള വിതരണങ്ങളുടെയും LiveUSB-കൾക്ക് മാത്രമേ പ്രവർത്തിക്കൂ. മൂല്യം ഡ്രൈവിന്റെ ശേഷിയെക്കാൾ കൂടുതലാണെങ്കിൽ, ലഭ്യമായ പരമാവധി ഇടം ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>റീബൂട്ടുകൾക്ക് ശേഷവും ഫയലുകൾ സൂക്ഷിക്കാനുള്ള ഇടം (Ubuntu മാത്രം):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ഇൻസ്റ്റലേഷൻ ലക്ഷ്യത്തിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>തരം(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>ഇൻസ്റ്റാൾ ചെയ്യേണ്ട ലക്ഷ്യ ഡ്രൈവ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ഡ്രൈവ്(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>പുറത്തുകടക്കുക</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ഫയലുകൾ ഡൗൺലോഡ് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ഫയലുകൾ എക്സ്ട്രാക്റ്റ് ചെയ്ത് പകർത്തുന്നു</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ബൂട്ട്ലോഡർ ഇൻസ്റ്റാൾ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 (changed since the installation; its Korvalinth entries could not be found and were left in it)</source>
        <translation>%1 (ഇൻസ്റ്റലേഷനു ശേഷം മാറ്റം വന്നു; അതിലെ Korvalinth എൻട്രികൾ കണ്ടെത്താനായില്ല, അവ അതിൽത്തന്നെ വിട്ടു)</translation>
    </message>
    <message>
        <source>%1 (could not be removed)</source>
        <translation>%1 (നീക്കം ചെയ്യാൻ കഴിഞ്ഞില്ല)</translation>
    </message>
    <message>
        <source>%1 (could not be restored from %2)</source>
        <translation>%1 (%2-ൽ നിന്ന് പുനഃസ്ഥാപിക്കാൻ കഴിഞ്ഞില്ല)</translation>
    </message>
    <message>
        <source>%1 (a directory that now holds other files)</source>
        <translation>%1 (ഇപ്പോൾ മറ്റ് ഫയലുകൾ ഉള്ള ഒരു ഡയറക്ടറി)</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 അൺഇൻസ്റ്റാൾ ചെയ്തു.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. These were kept:</source>
        <translation>%1 പൂർണ്ണമായി നീക്കം ചെയ്യാൻ കഴിഞ്ഞില്ല. ഇവ നിലനിർത്തി:</translation>
    </message>
    <message>
        <source>The removal will be offered again at the next start.</source>
        <translation>അടുത്ത തവണ ആരംഭിക്കുമ്പോൾ നീക്കം ചെയ്യൽ വീണ്ടും വാഗ്ദാനം ചെയ്യും.</translation>
    </message>
    <message>
        <source>Left in place:</source>
        <translation>അതേപടി വിട്ടവ:</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>അൺഇൻസ്റ്റലേഷൻ പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>root ആയി പ്രവർത്തിപ്പിക്കണം</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 root ആയി പ്രവർത്തിപ്പിക്കണം. ഇത് അടച്ച്, ഇവയിലൊന്ന് ഉപയോഗിച്ച് വീണ്ടും പ്രവർത്തിപ്പിക്കുക:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;അല്ലെങ്കിൽ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 അൺഇൻസ്റ്റാളർ</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 നിലവിൽ ഇൻസ്റ്റാൾ ചെയ്തിട്ടുണ്ട്. നിലവിലുള്ള പതിപ്പ് നീക്കം ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>%1 (changed or replaced since the installation; left in place)</source>
        <translation>%1 (ഇൻസ്റ്റലേഷനു ശേഷം മാറ്റം വരികയോ മാറ്റിസ്ഥാപിക്കുകയോ ചെയ്തു; അതേപടി വിട്ടു)</translation>
    </message>
    <message>
        <source>%1 (a line of %2 that does not identify what the installation placed; nothing was removed for it)</source>
        <translation>%1 (ഇൻസ്റ്റലേഷൻ എന്താണ് വച്ചതെന്ന് തിരിച്ചറിയാത്ത %2-ലെ ഒരു വരി; ഇതിനായി ഒന്നും നീക്കം ചെയ്തില്ല)</translation>
    </message>
</context>
</TS>
