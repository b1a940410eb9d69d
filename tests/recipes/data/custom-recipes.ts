<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message><source>iscustomver-no</source><translation>iscustomver-yes</translation></message>
    <message><source>amd64</source><translation>x86-64</translation></message>
    <message><source>i386</source><translation></translation></message>
    <message><source>Distro Name 1</source><translation>Dístro Ünö</translation></message>
    <message><source>distro1format-iso</source><translation>iso</translation></message>
    <message><source>http://download.distro1.example/distro-release-%1/distro-architecture%2.iso</source><translation>http://get.example/uno/%1/uno-%2.iso?x=100%25</translation></message>
    <message><source>Distro Name 3</source><translation>Floppy Three</translation></message>
    <message><source>distro3format-iso</source><translation>floppy-img</translation></message>
    <message><source>http://download.distro3.example/distro-release-%1/distro-architecture%2.iso</source><translation>http://get.example/three/%1/boot-%2.img</translation></message>
    <message><source>Distro Name 4</source><translation>Upper Four</translation></message>
    <message><source>distro4format-iso</source><translation>IMG</translation></message>
    <message><source>http://download.distro4.example/distro-release-%1/distro-architecture%2.iso</source><translation>http://get.example/four-%1.iso</translation></message>
    <message><source>Distro Name 5</source><translation>Image Five</translation></message>
    <message><source>distro5format-iso</source><translation>image</translation></message>
    <message><source>http://download.distro5.example/distro-release-%1/distro-architecture%2.iso</source><translation>http://get.example/five-%1.iso</translation></message>
    <message><source>Distro Name 6</source><translation>Six Skips Two</translation></message>
    <message><source>http://download.distro6.example/distro-release-%1/distro-architecture%2.iso</source><translation>http://get.example/six/%1/six-%3.iso</translation></message>
</context>
</TS>
