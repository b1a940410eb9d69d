/*
 * Holds a fixed table of distributions and answers lookups on it, turning entries into flat string
 * lists and option texts into list positions. The table is built on the first request and then
 * shared; its texts stay untranslated until an entry is turned into item data. Item data has one
 * layout throughout: the default key at element 0, the HTML description at element 1, and the
 * version keys from element 2 on. The functions that filter the keys for display and that resolve
 * a version value both start at element 2, so they depend on that layout. The remaining helpers
 * classify an image by its file name and map an option key to a known word, both by substring
 * matching.
 */
#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegExp>

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves the source text in
// the constant, so whoever shows it must pass it through translate() with the context
// "korvalinth". A const at namespace scope would normally be private to this source file; the
// extern declarations in the included header are what give these three constants external linkage.
const char *const kPlaceholderDistroText = QT_TRANSLATE_NOOP("korvalinth", "== Select Distribution ==");
// Serves twice in the placeholder's item data, as the default key and as the single version key.
const char *const kPlaceholderVersionText = QT_TRANSLATE_NOOP("korvalinth", "== Select Version ==");
// The complete literal, markup included, is the lookup key for its translations. After any edit,
// even to a space or a tag, existing translations no longer match and the text appears in its
// source form until they are updated. The same holds for the descriptions in the table below.
const char *const kWelcomeText = QT_TRANSLATE_NOOP(
    "korvalinth",
    "Welcome to <a href=\"http://korvalinth.sourceforge.net/\">Korvalinth</a>, the Versatile Livedisk Composer. Usage:<ol><li>Select a distribution and version to download from the list above, or manually specify files to load below.</li><li>Select an installation type, and press OK to begin installing.</li></ol>");

namespace {

// A key written with a trailing "+" stands for the key and its "_x64" twin.
QStringList keys(std::initializer_list<const char *> written)
{
    // Filled strictly in the order written, with each twin directly behind its base key. That
    // order carries through to the item data, where it also decides which key wins when a version
    // value matches several.
    QStringList out;
    for (const char *w : written) {
        // The written keys are plain ASCII, so the Latin-1 conversion reproduces them exactly.
        QString key = QString::fromLatin1(w);
        // The "+" is a marker for this function and must not reach the result. For example,
        // {"SimplyMEPIS+", "AntiX"} gives "SimplyMEPIS", "SimplyMEPIS_x64", "AntiX".
        if (key.endsWith(QLatin1Char('+'))) {
            // The marker has to go before the key is used twice on the next line, otherwise both
            // keys would keep it and the second would read "core+_x64" instead of "core_x64".
            key.chop(1);
            out << key << key + QStringLiteral("_x64");
        } else {
            // Keys without the marker pass through untouched. This is how an entry lists a name
            // that exists in one form only, or one whose variants do not follow the "_x64"
            // pattern, such as "2.0-i386" and "2.0-x86_64".
            out << key;
        }
    }
    return out;
}

// The version keys that four entries of the table have in common. Keeping them in one place means
// a release added or dropped here changes all four entries together; their default version is
// written separately in each entry and has to be adjusted by hand.
QStringList ubuntuFamilyKeys()
{
    // The 13 written keys all carry the marker, so the list holds 26 keys, beginning
    // "12.04_NetInstall", "12.04_NetInstall_x64", "12.04_HdMedia".
    return keys({"12.04_NetInstall+", "12.04_HdMedia+", "12.04_Live+", "14.04_NetInstall+", "14.04_HdMedia+",
                 "14.04_Live+", "15.10_NetInstall+", "15.10_HdMedia+", "15.10_Live+", "16.04_NetInstall+",
                 "16.04_HdMedia+", "16.04_Live+", "Daily_Live+"});
}

// Builds the whole table in one expression. Each row is an aggregate, so its values must follow
// the field order of CatalogueEntry: name, default key, description, version keys. The first two
// fields are both strings, so swapping them would still compile. Descriptions are stored as
// pointers to string literals, which live as long as the program, so copying an entry is cheap and
// leaves no dangling pointer.
QList<CatalogueEntry> makeCatalogue()
{
    // Built once and then copied into four rows. QStringList shares its data implicitly, so these
    // copies refer to the same 26 strings until one of them is modified.
    const QStringList ubuntu = ubuntuFamilyKeys();
    // The order of the rows is the display order. The default key is written out in full, without
    // the "+" marker, because only keys() expands it: a row with the default "6_Live" lists that
    // key as "6_Live+". Names and keys are deliberately outside the translation macro, since they
    // also serve as identifiers.
    return {
        {QStringLiteral("Arch Linux"), QStringLiteral("core"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.archlinux.org/\">http://www.archlinux.org/</a><br/><b>Description:</b> Arch Linux is a lightweight distribution optimized for speed and flexibility.<br/><b>Install Notes:</b> The default version allows for installation over the internet (FTP)."),
         keys({"core+", "netinstall+"})},
        {QStringLiteral("BackTrack"), QStringLiteral("5R1-GNOME"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.backtrack-linux.org/\">http://www.backtrack-linux.org/</a><br/><b>Description:</b> BackTrack is a distribution focused on network analysis and penetration testing.<br/><b>Install Notes:</b> BackTrack is booted and run in live mode; no installation is required to use it."),
         keys({"5R1-GNOME+", "5R1-KDE+"})},
        {QStringLiteral("CentOS"), QStringLiteral("6_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.centos.org/\">http://www.centos.org/</a><br/><b>Description:</b> CentOS is a freely available Enterprise Linux distribution based on Red Hat Enterprise Linux.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"4+", "5+", "6+", "6_Live+"})},
        {QStringLiteral("CloneZilla"), QStringLiteral("1.1.0-8"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://clonezilla.org/\">http://clonezilla.org/</a><br/><b>Description:</b> CloneZilla is a distribution used for disk backup and imaging.<br/><b>Install Notes:</b> CloneZilla is booted and run in live mode; no installation is required to use it."),
         keys({"1.1.0-8"})},
        {QStringLiteral("Damn Small Linux"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.damnsmalllinux.org/\">http://www.damnsmalllinux.org/</a><br/><b>Description:</b> Damn Small Linux is a business card size (50MB) distribution.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Latest_Live"})},
        {QStringLiteral("Debian"),
         QStringLiteral("Stable_NetInstall"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://www.debian.org/\">http://www.debian.org/</a><br/><b>Description:</b> Debian is a community-developed Linux distribution that supports a wide variety of architectures and offers a large repository of packages.<br/><b>Install Notes:</b> The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive"),
         keys({"Stable_NetInstall+", "Stable_HdMedia+", "Testing_NetInstall+", "Testing_HdMedia+",
               "Unstable_NetInstall+", "Unstable_HdMedia+"})},
        {QStringLiteral("Dreamlinux"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.dreamlinux.com.br/\">http://www.dreamlinux.com.br/</a><br/><b>Description:</b> Dreamlinux is a user-friendly Debian-based distribution.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"Latest_Live"})},
        {QStringLiteral("Dr.Web AntiVirus"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.freedrweb.com/livecd/\">http://www.freedrweb.com/livecd/</a><br/><b>Description:</b> Dr.Web LiveCD is an antivirus live system to be used when the computer's own operating system fails to boot.<br/><b>Install Notes:</b> Dr.Web AntiVirus is booted and run in live mode; no installation is required to use it."),
         keys({"Latest_Live"})},
        {QStringLiteral("Elive"), QStringLiteral("Stable_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.elivecd.org/\">http://www.elivecd.org/</a><br/><b>Description:</b> Elive is a Debian-based distribution featuring the Enlightenment window manager.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"Stable_Live"})},
        {QStringLiteral("Fedora"), QStringLiteral("22_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://fedoraproject.org/\">http://fedoraproject.org/</a><br/><b>Description:</b> Fedora is a Red Hat sponsored community distribution which showcases the latest cutting-edge free/open-source software.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"21_NetInstall+", "21_Live+", "22_NetInstall+", "22_Live+", "Rawhide_NetInstall+"})},
        {QStringLiteral("FreeBSD"), QStringLiteral("8.0"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://www.freebsd.org/\">http://www.freebsd.org/</a><br/><b>Description:</b> FreeBSD is a general-purpose Unix-like operating system designed for scalability and performance.<br/><b>Install Notes:</b> The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"6.3+", "7.0+", "7.2+", "8.0+"})},
        {QStringLiteral("FreeDOS"), QStringLiteral("1.0"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.freedos.org/\">http://www.freedos.org/</a><br/><b>Description:</b> FreeDOS is a free MS-DOS compatible operating system.<br/><b>Install Notes:</b> See the <a href=\"http://fd-doc.sourceforge.net/wiki/index.php?n=FdDocEn.FdInstall\">manual</a> for installation details."),
         keys({"1.0"})},
        {QStringLiteral("FreeNAS"), QStringLiteral("0.7.4919"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.freenas.org/\">http://www.freenas.org/</a><br/><b>Description:</b> FreeNAS is an embedded open source NAS (Network-Attached Storage) distribution based on FreeBSD.<br/><b>Install Notes:</b> The Live version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy disk or USB key for saving the configuration file."),
         keys({"0.7.1.5024_Live", "0.7.1.4997_Live_x64"})},
        {QStringLiteral("Frugalware"), QStringLiteral("Stable"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://frugalware.org/\">http://frugalware.org/</a><br/><b>Description:</b> Frugalware is a general-purpose Slackware-based distribution for advanced users.<br/><b>Install Notes:</b> The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"Stable+", "Testing+", "Current+"})},
        {QStringLiteral("GeeXboX"), QStringLiteral("2.0-i386"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.geexbox.org/\">http://www.geexbox.org/</a><br/><b>Description:</b> GeeXboX is an Embedded Linux Media Center Distribution.<br/>"),
         keys({"2.0-i386", "2.0-x86_64"})},
        {QStringLiteral("gNewSense"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.gnewsense.org/\">http://www.gnewsense.org/</a><br/><b>Description:</b> gNewSense is a high-quality distribution based on Ubuntu, which contains only free software.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"Latest_Live"})},
        {QStringLiteral("Gujin"), QStringLiteral("2.4"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://gujin.sourceforge.net/\">http://gujin.sourceforge.net/</a><br/><b>Description:</b> Gujin is a graphical boot manager which can boot various types of kernels and partitions.<br/><b>Install Notes:</b> Gujin is booted and run from the drive; no installation is required to use it."),
         keys({"2.4"})},
        {QStringLiteral("Kaspersky Rescue Disk"), QStringLiteral("10_Live"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://support.kaspersky.com/viruses/rescuedisk/\">http://support.kaspersky.com/viruses/rescuedisk/</a><br/><b>Description:</b> Kaspersky Rescue Disk scans and disinfects a computer whose own operating system cannot start.<br/><b>Install Notes:</b> Kaspersky Rescue Disk is booted and run in live mode; no installation is required to use it."),
         keys({"10_Live", "8_Live"})},
        {QStringLiteral("Kubuntu"), QStringLiteral("16.04_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.kubuntu.org/\">http://www.kubuntu.org/</a><br/><b>Description:</b> Kubuntu is an official Ubuntu based distribution, which uses the KDE environment instead of GNOME.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive"),
         ubuntu},
        {QStringLiteral("LinuxConsole"), QStringLiteral("1.0.2010-cd"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.linuxconsole.org/\">http://www.linuxconsole.org/</a><br/><b>Description:</b> LinuxConsole is a desktop distribution to play games, easy to install, easy to use and fast to boot.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"1.0.2010-cd"})},
        {QStringLiteral("Linux Mint"), QStringLiteral("17.2_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://linuxmint.com/\">http://linuxmint.com/</a><br/><b>Description:</b> Linux Mint is a user-friendly Ubuntu-based distribution which includes additional proprietary codecs and other software by default.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"17_Live+", "17.1_Live+", "17.2_Live+"})},
        {QStringLiteral("Lubuntu"), QStringLiteral("16.04_Live"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://lubuntu.net/\">http://lubuntu.net/</a><br/><b>Description:</b> Lubuntu is an official Ubuntu based distribution, which uses the LXDE environment instead of GNOME.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive"),
         ubuntu},
        {QStringLiteral("Mandriva"), QStringLiteral("2008.1_NetInstall"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.mandriva.com/\">http://www.mandriva.com/</a><br/><b>Description:</b> Mandriva is a user-friendly distribution formerly known as Mandrake Linux.<br/><b>Install Notes:</b> The NetInstall version allows for installation over the internet (FTP) or from pre-downloaded <a href=\"http://www.mandriva.com/en/download/\">\"Free\" iso image files</a>"),
         keys({"2008.0_NetInstall+", "2008.1_NetInstall+"})},
        {QStringLiteral("MEPIS"), QStringLiteral("SimplyMEPIS"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.mepis.org/\">http://www.mepis.org/</a><br/><b>Description:</b> MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on KDE, while AntiX is a lightweight version for old computers.<br/><b>Install Notes:</b> MEPIS supports booting in Live mode, from which the installer can optionally be launched. AntiX can also be used to install directly to the target drive."),
         keys({"SimplyMEPIS+", "AntiX"})},
        {QStringLiteral("NetbootCD"), QStringLiteral("Latest"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://netbootcd.tuxfamily.org/\">http://netbootcd.tuxfamily.org/</a><br/><b>Description:</b> NetbootCD is a small boot disk that downloads and boots the network installers of other distributions.<br/><b>Install Notes:</b> NetbootCD runs from memory and needs no installation; it downloads the installer of the distribution that you choose."),
         keys({"Latest"})},
        {QStringLiteral("NimbleX"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.nimblex.net/\">http://www.nimblex.net/</a><br/><b>Description:</b> NimbleX is a small, versatile Slackware-based distribution. It is built using the SLAX scripts and features the KDE desktop.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Latest_Live"})},
        {QStringLiteral("NTPasswd"), QStringLiteral("2011.05.11"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://pogostick.net/~pnh/ntpasswd/\">http://pogostick.net/~pnh/ntpasswd/</a><br/><b>Description:</b> The Offline NT Password and Registry Editor can reset Windows passwords and edit the registry of Windows systems.<br/><b>Install Notes:</b> NTPasswd is booted and run in live mode; no installation is required to use it."),
         keys({"2008.05.26", "2011.05.11"})},
        {QStringLiteral("openSUSE"), QStringLiteral("11.1"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.opensuse.org/\">http://www.opensuse.org/</a><br/><b>Description:</b> openSUSE is a user-friendly Novell sponsored distribution.<br/><b>Install Notes:</b> The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"11.1+", "Factory+"})},
        {QStringLiteral("Ophcrack"), QStringLiteral("XP-LiveCD-2.0"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://ophcrack.sourceforge.net/\">http://ophcrack.sourceforge.net/</a><br/><b>Description:</b> Ophcrack is a live system that recovers Windows passwords with rainbow tables.<br/><b>Install Notes:</b> Ophcrack is booted and run in live mode; no installation is required to use it."),
         keys({"XP-LiveCD-2.0", "Vista-LiveCD-2.0"})},
        {QStringLiteral("Parted Magic"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://partedmagic.com/\">http://partedmagic.com/</a><br/><b>Description:</b> Parted Magic includes the GParted partition manager and other system utilities which can resize, copy, backup, and manipulate disk partitions.<br/><b>Install Notes:</b> Parted Magic is booted and run in live mode; no installation is required to use it."),
         keys({"2.1_Live", "Latest_Live"})},
        {QStringLiteral("Puppy Linux"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP("korvalinth",
                           "<b>Homepage:</b> <a href=\"http://www.puppylinux.com/\">http://www.puppylinux.com/</a><br/><b>Description:</b> Puppy Linux is a lightweight distribution designed for older computers.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Latest_Live"})},
        {QStringLiteral("Sabayon Linux"), QStringLiteral("5.2"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.sabayon.org/\">http://www.sabayon.org/</a><br/><b>Description:</b> Sabayon Linux is a Gentoo-based live distribution which features the Entropy binary package manager in addition to the source-based Portage.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"5.1+", "5.2+"})},
        {QStringLiteral("Salix"), QStringLiteral("13.37_Live_Xfce"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.salixos.org/\">http://www.salixos.org/</a><br/><b>Description:</b> Salix is a distribution based on Slackware (fully compatible) that is simple, fast and easy to use.<br/>Like a bonsai, Salix is small, light & the product of infinite care.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The HdMedia version allows for offline installation: place the pre-downloaded install iso file on the root directory of your hard drive or USB drive.<br/>The default root password of the live system is <b>live</b>."),
         keys({"13.0.2a_HdMedia+",     "13.1.2_HdMedia_Fluxbox+", "13.1.2_HdMedia_KDE+",
               "13.1.2_HdMedia_LXDE+", "13.1.2_HdMedia_Xfce+",    "13.37_HdMedia_Fluxbox+",
               "13.37_HdMedia_KDE+",   "13.37_HdMedia_LXDE+",     "13.37_HdMedia_Ratpoison+",
               "13.37_HdMedia_Xfce+",  "13.37_Live_Xfce+",        "Latest_HdMedia_Fluxbox+",
               "Latest_HdMedia_KDE+",  "Latest_HdMedia_LXDE+",    "Latest_HdMedia_Ratpoison+",
               "Latest_HdMedia_Xfce+", "Latest_Live_Fluxbox+",    "Latest_Live_KDE+",
               "Latest_Live_LXDE+",    "Latest_Live_Ratpoison+",  "Latest_Live_Xfce+"})},
        {QStringLiteral("Slax"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.slax.org/\">http://www.slax.org/</a><br/><b>Description:</b> Slax is a fast, small and modern distribution based on Slackware.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Latest_Live"})},
        {QStringLiteral("SliTaz"), QStringLiteral("Stable_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.slitaz.org/\">http://www.slitaz.org/</a><br/><b>Description:</b> SliTaz is a lightweight, desktop-oriented micro distribution.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Stable_Live", "Cooking_Live"})},
        {QStringLiteral("Smart Boot Manager"), QStringLiteral("3.7"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://btmgr.sourceforge.net/\">http://btmgr.sourceforge.net/</a><br/><b>Description:</b> Smart Boot Manager is a boot manager that can boot from CD and DVD drives when the BIOS cannot.<br/><b>Install Notes:</b> Smart Boot Manager is booted and run from the drive; no installation is required to use it."),
         keys({"3.7"})},
        {QStringLiteral("Super Grub Disk"), QStringLiteral("Latest"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.supergrubdisk.org/\">http://www.supergrubdisk.org/</a><br/><b>Description:</b> Super Grub Disk is a boot disk that finds and boots the operating systems installed on a computer and repairs their boot loaders.<br/><b>Install Notes:</b> Super Grub Disk is booted and run in live mode; no installation is required to use it."),
         keys({"Latest"})},
        {QStringLiteral("Super OS"), QStringLiteral("Latest_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://hacktolive.org/wiki/Super_OS\">http://hacktolive.org/wiki/Super_OS</a><br/><b>Description:</b> Super OS is an unofficial, modified version of Ubuntu that adds software and codecs that the standard installation lacks.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched."),
         keys({"Latest_Live"})},
        {QStringLiteral("Ubuntu"), QStringLiteral("16.04_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.ubuntu.com/\">http://www.ubuntu.com/</a><br/><b>Description:</b> Ubuntu is a user-friendly Debian-based distribution. It is currently the most popular Linux desktop distribution.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive"),
         ubuntu},
        {QStringLiteral("xPUD"), QStringLiteral("Stable_Live"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.xpud.org/\">http://www.xpud.org/</a><br/><b>Description:</b> xPUD is a tiny distribution that boots in seconds to a web browser and media player.<br/><b>Install Notes:</b> The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional."),
         keys({"Stable_Live", "Unstable_Live"})},
        {QStringLiteral("Xubuntu"), QStringLiteral("16.04_Live"), QT_TRANSLATE_NOOP("korvalinth", "<b>Homepage:</b> <a href=\"http://www.xubuntu.org/\">http://www.xubuntu.org/</a><br/><b>Description:</b> Xubuntu is an official Ubuntu based distribution, which uses the XFCE environment instead of GNOME.<br/><b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive"),
         ubuntu},
        {QStringLiteral("Zenwalk"), QStringLiteral("5.2"),
         QT_TRANSLATE_NOOP(
             "korvalinth",
             "<b>Homepage:</b> <a href=\"http://www.zenwalk.org/\">http://www.zenwalk.org/</a><br/><b>Description:</b> Zenwalk is a Slackware-based distribution featuring the XFCE desktop.<br/><b>Install Notes:</b> The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files."),
         keys({"5.2"})},
    };
}

}  // namespace

// Gives every caller the same table by constant reference. The reference stays valid until the
// program's static objects are destroyed, so callers may keep references to entries without
// copying them.
const QList<CatalogueEntry> &builtInCatalogue()
{
    // A local static is initialised on the first call, and since C++11 that happens exactly once
    // even when several threads arrive together. Building on first use also keeps the table
    // independent of the order in which the globals of different source files are initialised.
    static const QList<CatalogueEntry> catalogue = makeCatalogue();
    return catalogue;
}

// Flattens an entry into the string list that the other helpers take as itemData. The entry's name
// is not part of the result, so the caller has to keep it separately. The description is
// translated on each call, so a list made before a change of language keeps its old text and has
// to be made again.
QStringList catalogueItemData(const CatalogueEntry &entry)
{
    QStringList data;
    // The order here is the contract with shownVersionKeys() and versionOptionIndex(), which both
    // skip two elements. Streaming a QStringList appends its elements one by one, so the result
    // stays flat: an entry written with "4+", "5+", "6+" and "6_Live+" gives 2 + 8 = 10 elements,
    // with "4" at element 2 and "6_Live_x64" at element 9. Without a matching translation,
    // translate() returns the source text, so element 1 is still filled.
    data << entry.defaultVersion << QCoreApplication::translate("korvalinth", entry.description) << entry.versions;
    return data;
}

// Gives the placeholder the same layout as a real entry, with a single version key. Code that
// fills the version list can therefore treat both alike, without a special case for the state in
// which nothing has been chosen.
QStringList placeholderItemData()
{
    // Translated once and used for elements 0 and 2, so the default key and the only listed key
    // are the same string and a search for the default finds it.
    const QString version = QCoreApplication::translate("korvalinth", kPlaceholderVersionText);
    return QStringList() << version << QCoreApplication::translate("korvalinth", kWelcomeText) << version;
}

// ---- helpers ----------------------------------------------------------------

QStringList shownVersionKeys(const QStringList &itemData)
{
    // Hidden keys leave no gap here, so a position in this list is not a position in the item
    // data. With the keys "a", "" and "b" at elements 2 to 4, the result is "a", "b", and "b" sits
    // at position 1 rather than 2.
    QStringList shown;
    // Elements 0 and 1 are the default key and the description, not entries of the version list;
    // starting at 0 would show the default twice and the HTML text as a version. Item data with
    // fewer than three elements skips the loop and gives an empty list.
    for (int i = 2; i < itemData.size(); ++i) {
        const QString &key = itemData.at(i);
        // Two kinds of filler are dropped: empty strings and keys that contain the marker
        // "someotherversion" anywhere. The marker must match in letter case, so a key with
        // "SomeOtherVersion" would be shown.
        if (!key.isEmpty() && !key.contains(QLatin1String("someotherversion"), Qt::CaseSensitive))
            shown << key;
    }
    return shown;
}

// Judges by the name alone: the file is not opened, so it need not exist and its content plays no
// part. The two answers are independent. A name such as "disk.iso.img" sets both flags and "disk"
// sets neither, so a caller has to be ready for all four combinations.
DiskImageGuess guessDiskImageType(const QString &path)
{
    // The complete suffix is everything after the first dot of the file name, without the
    // directories. It keeps the telling part of a compressed image: "boot.img.gz" gives "img.gz",
    // where the plain suffix would be just "gz". A folder named "iso" in the path has no
    // influence.
    const QString suffix = QFileInfo(path).completeSuffix();
    DiskImageGuess guess;
    // A substring test is needed because dots earlier in the name also end up in the complete
    // suffix: "live-16.04.iso" gives "04.iso", which would fail a test for equality. Ignoring
    // letter case lets "DISK.ISO" match too.
    guess.iso = suffix.contains(QLatin1String("iso"), Qt::CaseInsensitive);
    // Either of the two extensions is enough, tested in the same way as above.
    guess.floppy = suffix.contains(QLatin1String("img"), Qt::CaseInsensitive)
        || suffix.contains(QLatin1String("flp"), Qt::CaseInsensitive);
    return guess;
}

// The order of this list is part of its meaning, because windowOptionForKey() returns the first
// word that a key contains. A word that occurs inside a longer one must come after it:
// "skipextraction" contains "action", so with "action" placed first the key "skipextraction" would
// select the wrong option. Check each new word against the others before choosing its place.
const QStringList &windowOptionWords()
{
    // Created on the first call and kept for the rest of the run, which is why a reference can be
    // returned.
    static const QStringList words = {
        QStringLiteral("method"),          QStringLiteral("distribution"),     QStringLiteral("version"),
        QStringLiteral("isofile"),         QStringLiteral("imgfile"),          QStringLiteral("kernelfile"),
        QStringLiteral("initrdfile"),      QStringLiteral("cfgfile"),          QStringLiteral("kernelopts"),
        QStringLiteral("installtype"),     QStringLiteral("targetdrive"),      QStringLiteral("showcustom"),
        QStringLiteral("nodistro"),        QStringLiteral("message"),          QStringLiteral("persistentspace"),
        QStringLiteral("testingdownload"), QStringLiteral("exitoncompletion"), QStringLiteral("skipextraction"),
        QStringLiteral("autoinstall"),     QStringLiteral("action"),
    };
    return words;
}

// Finds the word inside the key rather than comparing the two, so prefixes or other characters
// around the word do no harm: "--TargetDrive" selects "targetdrive". The result is the spelling
// from the list, not that of the key, so callers can compare it with the lower-case words
// directly.
QString windowOptionForKey(const QString &key)
{
    // The position in the word list decides, not the position in the key. A key that contains both
    // "version" and "distribution" selects "distribution", whichever comes first in the key,
    // because that word is tested earlier.
    for (const QString &word : windowOptionWords()) {
        if (key.contains(word, Qt::CaseInsensitive))
            return word;
    }
    // A null string, which isEmpty() reports as empty and which compares equal to "", marks a key
    // that contains none of the words.
    return QString();
}

// Translates a version value into a position in shownKeys, not in itemData. Two passes over the
// keys set the priority: equality first, then containment, both ignoring letter case. With the
// keys "4", "4_x64", "5", "5_x64", "6", "6_x64", "6_Live", "6_Live_x64" all shown, "6" gives 4 by
// equality, "live" gives 6 by containment, and "7" gives -1. shownKeys should come from the same
// item data, as shownVersionKeys() returns it, or the position will not fit the list on screen.
int versionOptionIndex(const QStringList &itemData, const QStringList &shownKeys, const QString &value)
{
    // A key that is the value itself wins, so that "6" selects "6" and not
    // an earlier key that merely contains it ("4_x64").
    for (int i = 2; i < itemData.size(); ++i) {
        // compare() returns 0 for equal strings, so this skips every key that differs from the
        // value by more than letter case.
        if (itemData.at(i).compare(value, Qt::CaseInsensitive) != 0)
            continue;
        // The lookup uses the key's own text, not the value, because indexOf() is sensitive to
        // letter case: the value "LATEST_LIVE" would not be found in the list, while the matching
        // key "Latest_Live" is.
        const int shown = shownKeys.indexOf(itemData.at(i));
        // A key that matches but is hidden has no position to return, so the search goes on with
        // the next key instead of giving up.
        if (shown >= 0)
            return shown;
    }
    // Reached only when no shown key equals the value. The first shown key in catalogue order that
    // contains it wins, so a short value may pick an early entry: "x64" gives the first 64-bit key
    // in the list. An empty value is contained in every key and therefore selects the first shown
    // one.
    for (int i = 2; i < itemData.size(); ++i) {
        const QString &key = itemData.at(i);
        if (!key.contains(value, Qt::CaseInsensitive))
            continue;
        // Filters hidden keys as in the first pass. Without it, a value such as "version" could
        // settle on a "someotherversion" filler that the user cannot see.
        const int shown = shownKeys.indexOf(key);
        if (shown >= 0)
            return shown;
    }
    // Also the result when the item data holds no keys or shownKeys is empty. Callers must test
    // for it before using the result as a list position.
    return -1;
}
