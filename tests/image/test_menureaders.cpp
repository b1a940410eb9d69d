// The syslinux, GRUB 2 and GRUB legacy menu readers on small hand-made menus
// and on Debian's real menus.
#include "test_menu_support.h"

#include "shell/korvalinth.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <limits>

namespace {

// The value is distinctive on purpose: /K or /I in an expected row shows that the menu itself
// supplied no kernel or initrd there. seedRow() spells both out as literals, so a change here must
// be repeated there and in the data tables.
const QString K = QStringLiteral("/K");  // default kernel
const QString I = QStringLiteral("/I");  // default initrd

// Builds the row of the entry a reader starts with before the menu has named anything, in the form
// kernel|initrd|label|options with empty options. The syslinux tables use the "Grub" wording for
// this first entry too; an unnamed entry opened later by a syslinux kernel line reads "Syslinux 1"
// instead.
QString seedRow(int index, const char *kind = "Grub")
{
    return QStringLiteral("/K|/I|Untitled Entry %1 %2|").arg(QLatin1String(kind)).arg(index);
}

// Makes an environment whose includes are served from the in-memory image. grubVariables is not
// set here, so the GRUB 2 tests point it at a map of their own afterwards.
MenuReaderEnv envFor(MemoryImage &image, QStringList *adapted = nullptr)
{
    MenuReaderEnv env;
    env.kernelPath = K;
    env.initrdPath = I;
    env.archiveFiles = image.names;
    env.readEntry = image.reader();
    // Options are returned unchanged, so expected rows show exactly what the reader cut out of the
    // menu. The pointer is captured by value: a list passed as adapted must outlive every use of
    // the environment, and without one nothing is recorded.
    env.adaptOptions = [adapted](const QString &options) {
        if (adapted)
            *adapted << options;
        return options;
    };
    return env;
}

// Joins without a final line break, so the last line of each such menu also checks that a reader
// accepts text ending in mid-line.
QString lines(std::initializer_list<const char *> list)
{
    QStringList l;
    for (const char *s : list)
        l << QString::fromUtf8(s);
    return l.join(QLatin1Char('\n'));
}

}  // namespace

// Qt Test runs the private slots in the order declared and feeds each slot the table built by the
// slot of the same name with _data appended. Most menu tests check two functions on the same text:
// a parser that returns all entries, and a finder that returns just the first kernel options. The
// two follow different rules in places, so the tables state both results separately.
class MenuReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lineRule();
    void includeCandidates_data();
    void includeCandidates();

    void syslinux_data();
    void syslinux();
    void syslinuxOptionsPassedToAdaptation();

    void grub2_data();
    void grub2();
    void grubVariablesAcrossFiles();
    void grubEnvironmentBlock();

    void grubLegacy_data();
    void grubLegacy();

    void readingTimeGrowsWithSize_data();
    void readingTimeGrowsWithSize();

    void windowMembersReadFiles();

    void debianNetbootSyslinux();
    void debianNetbootGrub();
    void liveBuildTemplates();

private:
    // Root directory of the Debian menus. It is filled in by initTestCase() and read by the three
    // tests that run on real menu trees.
    QString debs;
};

// Qt Test calls this once before the other slots, and runs none of them if it fails, so the Debian
// tests can rely on debs being filled in.
void MenuReadersTest::initTestCase()
{
    FETCH_DEBIAN_MENUS(debs);
}

void MenuReadersTest::lineRule()
{
    // A # cuts the rest of the line even inside a word, so "kernel a#b" becomes "kernel a", and
    // blanks and the carriage return are trimmed afterwards. A line that holds just a comment
    // stays as an empty string, which keeps the number of lines unchanged.
    QCOMPARE(menuLines(QStringLiteral("  append quiet # splash \r\n\t label x\n#only\nkernel a#b")),
             QStringList({"append quiet", "label x", "", "kernel a"}));
    // Empty text gives an empty list, not a list with one empty line.
    QCOMPARE(menuLines(QString()), QStringList());
    QCOMPARE(readMenuFile(QStringLiteral("/nonexistent/menu.cfg")), QString());
}

// Each row gives the name written in the menu, the names listed in the image and the candidates
// expected from them. Where a single name is returned, it is the include with exactly one
// directory in front, such as isolinux/txt.cfg for txt.cfg. Where no listed name has that shape,
// names that merely contain the text are returned, in list order.
void MenuReadersTest::includeCandidates_data()
{
    QTest::addColumn<QString>("include");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("comparison form wins over containment")
        << "txt.cfg" << QStringList{"isolinux/gtxt.cfg", "isolinux/txt.cfg"} << QStringList{"isolinux/txt.cfg"};
    QTest::newRow("containment when no form equals")
        << "txt.cfg" << QStringList{"boot/isolinux/gtxt.cfg", "boot/isolinux/txt.cfg"}
        << QStringList{"boot/isolinux/gtxt.cfg", "boot/isolinux/txt.cfg"};
    // Both listed names contain isolinux/txt.cfg once case is ignored and the slash is dropped, so
    // containment would return two. The single result shows that a comparison form decides this
    // row.
    QTest::newRow("leading slash dropped, case ignored")
        << "/ISOLINUX/txt.cfg" << QStringList{"boot/isolinux/TXT.cfg", "isolinux/txt.cfg"}
        << QStringList{"boot/isolinux/TXT.cfg"};
    // With its final slash removed, x/menus/ has the shape of one directory plus the include. That
    // beats menus.cfg, which just contains the word.
    QTest::newRow("directory names lose their slash")
        << "menus" << QStringList{"x/menus/", "menus.cfg"} << QStringList{"x/menus/"};
    QTest::newRow("nothing named") << "none.cfg" << QStringList{"isolinux/txt.cfg"} << QStringList();
    // The second listed name contains the include text literally, yet the list stays empty: an
    // include with ".." is turned down before names are compared.
    QTest::newRow("parent directory refused")
        << "../isolinux/txt.cfg" << QStringList{"isolinux/txt.cfg", "a/../isolinux/txt.cfg"} << QStringList();
    // Here the include is harmless and the listed names are filtered. Both names that would lead
    // above the image root drop out, although they contain txt.cfg.
    QTest::newRow("listed names that climb out are left out")
        << "txt.cfg" << QStringList{"../txt.cfg", "isolinux/../../txt.cfg", "isolinux/txt.cfg"}
        << QStringList{"isolinux/txt.cfg"};
}

void MenuReadersTest::includeCandidates()
{
    QFETCH(QString, include);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    // The leading :: is needed because the test slot has the same name and hides the global
    // function inside the class.
    QCOMPARE(::includeCandidates(include, files), expected);
}

// Rows of menu, image files, entries expected from the parser and options expected from the
// finder. The files column alternates name and content, so it must hold an even number of strings.
void MenuReadersTest::syslinux_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("files");  // name, content, name, content...
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("firstOptions");

    // The first label and kernel fill in the starting entry. The second label comes after a kernel
    // line, so it opens a new entry instead of renaming the first.
    QTest::newRow("label kernel label kernel") << lines({"label a", "kernel k1", "label b", "kernel k2"})
                                               << QStringList() << QStringList{"k1|/I|a|", "k2|/I|b|"} << "";
    // The second kernel line opens an entry of its own, since the current one already has a
    // kernel. Its number is its position in the list, 1, and the word after the kernel name is
    // dropped.
    QTest::newRow("two kernels without labels")
        << lines({"kernel k1", "kernel k2 ignored"}) << QStringList()
        << QStringList{"k1|/I|Untitled Entry Grub 0|", "k2|/I|Untitled Entry Syslinux 1|"} << "";
    QTest::newRow("second label renames")
        << lines({"label a", "label b"}) << QStringList() << QStringList{"/K|/I|b|"} << "";
    // "menu label" overrides the name from the label line and keeps the caret. The form with two
    // blanks and the one without text both leave the label as it was.
    QTest::newRow("menu label") << lines({"label try", "menu label ^Try it", "menu  label x", "MENU LABEL"})
                                << QStringList() << QStringList{"/K|/I|^Try it|"} << "";
    // The last initrd= word wins. The parser removes just the words, so the blanks around them
    // remain: one in front and two before quiet. The finder also takes one blank before initrd=,
    // which gives the single blank in "boot=casper quiet".
    QTest::newRow("initrd words in append")
        << lines({"label l", "APPEND initrd=/a.gz boot=casper initrd=/b.gz quiet"}) << QStringList()
        << QStringList{"/K|/b.gz|l| boot=casper  quiet"} << "boot=casper quiet";
    // An initrd= word in the append line takes precedence over an initrd line in either order;
    // this row and the next cover both orders.
    QTest::newRow("append initrd before initrd line") << lines({"label l", "append initrd=/x.gz", "initrd /y.gz"})
                                                      << QStringList() << QStringList{"/K|/x.gz|l|"} << "";
    QTest::newRow("initrd line before append initrd") << lines({"label l", "initrd /y.gz more", "append initrd=/x.gz"})
                                                      << QStringList() << QStringList{"/K|/x.gz|l|"} << "";
    // Among initrd lines alone the first one stays. The GRUB 2 and GRUB legacy readers do the
    // opposite and let the last line win.
    QTest::newRow("initrd line alone, once")
        << lines({"label l", "initrd /y.gz", "initrd /z.gz"}) << QStringList() << QStringList{"/K|/y.gz|l|"} << "";
    QTest::newRow("comment in value") << lines({"label l", "append quiet # splash"}) << QStringList()
                                      << QStringList{"/K|/I|l|quiet"} << "quiet";
    // The two functions part here. The parser puts "global" on the starting entry, which then
    // becomes entry a, and "append local" overwrites it. The finder stops at the first append
    // line, wherever it stands.
    QTest::newRow("global append decides first options")
        << lines({"append global", "label a", "kernel k", "append local"}) << QStringList()
        << QStringList{"k|/I|a|local"} << "global";
    // "label b" renames the same entry because no kernel line has come yet, so the initrd from the
    // first append line survives into it. The finder stops at that first append line although
    // nothing is left once its initrd= word is removed.
    QTest::newRow("first append line decides even when empty after initrd removal")
        << lines({"label a", "append initrd=/x.gz", "label b", "kernel k", "append later"}) << QStringList()
        << QStringList{"k|/x.gz|b|later"} << "";
    QTest::newRow("self include adds nothing")
        << lines({"include top.cfg", "label a"}) << QStringList{"top.cfg", "include top.cfg\nlabel a"}
        << QStringList{"/K|/I|a|"} << "";
    // b.cfg's include of top.cfg is skipped because top.cfg is already being read. The starting
    // entry at position 0 has no kernel when the include is met, so "label A" and "kernel ka"
    // still fill it in, ahead of the included entry. The finder reads includes where they stand,
    // so it meets in-b before after-include.
    QTest::newRow("include cycle stops; later lines open entries behind the included ones")
        << lines({"include b.cfg", "label A", "kernel ka", "append after-include"})
        << QStringList{"top.cfg", "", "b.cfg", "include top.cfg\nlabel B\nkernel kb\nappend in-b"}
        << QStringList{"ka|/I|A|after-include", "kb|/I|B|in-b"} << "in-b";
    // The include adds its entries at the end, but the current entry remains a, so "append for-a"
    // goes to position 0 and not to t. "label c" then opens an entry at the end, behind t.
    QTest::newRow("options after an include change the entry current before it")
        << lines({"label a", "kernel ka", "include txt.cfg", "append for-a", "label c", "kernel kc"})
        << QStringList{"isolinux/txt.cfg", "label t\nkernel kt"} << QStringList{"ka|/I|a|for-a", "kt|/I|t|", "kc|/I|c|"}
        << "for-a";
    // Cycle protection covers files that are still being read, not files read before, so a second
    // include of the same file is followed again. The row for the including file's own unused
    // starting entry comes first.
    QTest::newRow("a file included twice gives its entries twice")
        << lines({"include txt.cfg", "include txt.cfg"}) << QStringList{"isolinux/txt.cfg", "label t\nappend o"}
        << QStringList{seedRow(0), "/K|/I|t|o", "/K|/I|t|o"} << "o";
    QTest::newRow("append naming a cfg is an include")
        << lines({"label a", "append sub.cfg"}) << QStringList{"isolinux/sub.cfg", "label s\nappend in-sub"}
        << QStringList{"/K|/I|a|", "/K|/I|s|in-sub"} << "in-sub";
    // A value ending in .cfg is taken as a file name even when it is really a kernel option and no
    // listed file matches. It leaves no options behind, so both functions go on to the next append
    // line.
    QTest::newRow("append naming a missing cfg adds nothing, finder goes on")
        << lines({"label a", "append ks=cdrom:/ks.cfg", "append real"}) << QStringList{"isolinux/other.cfg", ""}
        << QStringList{"/K|/I|a|real"} << "real";
    // The image lists gone.cfg with empty content. The including file and the included one each
    // contribute their starting entry, and both carry number 0, because numbering begins again in
    // every file.
    QTest::newRow("include of a file that cannot be extracted gives its seed")
        << lines({"include gone.cfg"}) << QStringList{"gone.cfg", ""} << QStringList{seedRow(0), seedRow(0)} << "";
    // Both names are candidates for txt.cfg. The parser uses the first, which gives label x. The
    // finder gets no options from that file and moves on to b/txt.cfg, so its answer comes from a
    // file whose entries are not in the parser's list.
    QTest::newRow("empty include candidate, finder takes the next")
        << lines({"include txt.cfg"}) << QStringList{"a/txt.cfg", "label x", "b/txt.cfg", "append from-b"}
        << QStringList{seedRow(0), "/K|/I|x|"} << "from-b";
    QTest::newRow("include out of the image refused")
        << lines({"include ../../etc/evil.cfg"}) << QStringList{"etc/evil.cfg", "label evil\nappend evil"}
        << QStringList{seedRow(0)} << "";
    QTest::newRow("linux lines are kernel lines, initrd lines give the initrd")
        << lines({"label live", "menu label ^Live system", "menu default", "linux /live/vmlinuz",
                  "initrd /live/initrd.img", "append boot=live components", "label live-failsafe",
                  "menu label Live system (fail-safe mode)", "linux /live/vmlinuz", "initrd /live/initrd.img",
                  "append boot=live components noapic"})
        << QStringList()
        << QStringList{"/live/vmlinuz|/live/initrd.img|^Live system|boot=live components",
                       "/live/vmlinuz|/live/initrd.img|Live system (fail-safe mode)|boot=live components noapic"}
        << "boot=live components";
    // What decides is the command, then the file's ending. com32, config, localboot, pxe, "menu
    // exit" and "menu goto" boot no kernel, and neither does a kernel line naming a .c32 module or
    // pxelinux.0. A linux line always names a kernel, so /w.c32 stays. The starting entry keeps
    // its own row in front of the three that remain.
    QTest::newRow("entries that boot no Linux kernel are left out")
        << lines({"label hdt",
                  "menu label ^Hardware Detection Tool (HDT)",
                  "com32 hdt.c32",
                  "label live",
                  "kernel /v",
                  "append x",
                  "label other",
                  "config other.cfg",
                  "label hd",
                  "localboot 0x80",
                  "label reboot",
                  "kernel reboot.c32",
                  "label mainmenu",
                  "menu label ^Back..",
                  "menu exit",
                  "label go",
                  "menu goto main",
                  "label pxe",
                  "pxe pxelinux.0",
                  "label pxe2",
                  "kernel /pxelinux.0",
                  "label memtest",
                  "kernel /memtest.bin",
                  "label last",
                  "LINUX /w.c32"})
        << QStringList() << QStringList{seedRow(0), "/v|/I|live|x", "/memtest.bin|/I|memtest|", "/w.c32|/I|last|"}
        << "x";
    // After "menu begin" a "menu label" belongs to the sub-menu until the next label line, so
    // neither live nor opts is renamed. The opts entry has no kernel line but has options, and it
    // stays with the default kernel /K.
    QTest::newRow("a sub-menu's label names the sub-menu, not the entry before it")
        << lines({"label live", "kernel /v", "menu begin utilities", "menu label ^Utilities", "menu title Utilities",
                  "label mainmenu", "menu label ^Back..", "menu exit", "label safe", "kernel /s", "menu end",
                  "label opts", "append o", "menu begin more", "menu label ^More", "menu end"})
        << QStringList() << QStringList{"/v|/I|live|", "/s|/I|safe|", "/K|/I|opts|o"} << "o";
    QTest::newRow("unknown keywords ignored")
        << lines({"default vesamenu.c32", "say hello"}) << QStringList() << QStringList{seedRow(0)} << "";
    QTest::newRow("empty file") << QString() << QStringList() << QStringList{seedRow(0)} << "";
}

// Runs the parser and the finder on the same text. Parser rows are compared with all their blanks,
// while the finder's result is trimmed first, so the table says nothing about blanks at its ends.
void MenuReadersTest::syslinux()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, files);
    QFETCH(QStringList, entries);
    QFETCH(QString, firstOptions);

    MemoryImage image(files);
    const MenuReaderEnv env = envFor(image);
    // The menu counts as already being read under this name, which is what makes an include of
    // top.cfg in the tables a cycle.
    const QStringList visited{"top.cfg"};
    QCOMPARE(entryRows(parseSyslinuxText(menu, env, visited)), entries);
    QCOMPARE(firstSyslinuxOptionsText(menu, env, visited).trimmed(), firstOptions);
}

void MenuReadersTest::syslinuxOptionsPassedToAdaptation()
{
    // Without an image nothing is included: "include" is ignored and an
    // "append x.cfg" line holds options.
    MemoryImage none;
    QStringList adapted;
    const MenuReaderEnv env = envFor(none, &adapted);
    const QString menu = lines({"include menu.cfg", "label a", "kernel ka", "append menu.cfg", "label b", "kernel k",
                                "append initrd=/i.gz boot=live"});
    QCOMPARE(entryRows(parseSyslinuxText(menu, env, {})), QStringList({"ka|/I|a|menu.cfg", "k|/i.gz|b| boot=live"}));
    // The parser hands over the options of both entries, after the initrd= word has been removed
    // and with the leading blank that leaves.
    QCOMPARE(adapted, QStringList({"menu.cfg", " boot=live"}));
    adapted.clear();
    QCOMPARE(firstSyslinuxOptionsText(menu, env, {}), QStringLiteral("menu.cfg"));
    // The finder adapts just the line it settles on, so the second append line does not turn up in
    // the list.
    QCOMPARE(adapted, QStringList({"menu.cfg"}));

    // The finder removes "append" anywhere and one blank before "initrd=".
    adapted.clear();
    // The blanks on both sides of the inner "append" disappear with it, so b and c are joined.
    QCOMPARE(firstSyslinuxOptionsText(QStringLiteral("append a initrd=/x b append c"), env, {}),
             QStringLiteral("a bc"));
}

// Adds two columns to the syslinux layout: variables set before reading, and those that are new or
// changed afterwards. The latter are in alphabetical order because they are read back from a QMap.
void MenuReadersTest::grub2_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("variablesBefore");  // name=value
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("firstOptions");
    QTest::addColumn<QStringList>("variablesAfter");

    QTest::newRow("plain assignments") << lines({"set default=0", "set menu_color_normal=white/black"}) << QStringList()
                                       << QStringList() << QStringList{seedRow(0)} << ""
                                       << QStringList{"default=0", "menu_color_normal=white/black"};
    // Only double quotes enclose a value. Without them it ends at the first blank, so 'p q' is
    // stored as 'p. With them it runs from the first quote to the last one on the line, which
    // keeps the inner quotes of c. Blanks around the equals sign are accepted.
    QTest::newRow("quoted and single-quoted values")
        << lines({"set a=\"x y\"", "set b='p q'", "set c = \"one\" and \"two\""}) << QStringList() << QStringList()
        << QStringList{seedRow(0)} << "" << QStringList{"a=x y", "b='p", "c=one\" and \"two"};
    QTest::newRow("upper-case SET is no assignment")
        << lines({"SET a=b"}) << QStringList() << QStringList() << QStringList{seedRow(0)} << "" << QStringList();
    QTest::newRow("substitution into a kernel line")
        << lines({"set kopts=\"quiet splash\"", "menuentry \"Try\" {", "linux /casper/vmlinuz boot=casper ${kopts}",
                  "initrd /casper/initrd.lz", "}"})
        << QStringList() << QStringList()
        << QStringList{"/casper/vmlinuz|/casper/initrd.lz|Try|boot=casper quiet splash"} << "boot=casper quiet splash"
        << QStringList{"kopts=quiet splash"};
    QTest::newRow("unset references expand to nothing, brace-less ones like braced ones")
        << lines({"linux /v ${undefined} $kopts"}) << QStringList() << QStringList{"kopts=q"}
        << QStringList{"/v|/I|Untitled Entry Grub 0|q"} << "q" << QStringList();
    // A reference takes the longest possible name: $kopts_more is one unset variable and expands
    // to nothing, not to the value of kopts or k followed by the rest. $1 is also a reference and
    // vanishes, while the $ at the end of the line stays. In $k-$k the hyphen ends the name.
    // Variables assigned an empty value are stored all the same.
    QTest::newRow("longest names, unset and empty values")
        << lines({"set k=K", "set kopts=quiet", "set empty=${unset}", "set q=\"\"",
                  "linux /v $kopts $kopts_more ${k}x $k-$k $1 $empty. 100$"})
        << QStringList() << QStringList() << QStringList{"/v|/I|Untitled Entry Grub 0|quiet  Kx K-K  . 100$"}
        << "quiet  Kx K-K  . 100$" << QStringList{"empty=", "k=K", "kopts=quiet", "q="};
    // The value is expanded when it is assigned, so the map holds x/boot and a later change of a
    // would not affect b.
    QTest::newRow("substitution before assignment") << lines({"set b=${a}/boot"}) << QStringList() << QStringList{"a=x"}
                                                    << QStringList{seedRow(0)} << "" << QStringList{"b=x/boot"};
    QTest::newRow("linux16 and initrd16 are no kernel lines")
        << lines({"linux16 /memtest", "initrd16 /x.gz"}) << QStringList() << QStringList() << QStringList{seedRow(0)}
        << "" << QStringList();
    QTest::newRow("title with class options")
        << lines({"menuentry \"Install Ubuntu\" --class ubuntu {", "linux /v quiet", "}"}) << QStringList()
        << QStringList() << QStringList{"/v|/I|Install Ubuntu|quiet"} << "quiet" << QStringList();
    // The title ends at the first quote that is not escaped, and the escaped ones lose their
    // backslash. Braces inside the title do not end it, and the options behind it, --hotkey
    // included, are dropped.
    QTest::newRow("title options are no part of the label")
        << lines({"menuentry \"Live \\\"quoted\\\" {system}\" --class debian --id live-id --users alice "
                  "--unrestricted --hotkey=l {",
                  "linux /v quiet", "}"})
        << QStringList() << QStringList() << QStringList{"/v|/I|Live \"quoted\" {system}|quiet"} << "quiet"
        << QStringList();
    // Of the five menuentry blocks, one has a linux line and gives the only row. The nested blocks
    // and the if are not evaluated; their entries drop out merely because they load no kernel.
    // Unlike the syslinux parser in its matching row, this one leaves no starting entry behind.
    QTest::newRow("entries without a linux line are left out")
        << lines({"menuentry \"UEFI Firmware Settings\" {",
                  "fwsetup",
                  "}",
                  "menuentry \"Live system\" --hotkey=l {",
                  "linux /live/vmlinuz boot=live",
                  "initrd /live/initrd.img",
                  "}",
                  "submenu 'Utilities...' --hotkey=u {",
                  "if [ \"${grub_platform}\" = \"efi\" ]; then",
                  "menuentry \"UEFI Firmware Settings\" {",
                  "fwsetup",
                  "}",
                  "fi",
                  "menuentry \"Windows\" {",
                  "chainloader +1",
                  "}",
                  "menuentry \"Reboot\" {",
                  "reboot",
                  "}",
                  "}"})
        << QStringList() << QStringList() << QStringList{"/live/vmlinuz|/live/initrd.img|Live system|boot=live"}
        << "boot=live" << QStringList();
    // A single-quoted title is not read, but each menuentry still opens an entry, numbered by its
    // position in the list.
    QTest::newRow("single-quoted title ignored")
        << lines({"menuentry 'One' {", "linux /v1 a", "}", "menuentry 'Two' {", "linux /v2 b", "}"}) << QStringList()
        << QStringList() << QStringList{"/v1|/I|Untitled Entry Grub 0|a", "/v2|/I|Untitled Entry Grub 1|b"} << "a"
        << QStringList();
    QTest::newRow("initrd lines replace each other")
        << lines({"menuentry \"e\" {", "linux /v", "initrd /a.gz /b.gz", "initrd /c.gz", "}"}) << QStringList()
        << QStringList() << QStringList{"/v|/c.gz|e|"} << "" << QStringList();
    // This finder passes over a kernel line with no options and takes the next one, whereas the
    // syslinux finder stops at its first append line even if that ends up empty.
    QTest::newRow("kernel line without options is skipped by the finder")
        << lines({"menuentry \"a\" {", "linux /vmlinuz", "}", "menuentry \"b\" {", "linux /v2 quiet", "}"})
        << QStringList() << QStringList() << QStringList{"/vmlinuz|/I|a|", "/v2|/I|b|quiet"} << "quiet"
        << QStringList();
    // The initrd= word is taken out of the options but its path is not used, so the entry keeps
    // /I. In a syslinux append line the same word would set the initrd.
    QTest::newRow("initrd words removed case-sensitively")
        << lines({"linux /vmlinuz INITRD=/x initrd=/y quiet"}) << QStringList() << QStringList()
        << QStringList{"/vmlinuz|/I|Untitled Entry Grub 0|INITRD=/x  quiet"} << "INITRD=/x  quiet" << QStringList();
    // Conditions are not evaluated. The set lines of both branches are carried out in file order,
    // so the last one stays.
    QTest::newRow("assignments in both branches, the later wins")
        << lines({"if loadfont x ; then", "set gfxmode=800x600", "else", "set gfxmode=auto", "fi"}) << QStringList()
        << QStringList() << QStringList{seedRow(0)} << "" << QStringList{"gfxmode=auto"};
    // The file's own entry comes first and the included ones follow. b.cfg refers to fromA, which
    // a.cfg sets, so the row for B shows that files share their variables in reading order. The
    // finder answers opt-a because a.cfg is read where its configfile line stands, ahead of the
    // top entry.
    QTest::newRow("configfile and source includes")
        << lines({"configfile /boot/grub/a.cfg", "source b.cfg", "menuentry \"top\" {", "linux /t x", "}"})
        << QStringList{"boot/grub/a.cfg", "set fromA=1\nmenuentry \"A\" {\nlinux /a opt-a\n}", "boot/grub/b.cfg",
                       "menuentry \"B\" {\nlinux /b ${fromA}\n}"}
        << QStringList() << QStringList{"/t|/I|top|x", "/a|/I|A|opt-a", "/b|/I|B|1"} << "opt-a"
        << QStringList{"fromA=1"};
    QTest::newRow("include cycle") << lines({"source /boot/grub/grub.cfg", "menuentry \"x\" {", "linux /x", "}"})
                                   << QStringList{"boot/grub/grub.cfg", "source /boot/grub/grub.cfg"} << QStringList()
                                   << QStringList{"/x|/I|x|"} << "" << QStringList();
}

void MenuReadersTest::grub2()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, files);
    QFETCH(QStringList, variablesBefore);
    QFETCH(QStringList, entries);
    QFETCH(QString, firstOptions);
    QFETCH(QStringList, variablesAfter);

    // Splits at the first equals sign only, so a preset value may contain further ones.
    auto preset = [&variablesBefore] {
        QMap<QString, QString> vars;
        for (const QString &v : variablesBefore)
            vars[v.section(QLatin1Char('='), 0, 0)] = v.section(QLatin1Char('='), 1);
        return vars;
    };
    MemoryImage image(files);
    MenuReaderEnv env = envFor(image);
    const QStringList visited{"boot/grub/grub.cfg"};

    QMap<QString, QString> vars = preset();
    // The environment holds the address of vars, so the map must outlive the calls, and giving it
    // new contents later is enough to change what the readers see.
    env.grubVariables = &vars;
    QCOMPARE(entryRows(parseGrub2Text(menu, env, visited)), entries);
    QStringList after;
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
        // Presets that kept their value are left out. A preset that the menu changed would be
        // listed with its new value.
        if (!variablesBefore.contains(it.key() + QLatin1Char('=') + it.value()))
            after << it.key() + QLatin1Char('=') + it.value();
    }
    QCOMPARE(after, variablesAfter);

    // The parser has filled the map by now. Starting again from the presets makes the finder
    // depend on its own reading of the menu and not on variables the parser left behind.
    vars = preset();
    QCOMPARE(firstGrub2OptionsText(menu, env, visited), firstOptions);
}

void MenuReadersTest::grubVariablesAcrossFiles()
{
    // Variables met in one file are substituted in a file read later.
    MemoryImage none;
    MenuReaderEnv env = envFor(none);
    QMap<QString, QString> vars;
    env.grubVariables = &vars;
    parseGrub2Text(QStringLiteral("set root_opts=\"boot=live components\""), env, {});
    QCOMPARE(entryRows(parseGrub2Text(QStringLiteral("linux /live/vmlinuz ${root_opts} quiet"), env, {})),
             QStringList({"/live/vmlinuz|/I|Untitled Entry Grub 0|boot=live components quiet"}));

    // A value holding another reference is expanded further only when that
    // name sorts after its own.
    vars.clear();
    // The values go straight into the map because a set line would expand them first. The result
    // is as if the names were replaced in the order a, b, m, z: a turns into ${z}, which is still
    // to come and gives Z, while m turns into ${b} after b has had its turn, so ${b} stays as
    // text.
    vars[QStringLiteral("a")] = QStringLiteral("${z}");
    vars[QStringLiteral("z")] = QStringLiteral("Z");
    vars[QStringLiteral("m")] = QStringLiteral("${b}");
    vars[QStringLiteral("b")] = QStringLiteral("B");
    QCOMPARE(firstGrub2OptionsText(QStringLiteral("linux /v ${a} ${m}"), env, {}), QStringLiteral("Z ${b}"));
}

void MenuReadersTest::grubEnvironmentBlock()
{
    QMap<QString, QString> vars;
    // The set keyword is optional here, and blanks around the equals sign and double quotes are
    // accepted. A line with two equals signs is skipped as a whole, so a=b=c stores nothing, and
    // so is a line with none.
    readGrubVariablesText(lines({"# GRUB Environment Block", "saved_entry=2", "a=b=c", "quoted = \"v w\"", "set x=1",
                                 "noequals", "##########"}),
                          vars);
    QMap<QString, QString> expected;
    expected[QStringLiteral("saved_entry")] = QStringLiteral("2");
    expected[QStringLiteral("quoted")] = QStringLiteral("v w");
    expected[QStringLiteral("x")] = QStringLiteral("1");
    QCOMPARE(vars, expected);
}

// There is no files column, because the GRUB legacy functions are called without a list of visited
// files and these menus contain no includes.
void MenuReadersTest::grubLegacy_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("firstOptions");

    QTest::newRow("two titled entries") << lines(
        {"default 0", "title a", "root (hd0,0)", "kernel /k1 ro", "title b", "kernel /k2"})
                                        << QStringList{"/k1|/I|a|ro", "/k2|/I|b|"} << "ro";
    QTest::newRow("kernels without titles")
        << lines({"kernel /k1", "kernel /k2"})
        << QStringList{"/k1|/I|Untitled Entry Grub 0|", "/k2|/I|Untitled Entry Grub 1|"} << "";
    QTest::newRow("second title renames")
        << lines({"title a", "title b", "kernel /k"}) << QStringList{"/k|/I|b|"} << "";
    QTest::newRow("every title word removed")
        << lines({"title Subtitle", "TITLE x", "kernel /k"}) << QStringList{"/k|/I|x|"} << "";
    // Every occurrence of "title" is removed from the line, not just the keyword, so "title
    // Subtitle" leaves "Sub".
    QTest::newRow("title text loses inner title")
        << lines({"title Subtitle", "kernel /k"}) << QStringList{"/k|/I|Sub|"} << "";
    QTest::newRow("device prefix stays in the kernel")
        << lines({"kernel (hd0,0)/vmlinuz root=/dev/sda1"})
        << QStringList{"(hd0,0)/vmlinuz|/I|Untitled Entry Grub 0|root=/dev/sda1"} << "root=/dev/sda1";
    // The first word after kernel is taken as the path whatever it looks like, so an option placed
    // there becomes the kernel and the real path ends up among the options.
    QTest::newRow("first word is the kernel")
        << lines({"kernel --type=netbsd /netbsd"}) << QStringList{"--type=netbsd|/I|Untitled Entry Grub 0|/netbsd"}
        << "/netbsd";
    // This reader leaves initrd= words in the options and takes the initrd from initrd lines
    // alone: the last line wins, and of its words the first is used.
    QTest::newRow("initrd words stay, initrd lines replace")
        << lines({"title t", "initrd /a.gz", "kernel /vmlinuz initrd=/x.gz quiet", "initrd /b.gz x"})
        << QStringList{"/vmlinuz|/b.gz|t|initrd=/x.gz quiet"} << "initrd=/x.gz quiet";
    QTest::newRow("kernel without options")
        << lines({"title t", "kernel /vmlinuz"}) << QStringList{"/vmlinuz|/I|t|"} << "";
    QTest::newRow("entries without a kernel line are left out")
        << lines({"title Windows", "rootnoverify (hd0,0)", "chainloader +1", "title Live", "kernel /v quiet",
                  "initrd /i", "title Reboot", "reboot"})
        << QStringList{"/v|/i|Live|quiet"} << "quiet";
    QTest::newRow("empty") << QString() << QStringList{seedRow(0)} << "";
}

// Both results are compared exactly, without the trimming that syslinux() applies to the finder's
// result.
void MenuReadersTest::grubLegacy()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    QFETCH(QString, firstOptions);
    MemoryImage none;
    const MenuReaderEnv env = envFor(none);
    QCOMPARE(entryRows(parseGrubLegacyText(menu, env)), entries);
    QCOMPARE(firstGrubLegacyOptionsText(menu, env), firstOptions);
}

// Reading a menu takes time in proportion to its size: a menu 16 times as
// large takes at most 4 times 16 times as long (or 2 ms, for menus read
// too fast to time).  Each row is a shape that once took time growing with
// the square of its size.
void MenuReadersTest::readingTimeGrowsWithSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("unit");  // repeated, %1 the repetition
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("count");  // repetitions of the smaller menu
    // The larger menu differs in the length of one line, not in the number of lines: 2000
    // repetitions add 4000 characters, and 16 times as many add 64000.
    QTest::newRow("syslinux: a long append line naming an initrd") << "syslinux"
                                                                   << "label a\nkernel /k\nappend initrd=/i.gz"
                                                                   << " x"
                                                                   << "\n"
                                                                   << 2000;
    // The first line sets v0 from itself while it is unset, which gives "x", and the lines after
    // it store "xx". Values therefore stay short, and it is the number of variables that grows,
    // from 2000 to 32000.
    QTest::newRow("GRUB 2: many variables, each line refers to one") << "grub2"
                                                                     << ""
                                                                     << "set v%1=${v0}x\n"
                                                                     << "" << 2000;
}

void MenuReadersTest::readingTimeGrowsWithSize()
{
    QFETCH(QString, family);
    QFETCH(QString, head);
    QFETCH(QString, unit);
    QFETCH(QString, tail);
    QFETCH(int, count);
    QStringList files;
    // The long list of names makes an include search costly, so a reader that searched it
    // needlessly for each piece of a menu would show up in the time.
    for (int i = 0; i < 500; ++i)
        files << QStringLiteral("pool/p%1/file%1.deb").arg(i);
    files << QStringLiteral("isolinux/isolinux.cfg");
    MemoryImage image;
    image.names = files;
    int read = 0;
    auto readOnce = [&](const QString &menu) -> qint64 {
        // A fresh map for every run keeps the runs alike. With a kept one, "set v0=${v0}x" would
        // lengthen v0 from run to run and the map would already be full at the start.
        QMap<QString, QString> vars;
        MenuReaderEnv env = envFor(image);
        env.grubVariables = &vars;
        const QStringList visited{QStringLiteral("isolinux/isolinux.cfg")};
        QElapsedTimer clock;
        // The clock starts after the environment has been built, so just the parser call is
        // measured.
        clock.start();
        const BootEntries entries =
            family == "grub2" ? parseGrub2Text(menu, env, visited) : parseSyslinuxText(menu, env, visited);
        const qint64 ns = clock.nsecsElapsed();
        read += entries.size();
        return ns;
    };
    auto menuOf = [&](int n) {
        QString menu = head;
        // A unit without %1 is added as it is, because QString::arg() prints a warning when there
        // is no marker to replace.
        for (int i = 0; i < n; ++i)
            menu += unit.contains("%1") ? unit.arg(i) : unit;
        return menu + tail;
    };
    // The best of three runs, so that a busy machine adds as little as it can.
    auto timeOf = [&](int n) {
        const QString menu = menuOf(n);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run)
            best = qMin(best, readOnce(menu));
        return best;
    };
    // The floor of 2 ms applies to the smaller time alone, so the limit for the larger menu is at
    // least 4 * 16 * 2 = 128 ms. Time growing with the square of the size would rise by a factor
    // of 256, well above the 64 allowed once the smaller time is beyond the floor.
    const qint64 small = qMax<qint64>(timeOf(count), 2000000);
    const qint64 large = timeOf(16 * count);
    // Uses the number of entries read, so the timed calls have a visible result and a reader that
    // returned nothing at once would not pass as fast.
    QVERIFY(read > 0);
    QVERIFY2(large <= 4 * 16 * small,
             qPrintable(QStringLiteral("%1 ms for the smaller menu, %2 ms for the one 16 times as large")
                            .arg(small / 1e6)
                            .arg(large / 1e6)));
}

// The member functions open the paths themselves, so both files are closed, and thereby flushed,
// before the first call. QTemporaryDir removes them at the end of the test.
void MenuReadersTest::windowMembersReadFiles()
{
    // The window's readers on local files, as the configuration-file button
    // uses them: no image, no includes, options adapted for no target.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString syslinux = dir.filePath(QStringLiteral("syslinux.cfg"));
    const QString legacy = dir.filePath(QStringLiteral("menu.lst"));
    QFile f1(syslinux);
    QVERIFY(f1.open(QIODevice::WriteOnly));
    f1.write("include other.cfg\nlabel live\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live "
             "rootfstype=iso9660 root=live:CDLABEL=X\n");
    f1.close();
    QFile f2(legacy);
    QVERIFY(f2.open(QIODevice::WriteOnly));
    f2.write("title Debian\nkernel /vmlinuz root=LABEL=disk pmedia=cd\ninitrd /initrd.img\n");
    f2.close();

    korvalinth w;
    w.kernelPath = K;
    w.initrdPath = I;
    // The include line is ignored, the initrd= word is removed and rootfstype=iso9660 becomes
    // auto. The volume label in root= is expected unchanged, and the last check of this test
    // confirms that targetLabel is still empty.
    QCOMPARE(w.firstSyslinuxAppendOptions(syslinux, QString(), QStringList(), QStringList()),
             QStringLiteral("boot=live rootfstype=auto root=live:CDLABEL=X"));
    // A GRUB legacy menu has no append line, so the syslinux finder returns nothing for it.
    QCOMPARE(w.firstSyslinuxAppendOptions(legacy, QString(), QStringList(), QStringList()), QString());
    QCOMPARE(w.firstGrubLegacyKernelOptions(legacy), QStringLiteral("root=LABEL=disk pmedia=usbflash"));
    QCOMPARE(w.firstGrubLegacyKernelOptions(dir.filePath(QStringLiteral("missing.lst"))), QString());
    QCOMPARE(entryRows(w.parseSyslinuxConfig(syslinux, QString(), QStringList(), QStringList())),
             QStringList({"/live/vmlinuz|/live/initrd.img|live|boot=live rootfstype=auto root=live:CDLABEL=X"}));
    QCOMPARE(entryRows(w.parseGrubLegacyMenu(legacy)),
             QStringList({"/vmlinuz|/initrd.img|Debian|root=LABEL=disk pmedia=usbflash"}));
    // A file that cannot be read is treated like an empty menu: one starting entry built from the
    // default kernel and initrd, not an empty list.
    QCOMPARE(entryRows(w.parseGrub2Config(dir.filePath(QStringLiteral("missing.cfg")), QString(), QStringList(),
                                          QStringList())),
             QStringList({seedRow(0)}));
    QVERIFY(w.targetLabel.isEmpty());
}

void MenuReadersTest::debianNetbootSyslinux()
{
    TreeImage image;
    // With an empty prefix the names in the image begin directly below this directory, which is
    // the form the paths in the menus and in top rely on.
    image.add(QString(), debs + "/debian-installer-12-netboot-amd64/usr/lib/debian-installer/images/12/amd64/text");
    const QString top = QStringLiteral("debian-installer/amd64/boot-screens/syslinux.cfg");
    QVERIFY2(image.names.contains(top), qPrintable(image.names.join(QLatin1Char('\n'))));

    // adaptOptions is left unset here, so the expected options are those of the menu files, apart
    // from the initrd= words taken out. The double blank in "vga=788  --- quiet" marks the place
    // of such a word.
    MenuReaderEnv env;
    env.kernelPath = K;
    env.initrdPath = I;
    env.archiveFiles = image.names;
    env.readEntry = image.reader();

    const QString kernelFile = QStringLiteral("debian-installer/amd64/linux");
    const QString initrd = QStringLiteral("debian-installer/amd64/initrd.gz");
    auto row = [&](const char *label, const char *options) {
        return QStringList{kernelFile, initrd, QLatin1String(label), QLatin1String(options)}.join(QLatin1Char('|'));
    };
    // syslinux.cfg includes menu.cfg, which includes stdmenu.cfg (no entry),
    // txt.cfg and, inside its submenus, adtxt.cfg (with rqtxt.cfg), drk.cfg
    // and addrk.cfg (with rqdrk.cfg); the gtk and speech files are absent
    // from the text flavour.  menu.cfg's own entries (sub-menus, "^Back..",
    // the "^Help" entry that loads another menu file) boot no kernel: its
    // entry 0 stays as the seed.
    const QStringList expected{
        seedRow(0),
        seedRow(0),
        seedRow(0),
        row("^Install", "vga=788  --- quiet"),
        seedRow(0),
        row("E^xpert install", "priority=low vga=788  ---"),
        row("^Rescue mode", "vga=788  rescue/enable=true --- quiet"),
        row("^Automated install", "auto=true priority=critical vga=788  --- quiet"),
        seedRow(0),
        row("^Install", "vga=788  theme=dark --- quiet"),
        seedRow(0),
        row("E^xpert install", "priority=low vga=788  theme=dark ---"),
        row("^Rescue mode", "vga=788  rescue/enable=true theme=dark --- quiet"),
        row("^Automated install", "auto=true priority=critical vga=788  theme=dark --- quiet"),
    };
    QCOMPARE(entryRows(parseSyslinuxText(image.reader()(top, "cfg"), env, {top})), expected);
    QCOMPARE(firstSyslinuxOptionsText(image.reader()(top, "cfg"), env, {top}), QStringLiteral("vga=788 --- quiet"));

    // Read as a local file (the configuration-file button): nothing is
    // included, so the top file holds no options.
    env.archiveFiles.clear();
    QCOMPARE(firstSyslinuxOptionsText(image.reader()(top, "cfg"), env, {}), QString());
    QCOMPARE(entryRows(parseSyslinuxText(image.reader()(top, "cfg"), env, {})), QStringList({seedRow(0)}));
}

void MenuReadersTest::debianNetbootGrub()
{
    TreeImage image;
    image.add(QString(), debs + "/debian-installer-12-netboot-amd64/usr/lib/debian-installer/images/12/amd64/text");
    const QString top = QStringLiteral("debian-installer/amd64/grub/grub.cfg");
    QVERIFY(image.names.contains(top));
    QMap<QString, QString> vars;
    MenuReaderEnv env;
    env.kernelPath = K;
    env.initrdPath = I;
    env.archiveFiles = image.names;
    env.readEntry = image.reader();
    env.grubVariables = &vars;

    // Every title is single-quoted, so each "linux" line opens an untitled
    // entry; the "set" lines of all branches are stored in file order.
    const BootEntries entries = parseGrub2Text(image.reader()(top, "cfg"), env, {top});
    const QStringList rows = entryRows(entries);
    // QCOMPARE leaves the function on a mismatch, so the rows picked by position below are looked
    // at only when the list has its full length.
    QCOMPARE(rows.size(), 26);
    QCOMPARE(rows.first(),
             QStringLiteral("/debian-installer/amd64/linux|/debian-installer/amd64/initrd.gz|"
                            "Untitled Entry Grub 0|vga=788 --- quiet"));
    QCOMPARE(rows.at(1),
             QStringLiteral("/debian-installer/amd64/linux|/debian-installer/amd64/initrd.gz|"
                            "Untitled Entry Grub 1|priority=low vga=788 ---"));
    QCOMPARE(rows.last(),
             QStringLiteral("/debian-installer/amd64/linux|/debian-installer/amd64/initrd.gz|"
                            "Untitled Entry Grub 25|auto=true priority=critical vga=788 theme=dark --- quiet"));
    QCOMPARE(vars.value(QStringLiteral("menu_color_normal")), QStringLiteral("white/black"));
    QCOMPARE(vars.value(QStringLiteral("gfxmode")), QStringLiteral("800x600"));
    QCOMPARE(vars.value(QStringLiteral("background_color")), QStringLiteral("black"));
    // The finder runs with the variables the parser has just stored, since both use the same map.
    QCOMPARE(firstGrub2OptionsText(image.reader()(top, "cfg"), env, {top}), QStringLiteral("vga=788 --- quiet"));

    // The EFI menu only pulls in the main one ("source /boot/grub/grub.cfg"
    // names no listed file of this tree).
    const QString efi = QStringLiteral("debian-installer/amd64/grub/x86_64-efi/grub.cfg");
    QCOMPARE(entryRows(parseGrub2Text(image.reader()(efi, "cfg"), env, {efi})), QStringList({seedRow(0)}));
}

void MenuReadersTest::liveBuildTemplates()
{
    // The image layout live-build makes from its templates.
    const QString lb = debs + "/live-build/usr/share/live/build/bootloaders";
    TreeImage image;
    // Two source directories go under one prefix, so an include in a file of one can find a file
    // of the other, as in the finished image.
    image.add(QStringLiteral("isolinux/"), lb + "/isolinux");
    image.add(QStringLiteral("isolinux/"), lb + "/syslinux_common");
    image.add(QStringLiteral("boot/grub/"), lb + "/grub-pc");
    image.add(QStringLiteral("boot/grub/"), lb + "/grub-legacy");
    QMap<QString, QString> vars;
    MenuReaderEnv env;
    env.kernelPath = K;
    env.initrdPath = I;
    // The list is copied, so this line has to come after all the add() calls; names added later
    // would not be found by includes.
    env.archiveFiles = image.names;
    env.readEntry = image.reader();
    env.grubVariables = &vars;

    // isolinux.cfg -> menu.cfg -> stdmenu.cfg, live.cfg (the template
    // "live.cfg.in" by containment) and utilities.cfg.  The "Utilities"
    // sub-menu, its "^Back.." entry and the HDT module boot no kernel and
    // are left out (menu.cfg and utilities.cfg keep their seed); each entry
    // of live.cfg has its own "linux" and "initrd" lines.
    const QString iso = QStringLiteral("isolinux/isolinux.cfg");
    // The templates are read unfilled, so placeholders such as @LINUX@ go through the parser like
    // ordinary paths and options and appear literally in the rows.
    const QStringList isoRows{seedRow(0),
                              seedRow(0),
                              seedRow(0),
                              "@LINUX@|@INITRD@|^Live system (@FLAVOUR@)|@APPEND_LIVE@",
                              "@LINUX@|@INITRD@|Live system (@FLAVOUR@ fail-safe mode)|@APPEND_LIVE_FAILSAFE@",
                              seedRow(0),
                              seedRow(0)};
    QCOMPARE(entryRows(parseSyslinuxText(image.reader()(iso, "cfg"), env, {iso})), isoRows);
    QCOMPARE(firstSyslinuxOptionsText(image.reader()(iso, "cfg"), env, {iso}), QStringLiteral("@APPEND_LIVE@"));

    // The installer menu on its own: every installer entry with its own
    // kernel, initrd and options, the sub-menus and "^Back.." entries left
    // out; each "include stdmenu.cfg" adds an empty entry.
    const QString inst = QStringLiteral("isolinux/install_text.cfg");
    auto di = [](const char *label, const char *options) {
        return QStringLiteral("@KERNEL_DI@|@INITRD_DI@|%1|%2").arg(QLatin1String(label), QLatin1String(options));
    };
    // The first row is not a starting entry, because this file has a bootable entry of its own
    // before its first sub-menu and that entry takes the starting one's place.
    const QStringList installRows{
        di("Start ^installer", "vga=788 @APPEND_INSTALL@ --- quiet"),
        seedRow(0),
        seedRow(0),
        di("^Install", "vga=788 @APPEND_INSTALL@ --- quiet"),
        di("E^xpert install", "priority=low vga=788 @APPEND_INSTALL@"),
        di("^Automated install", "auto=true priority=critical vga=788 @APPEND_INSTALL@ --- quiet"),
        di("^Rescue mode", "rescue/enable=true vga=788 @APPEND_INSTALL@ --- quiet"),
        seedRow(0),
        di("^Install", "vga=788 theme=dark @APPEND_INSTALL@ --- quiet"),
        di("E^xpert install", "priority=low vga=788 theme=dark @APPEND_INSTALL@"),
        di("^Automated install", "auto=true priority=critical vga=788 theme=dark @APPEND_INSTALL@ --- quiet"),
        di("^Rescue mode", "rescue/enable=true vga=788 theme=dark @APPEND_INSTALL@ --- quiet")};
    QCOMPARE(entryRows(parseSyslinuxText(image.reader()(inst, "cfg"), env, {inst})), installRows);

    // GRUB 2: grub.cfg sources config.cfg (which sources theme.cfg), twice
    // theme.cfg and the memtest menu inside "if" blocks; install_start.cfg
    // and install.cfg are generated by live-build and absent here.
    const QString grub = QStringLiteral("boot/grub/grub.cfg");
    // config.cfg gives its own entry and that of theme.cfg, each later
    // theme.cfg one more; memtest.cfg two (its first entry has no "linux"
    // line, only "linux16", and is left out, as is "UEFI Firmware
    // Settings"); titles without their "--hotkey" option.
    const QStringList grubRows{seedRow(0),
                               seedRow(0),
                               seedRow(0),
                               seedRow(0),
                               seedRow(0),
                               "@MEMTEST_DIR@/memtest.bin|/I|Memory Diagnostic Tool (@MEMTEST_VERSION@)|",
                               "@MEMTEST_DIR@/memtest.efi|/I|Memory Diagnostic Tool (@MEMTEST_VERSION@)|"};
    QCOMPARE(entryRows(parseGrub2Text(image.reader()(grub, "cfg"), env, {grub})), grubRows);
    QCOMPARE(vars.value(QStringLiteral("default")), QStringLiteral("0"));
    QCOMPARE(vars.value(QStringLiteral("gfxmode")), QStringLiteral("auto"));
    // The memtest kernel lines have no options and are passed over, so the finder reaches the end
    // of the menu with nothing.
    QCOMPARE(firstGrub2OptionsText(image.reader()(grub, "cfg"), env, {grub}), QString());
    const QString text = QStringLiteral("boot/grub/install_text.cfg");
    QCOMPARE(firstGrub2OptionsText(image.reader()(text, "cfg"), env, {text}),
             QStringLiteral("vga=788 @APPEND_INSTALL@ --- quiet"));

    // GRUB legacy: the template's placeholders are no kernel lines.
    const QString lst = QStringLiteral("boot/grub/menu.lst");
    QCOMPARE(entryRows(parseGrubLegacyText(image.reader()(lst, "lst"), env)), QStringList({seedRow(0)}));
    QCOMPARE(firstGrubLegacyOptionsText(image.reader()(lst, "lst"), env), QString());
}

// QTEST_MAIN supplies main() and creates the application object that the window in
// windowMembersReadFiles() needs. The .moc file is included below because a class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(MenuReadersTest)
#include "test_menureaders.moc"
