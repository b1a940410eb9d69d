<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ya untuk &amp;Semua</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Tidak untuk Se&amp;mua</translation>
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
        <translation>Diska Keras</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Drive USB</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Memasang syslinux ke %1</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Memasang extlinux ke %1</translation>
    </message>
    <message>
        <source>extlinux could not be installed on %1.</source>
        <translation>extlinux tidak dapat dipasang pada %1.</translation>
    </message>
    <message>
        <source>syslinux could not be installed on %1.</source>
        <translation>syslinux tidak dapat dipasang pada %1.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1.</source>
        <translation>Flag boot tidak dapat diatur pada %1.</translation>
    </message>
    <message>
        <source>The boot flag could not be set on %1: fdisk does not list it.</source>
        <translation>Flag boot tidak dapat diatur pada %1: fdisk tidak mencantumkannya.</translation>
    </message>
    <message>
        <source>The master boot record could not be written to %1.</source>
        <translation>Master boot record tidak dapat ditulis ke %1.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2.</source>
        <translation>Tidak ada kernel di %1 pada %2.</translation>
    </message>
    <message>
        <source>The boot entry &quot;%1&quot; was left out of the menu: %2 is not on %3.</source>
        <translation>Entri boot &quot;%1&quot; tidak dimasukkan ke menu: %2 tidak ada pada %3.</translation>
    </message>
    <message>
        <source>%1 could not be rewritten.</source>
        <translation>%1 tidak dapat ditulis ulang.</translation>
    </message>
    <message>
        <source>The link %1 could not be made.</source>
        <translation>Tautan %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Menyiapkan persistensi</translation>
    </message>
    <message>
        <source>A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).</source>
        <translation>Berkas persistensi sebesar %1 MiB tidak muat dalam satu berkas pada sistem berkas FAT di %2 (maksimal %3 MiB).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be created.</source>
        <translation>Berkas persistensi %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be written in full (%2 of %3 MiB).</source>
        <translation>Berkas persistensi %1 tidak dapat ditulis sepenuhnya (%2 dari %3 MiB).</translation>
    </message>
    <message>
        <source>The persistence file %1 could not be formatted.</source>
        <translation>Berkas persistensi %1 tidak dapat diformat.</translation>
    </message>
    <message>
        <source>These files of the image were not written, because the system has files of its own there:</source>
        <translation>Berkas-berkas image berikut tidak ditulis, karena sistem sudah memiliki berkasnya sendiri di sana:</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Menyinkronkan sistem berkas</translation>
    </message>
    <message>
        <source>These files of the image could not be placed on %1:</source>
        <translation>Berkas-berkas image berikut tidak dapat ditempatkan pada %1:</translation>
    </message>
    <message>
        <source>After rebooting, select the Korvalinth menu entry to boot.%1</source>
        <translation>Setelah boot ulang, pilih entri menu Korvalinth untuk melakukan boot.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Setelah boot ulang, pilih opsi boot USB pada menu boot BIOS.%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;The installation did not complete:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pemasangan tidak selesai:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>(no device found)</source>
        <translation>(tidak ada perangkat yang ditemukan)</translation>
    </message>
    <message>
        <source>GRUB legacy cannot name the partition %1: only partitions of disks such as /dev/sda1 get a name of the form (hdN,M), not device-mapper, LVM or RAID devices, /dev/root or whole disks. Nothing was written to the GRUB menu.</source>
        <translation>GRUB legacy tidak dapat menamai partisi %1: hanya partisi dari diska seperti /dev/sda1 yang mendapat nama berbentuk (hdN,M), bukan perangkat device-mapper, LVM atau RAID, /dev/root, atau diska utuh. Tidak ada yang ditulis ke menu GRUB.</translation>
    </message>
    <message>
        <source>GRUB cannot find the partition %1: it has no name of the form (hdN,M) and no file-system UUID. Nothing was written to the GRUB menu.</source>
        <translation>GRUB tidak dapat menemukan partisi %1: partisi ini tidak memiliki nama berbentuk (hdN,M) dan tidak memiliki UUID sistem berkas. Tidak ada yang ditulis ke menu GRUB.</translation>
    </message>
    <message>
        <source>The GRUB 2 menu could not be changed.</source>
        <translation>Menu GRUB 2 tidak dapat diubah.</translation>
    </message>
    <message>
        <source>The GRUB menu could not be changed.</source>
        <translation>Menu GRUB tidak dapat diubah.</translation>
    </message>
    <message>
        <source>The installation could not be recorded for its later removal.</source>
        <translation>Pemasangan tidak dapat dicatat untuk penghapusannya nanti.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Mengonfigurasi grub2 pada %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Mengonfigurasi grub pada %1</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Pilih Distribusi ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Pilih Versi ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt;, the Versatile Livedisk Composer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Selamat datang di &lt;a href=&quot;http://korvalinth.sourceforge.net/&quot;&gt;Korvalinth&lt;/a&gt; (Versatile Livedisk Composer). Cara penggunaan:&lt;ol&gt;&lt;li&gt;Pilih distribusi dan versi yang akan diunduh dari daftar di atas, atau tentukan secara manual berkas yang akan dimuat di bawah.&lt;/li&gt;&lt;li&gt;Pilih jenis pemasangan, lalu tekan OK untuk mulai memasang.&lt;/li&gt;&lt;/ol&gt;</translation>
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
        <translation>Disket</translation>
    </message>
    <message>
        <source>either</source>
        <translation>mana pun</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>persistensi LiveUSB</translation>
    </message>
    <message>
        <source>No distribution is named &quot;%1&quot;. Accepted values: %2.</source>
        <translation>Tidak ada distribusi bernama &quot;%1&quot;. Nilai yang diterima: %2.</translation>
    </message>
    <message>
        <source>%1 has no version &quot;%2&quot;. Accepted values: %3.</source>
        <translation>%1 tidak memiliki versi &quot;%2&quot;. Nilai yang diterima: %3.</translation>
    </message>
    <message>
        <source>Unknown option value</source>
        <translation>Nilai opsi tidak dikenal</translation>
    </message>
    <message>
        <source>no download address was given</source>
        <translation>tidak ada alamat unduhan yang diberikan</translation>
    </message>
    <message>
        <source>the server sent more than %1 redirects or refresh pages in a row</source>
        <translation>server mengirim lebih dari %1 pengalihan atau halaman penyegaran berturut-turut</translation>
    </message>
    <message>
        <source>only http://, https:// and ftp:// addresses are downloaded</source>
        <translation>hanya alamat http://, https://, dan ftp:// yang diunduh</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Mengunduh berkas, harap tunggu...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Terunduh:&lt;/b&gt; 0 bita</translation>
    </message>
    <message>
        <source>the downloaded file could not be moved to %1 (is there room for %2 bytes?)</source>
        <translation>berkas yang diunduh tidak dapat dipindahkan ke %1 (apakah ada ruang untuk %2 bita?)</translation>
    </message>
    <message>
        <source>only %1 bytes arrived, fewer than the %2 bytes expected at least</source>
        <translation>hanya %1 bita yang tiba, kurang dari setidaknya %2 bita yang diharapkan</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Unduhan %1 %2 dari %3 gagal. Silakan coba unduh berkas ISO langsung dari situs webnya dan berikan melalui opsi diskimage.</translation>
    </message>
    <message>
        <source>Reason: %1.</source>
        <translation>Alasan: %1.</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Mencari di &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1/%2 cocok di &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>the file %1 could not be created: %2</source>
        <translation>berkas %1 tidak dapat dibuat: %2</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>server menjawab %1</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server menjawab %1 %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>berkas %1 tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>the download was stopped</source>
        <translation>unduhan dihentikan</translation>
    </message>
    <message>
        <source>no connection to %1 could be made within %2 s</source>
        <translation>tidak dapat tersambung ke %1 dalam %2 detik</translation>
    </message>
    <message>
        <source>the server sent nothing for %1 s (after %2)</source>
        <translation>server tidak mengirim apa pun selama %1 detik (setelah %2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>the connection was closed after %1 of %2</source>
        <translation>sambungan ditutup setelah %1 dari %2</translation>
    </message>
    <message>
        <source>the connection was closed after %1</source>
        <translation>sambungan ditutup setelah %1</translation>
    </message>
    <message>
        <source>the transfer failed: %1</source>
        <translation>transfer gagal: %1</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Mengekstrak berkas, harap tunggu...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Arsip:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Terekstrak:&lt;/b&gt; 0 dari %1 berkas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Sumber:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Tujuan:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Terekstrak:&lt;/b&gt; %1 dari %2 berkas</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Mengekstrak konfigurasi boot loader</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Mencari berkas kernel di %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Mencari berkas initrd di %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Menyalin berkas kernel dari %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Menyalin berkas initrd dari %1</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is no image that 7-Zip can open, or it is damaged or cut short. Nothing on %2 was changed.</source>
        <translation>Image %1 tidak dapat dibaca: ini bukan image yang dapat dibuka oleh 7-Zip, atau image rusak atau terpotong. Tidak ada yang diubah pada %2.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not unpacking %1:&lt;/b&gt; images are unpacked at most %2 layers deep</source>
        <translation>&lt;b&gt;Tidak membongkar %1:&lt;/b&gt; image dibongkar paling dalam %2 lapis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Mengekstrak iso terkompresi:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Berjalan)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Selesai)</translation>
    </message>
    <message>
        <source>The boot file memdisk could not be written to %1. The installation was stopped.</source>
        <translation>Berkas boot memdisk tidak dapat ditulis ke %1. Pemasangan dihentikan.</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2. The installation was stopped; check that the file can be read and that the drive has room for it.</source>
        <translation>%1 tidak dapat disalin ke %2. Pemasangan dihentikan; pastikan berkas dapat dibaca dan drive memiliki cukup ruang untuknya.</translation>
    </message>
    <message>
        <source>There is no download for this distribution and version.</source>
        <translation>Tidak ada unduhan untuk distribusi dan versi ini.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Semua Berkas</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Buka Berkas Image Disk</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Buka Berkas Kernel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Berkas (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Buka Berkas Initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Buka Berkas Konfigurasi Boot Loader</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 sudah ada, timpa?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Berkas %1 sudah ada. Tekan &apos;Ya untuk Semua&apos; untuk menimpanya tanpa ditanya lagi, &apos;Ya&apos; untuk menimpa berkas satu per satu, dan &apos;Tidak&apos; untuk mempertahankan versi yang sudah ada. Jika ragu, tekan &apos;Ya untuk Semua&apos;.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 kehabisan ruang, batalkan pemasangan?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Direktori %1 kehabisan ruang. Tekan &apos;Ya&apos; untuk membatalkan pemasangan, &apos;Tidak&apos; untuk mengabaikan galat ini dan mencoba melanjutkan pemasangan, dan &apos;Tidak untuk Semua&apos; untuk mengabaikan semua galat kehabisan ruang.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Menyalin berkas, harap tunggu...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Tersalin:&lt;/b&gt; 0 bita</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 tidak ditemukan</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 tidak ditemukan. Program ini diperlukan untuk mode pemasangan %2.
Pasang paket &quot;%3&quot; atau padanannya pada distribusi Anda.</translation>
    </message>
    <message>
        <source>%1 is a directory, not a file.</source>
        <translation>%1 adalah direktori, bukan berkas.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Berkas %1 kosong.</translation>
    </message>
    <message>
        <source>none is offered</source>
        <translation>tidak ada yang ditawarkan</translation>
    </message>
    <message>
        <source>offered: %1</source>
        <translation>yang ditawarkan: %1</translation>
    </message>
    <message>
        <source>%1 is not offered as a target</source>
        <translation>%1 tidak ditawarkan sebagai tujuan</translation>
    </message>
    <message>
        <source>The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.</source>
        <translation>Drive tujuan %1 bukan salah satu drive yang ditawarkan untuk jenis pemasangan %2 (%3). Tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Masukkan flashdisk USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Tidak ditemukan flashdisk USB. Jika Anda sudah memasukkan drive USB, coba format ulang drive tersebut sebagai FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 belum dikaitkan</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Anda harus mengaitkan drive USB %1 ke sebuah titik kait terlebih dahulu. Sebagian besar distribusi melakukannya secara otomatis setelah Anda mencabut dan memasukkan kembali drive USB.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Pilih distro</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Anda harus memilih distribusi yang akan dimuat.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Pilih berkas image disk</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Anda harus memilih berkas image disk yang akan dimuat.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Pilih berkas kernel dan/atau initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Anda harus memilih berkas kernel dan/atau initrd yang akan dimuat.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Berkas image disk tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Berkas image disk %1 yang ditentukan tidak ada.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Berkas kernel tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Berkas kernel %1 yang ditentukan tidak ada.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Berkas initrd tidak ditemukan</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Berkas initrd %1 yang ditentukan tidak ada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Terunduh:&lt;/b&gt; %1 dari %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Tersalin:&lt;/b&gt; %1 dari %2</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;mirrors.kernel.org&apos; when prompted for a server, and enter &apos;/centos/%1/os/%2&apos; when asked for the folder.</source>
        <translation>
*PENTING* Setelah boot ulang, abaikan semua pesan galat dan pilih kembali (&apos;Back&apos;) jika diminta CD, lalu buka menu utama, pilih opsi &apos;Start Installation&apos;, pilih &apos;Network&apos; sebagai sumber, pilih &apos;HTTP&apos; sebagai protokol, masukkan &apos;mirrors.kernel.org&apos; saat diminta server, dan masukkan &apos;/centos/%1/os/%2&apos; saat ditanya foldernya.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.debian.org</source>
        <translation>
*PENTING* Sebelum boot ulang, letakkan berkas iso instalasi Debian di direktori root diska keras atau drive USB Anda. Berkas ini bisa didapatkan dari cdimage.debian.org</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; when asked for the folder.</source>
        <translation>
*PENTING* Setelah boot ulang, abaikan semua pesan galat dan pilih kembali (&apos;Back&apos;) jika diminta CD, lalu buka menu utama, pilih opsi &apos;Start Installation&apos;, pilih &apos;Network&apos; sebagai sumber, pilih &apos;HTTP&apos; sebagai protokol, masukkan &apos;dl.fedoraproject.org&apos; saat diminta server, dan masukkan &apos;/pub/fedora/linux/development/rawhide/Everything/%1/os&apos; saat ditanya foldernya.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;dl.fedoraproject.org&apos; when prompted for a server, and enter &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; when asked for the folder.</source>
        <translation>
*PENTING* Setelah boot ulang, abaikan semua pesan galat dan pilih kembali (&apos;Back&apos;) jika diminta CD, lalu buka menu utama, pilih opsi &apos;Start Installation&apos;, pilih &apos;Network&apos; sebagai sumber, pilih &apos;HTTP&apos; sebagai protokol, masukkan &apos;dl.fedoraproject.org&apos; saat diminta server, dan masukkan &apos;/pub/fedora/linux/releases/%1/Server/%2/os&apos; saat ditanya foldernya.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;download.opensuse.org&apos; when prompted for a server, and enter &apos;/factory/repo/oss&apos; when asked for the folder.</source>
        <translation>
*PENTING* Setelah boot ulang, abaikan semua pesan galat dan pilih kembali (&apos;Back&apos;) jika diminta CD, lalu buka menu utama, pilih opsi &apos;Start Installation&apos;, pilih &apos;Network&apos; sebagai sumber, pilih &apos;HTTP&apos; sebagai protokol, masukkan &apos;download.opensuse.org&apos; saat diminta server, dan masukkan &apos;/factory/repo/oss&apos; saat ditanya foldernya.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;ftp5.gwdg.de&apos; when prompted for a server, and enter &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; when asked for the folder.</source>
        <translation>
*PENTING* Setelah boot ulang, abaikan semua pesan galat dan pilih kembali (&apos;Back&apos;) jika diminta CD, lalu buka menu utama, pilih opsi &apos;Start Installation&apos;, pilih &apos;Network&apos; sebagai sumber, pilih &apos;HTTP&apos; sebagai protokol, masukkan &apos;ftp5.gwdg.de&apos; saat diminta server, dan masukkan &apos;/pub/opensuse/discontinued/distribution/%1/repo/oss&apos; saat ditanya foldernya.</translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from cdimage.ubuntu.com</source>
        <translation>
*PENTING* Sebelum boot ulang, letakkan berkas iso instalasi Ubuntu alternate (bukan desktop) di direktori root diska keras atau drive USB Anda. Berkas ini bisa didapatkan dari cdimage.ubuntu.com</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2, so no boot loader was installed. The files already written to the drive are still there.</source>
        <translation>Tidak ada kernel di %1 pada %2, sehingga tidak ada boot loader yang dipasang. Berkas yang sudah ditulis ke drive masih ada di sana.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link or lies behind one on %2; nothing was written there.</source>
        <translation>%1 adalah tautan simbolik atau berada di balik tautan simbolik pada %2; tidak ada yang ditulis di sana.</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it.</source>
        <translation>%1 dikaitkan dalam mode hanya-baca, sehingga tidak ada yang dapat ditulis ke sana.</translation>
    </message>
    <message>
        <source>These entries of the image were left out, because they would lead outside %1 or its file system cannot hold them:</source>
        <translation>Entri image berikut dihilangkan, karena entri tersebut akan mengarah ke luar %1 atau sistem berkasnya tidak dapat menampungnya:</translation>
    </message>
    <message>
        <source>Download of %1 from %2 failed. Please try downloading the file from the website directly and give its local path in place of the address.</source>
        <translation>Unduhan %1 dari %2 gagal. Silakan coba unduh berkas tersebut langsung dari situs webnya dan berikan path lokalnya sebagai pengganti alamat.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no file matching the patterns was found: %1</source>
        <translation>tidak ditemukan berkas yang cocok dengan pola: %1</translation>
    </message>
    <message>
        <source>unreachable: %1</source>
        <translation>server tidak dapat dijangkau: %1</translation>
    </message>
    <message>
        <source>the listing failed: %1</source>
        <translation>pengambilan daftar direktori gagal: %1</translation>
    </message>
    <message>
        <source>no file is larger than %1 and smaller than %2 bytes</source>
        <translation>tidak ada berkas yang lebih besar dari %1 dan lebih kecil dari %2 bita</translation>
    </message>
    <message>
        <source>no files are listed</source>
        <translation>tidak ada berkas yang tercantum</translation>
    </message>
    <message>
        <source>no entry matched the patterns</source>
        <translation>tidak ada entri yang cocok dengan pola</translation>
    </message>
    <message>
        <source>the port %1 in the address is not a port number from 1 to 65535</source>
        <translation>port %1 pada alamat bukan nomor port dari 1 hingga 65535</translation>
    </message>
    <message>
        <source>the address names no server</source>
        <translation>alamat tidak menyebutkan server</translation>
    </message>
    <message>
        <source>the address could not be read: %1</source>
        <translation>alamat tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>it is longer than %1, the most that is read into memory</source>
        <translation>panjangnya melebihi %1, batas maksimal yang dibaca ke memori</translation>
    </message>
    <message>
        <source>the server sent more than the %1 it announced for the file</source>
        <translation>server mengirim lebih dari %1 yang diumumkannya untuk berkas tersebut</translation>
    </message>
    <message>
        <source>%1 accepted the connection but sent no greeting within %2 s</source>
        <translation>%1 menerima sambungan tetapi tidak mengirim salam pembuka dalam %2 detik</translation>
    </message>
    <message>
        <source>the server sent fewer than 1 byte a second for %1 s (after %2)</source>
        <translation>server mengirim kurang dari 1 bita per detik selama %1 detik (setelah %2)</translation>
    </message>
    <message>
        <source>the server sent a header line longer than %1</source>
        <translation>server mengirim baris header yang lebih panjang dari %1</translation>
    </message>
    <message>
        <source>the server ended the transfer with the reply &quot;%1&quot; after %2 had arrived</source>
        <translation>server mengakhiri transfer dengan balasan &quot;%1&quot; setelah %2 tiba</translation>
    </message>
    <message>
        <source>%1 is mounted read-only, so nothing can be written to it. Nothing was changed; mount it for writing and start again.</source>
        <translation>%1 dikaitkan dalam mode hanya-baca, sehingga tidak ada yang dapat ditulis ke sana. Tidak ada yang diubah; kaitkan dengan akses tulis lalu mulai lagi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Terunduh:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The boot-loader installer cannot run: the file systems of %1, /run and /var/tmp do not allow running programs. Nothing was installed on the drive.</source>
        <translation>Pemasang boot loader tidak dapat dijalankan: sistem berkas %1, /run, dan /var/tmp tidak mengizinkan program dijalankan. Tidak ada yang dipasang pada drive.</translation>
    </message>
    <message>
        <source>There is no kernel at %1 on %2. Nothing was written to the GRUB menu.</source>
        <translation>Tidak ada kernel di %1 pada %2. Tidak ada yang ditulis ke menu GRUB.</translation>
    </message>
    <message>
        <source>%1 ended with status %2 and said nothing.</source>
        <translation>%1 berakhir dengan status %2 tanpa menampilkan pesan apa pun.</translation>
    </message>
    <message>
        <source>The volume %1 could not be given the label %2, by which its boot options find the system&apos;s files.</source>
        <translation>Volume %1 tidak dapat diberi label %2, yang digunakan oleh opsi boot-nya untuk menemukan berkas sistem.</translation>
    </message>
    <message>
        <source>%1 is not mounted any more. Nothing was written to it; mount it and start the installation again.</source>
        <translation>%1 tidak lagi dikaitkan. Tidak ada yang ditulis ke sana; kaitkan lalu mulai pemasangan lagi.</translation>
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
        <translation>Pilih dari daftar distribusi yang didukung</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Distribusi</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Pilih versi distribusi</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Tentukan berkas image disk yang akan dimuat</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;Image disk</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tentukan secara manual kernel dan initrd yang akan dimuat</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Kustom</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Pilih jenis image disk</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Tentukan berkas kernel yang akan dimuat</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>K&amp;ernel:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Tentukan parameter dan opsi yang akan diteruskan ke kernel</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Opsi:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Tentukan berkas image disket/diska keras, atau image CD (ISO) yang akan dimuat</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Pilih berkas kernel</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Tentukan berkas initrd yang akan dimuat</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Pilih berkas image disk</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Pilih berkas initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Pilih berkas syslinux.cfg atau isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Ruang yang disediakan untuk berkas pengguna yang tetap tersimpan setelah boot ulang. Hanya berfungsi untuk LiveUSB Ubuntu dan turunannya. Jika nilainya melebihi kapasitas drive, ruang maksimal yang tersedia akan digunakan.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Ruang untuk menyimpan berkas setelah boot ulang (hanya Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Pilih jenis tujuan pemasangan</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Jenis:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Pilih drive tujuan pemasangan</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Dri&amp;ve:</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Mengunduh Berkas</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Mengekstrak dan Menyalin Berkas</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Memasang Boot Loader</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Pemasangan Selesai</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 (changed since the installation; its Korvalinth entries could not be found and were left in it)</source>
        <translation>%1 (berubah sejak pemasangan; entri Korvalinth di dalamnya tidak dapat ditemukan dan dibiarkan tetap ada)</translation>
    </message>
    <message>
        <source>%1 (could not be removed)</source>
        <translation>%1 (tidak dapat dihapus)</translation>
    </message>
    <message>
        <source>%1 (could not be restored from %2)</source>
        <translation>%1 (tidak dapat dipulihkan dari %2)</translation>
    </message>
    <message>
        <source>%1 (a directory that now holds other files)</source>
        <translation>%1 (direktori yang kini berisi berkas lain)</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 telah dicopot.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. These were kept:</source>
        <translation>%1 tidak dapat dihapus sepenuhnya. Yang berikut dipertahankan:</translation>
    </message>
    <message>
        <source>The removal will be offered again at the next start.</source>
        <translation>Penghapusan akan ditawarkan lagi pada saat mulai berikutnya.</translation>
    </message>
    <message>
        <source>Left in place:</source>
        <translation>Dibiarkan di tempat:</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Pencopotan Selesai</translation>
    </message>
    <message>
        <source>Must run as root</source>
        <translation>Harus dijalankan sebagai root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 harus dijalankan sebagai root. Tutup program ini, lalu jalankan ulang menggunakan salah satu dari:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;atau:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Pencopot %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 saat ini terpasang. Hapus versi yang ada?</translation>
    </message>
    <message>
        <source>%1 (changed or replaced since the installation; left in place)</source>
        <translation>%1 (berubah atau diganti sejak pemasangan; dibiarkan di tempat)</translation>
    </message>
    <message>
        <source>%1 (a line of %2 that does not identify what the installation placed; nothing was removed for it)</source>
        <translation>%1 (sebuah baris dari %2 yang tidak mengidentifikasi apa yang ditempatkan oleh pemasangan; tidak ada yang dihapus untuknya)</translation>
    </message>
</context>
</TS>
