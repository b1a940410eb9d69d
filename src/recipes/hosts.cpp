// The servers of the distribution recipes: one line per role, so that a host
// that moves is one edit.  A host may carry a path prefix ("host/prefix")
// that goes before the recipe's path; a few roles are directory names that
// mirrors use inside their paths.
//
// The last column says what is known of the host today: "live" where these
// releases are still kept there, "gone" where the files or the server are
// known to have gone, "unknown" where nothing is known either way.
#include "recipes/recipes.h"

#include <QPair>

namespace {

// One row of the server table: a role, the host that serves it and a note on that host. The fields
// are plain pointers to string literals, so a row owns nothing and the table needs no constructor
// code at start-up. Rows are filled by position, so a new field belongs at the end, or every row
// has to change with it.
struct HostLine
{
    // The lookup key. recipeHost compares it exactly, case included, so renaming a role here means
    // renaming it wherever a recipe asks for it; a role left under its old name gets an empty host
    // rather than a compile error.
    const char *role;
    // Written without a scheme and without a slash at the end, also where a path prefix follows,
    // as in "old-releases.ubuntu.com/releases". Keep to plain ASCII: both functions below read it
    // as Latin-1, one character per byte.
    const char *host;
    // For the maintainer only: neither function below reads it, so a host marked "gone" is handed
    // out just like a "live" one.
    const char *known;
};

// Each role stands here once, but a host may serve several roles: "ftp.heanet.ie" is on the lines
// of centos-mirror-3, dsl-e, frugalware-c, mint-mirror-1 and public-mirror-f, and changing one
// leaves the others as they are. Numbered roles need not run without gaps: the sabayon mirrors are
// 3, 6, 7, 8 and 9, so asking for "sabayon-mirror-4" finds nothing.
const HostLine hostLines[] = {
    {"arch-mirror-1", "mirrors.kernel.org", "live"},
    {"arch-mirror-2", "mirror.rackspace.com", "live"},
    {"arch-mirror-3", "ftp.halifax.rwth-aachen.de", "live"},
    {"backtrack-web", "www.backtrack-linux.org", "gone"},
    {"centos-mirror-1", "mirrors.kernel.org", "gone"},
    {"centos-mirror-2", "mirror.math.princeton.edu", "gone"},
    {"centos-mirror-3", "ftp.heanet.ie", "gone"},
    {"centos-mirror-4", "ftp.tu-chemnitz.de", "gone"},
    {"centos-redirector", "mirror.centos.org", "gone"},
    {"sourceforge-download", "downloads.sourceforge.net", "unknown"},
    {"dsl-a", "ftp.ibiblio.org", "unknown"},
    {"dsl-b", "gd.tuwien.ac.at", "unknown"},
    {"dsl-c", "ftp.is.co.za", "unknown"},
    {"dsl-d", "ftp.belnet.be", "unknown"},
    {"dsl-e", "ftp.heanet.ie", "unknown"},
    {"dsl-domain", "damnsmalllinux.org", "live"},
    {"dreamlinux-a", "ftp.nluug.nl", "gone"},
    {"dreamlinux-b", "ftp.surfnet.nl", "gone"},
    {"drweb-ftp", "ftp.drweb.com", "unknown"},
    {"elive-1", "downloads.elivecd.org", "unknown"},
    {"elive-2", "elive.c3sl.ufpr.br", "unknown"},
    {"elive-3", "elivecd.mirror.garr.it", "unknown"},
    {"elive-4", "elive.mirror.lstn.net", "unknown"},
    {"elive-5", "mirror.fsrv.services", "unknown"},
    {"elive-6", "elive.mirrors.ovh.net", "unknown"},
    {"fedora-redirector", "download.fedoraproject.org", "live"},
    {"fedora-note-server", "dl.fedoraproject.org", "live"},
    {"freedos-mirror", "www.ibiblio.org", "live"},
    {"debian-archive", "deb.debian.org", "live"},
    {"debian-cdimage", "cdimage.debian.org", "live"},
    {"frugalware-a", "ftp.rnl.tecnico.ulisboa.pt", "gone"},
    {"frugalware-b", "ftp.cz.frugalware.org", "gone"},
    {"frugalware-c", "ftp.heanet.ie", "gone"},
    {"frugalware-d", "ftp.uni-kl.de", "gone"},
    {"frugalware-e", "ftp.rediris.es", "gone"},
    {"frugalware-f", "ftp.ussg.iu.edu", "gone"},
    {"frugalware-domain", "ftp.frugalware.org", "gone"},
    {"geexbox-web", "www.geexbox.org", "gone"},
    {"gnewsense-image", "cdimage.gnewsense.org", "gone"},
    {"gnewsense-archive", "archive.gnewsense.org", "gone"},
    {"gnewsense-mirror", "mirror.csclub.uwaterloo.ca", "gone"},
    {"kaspersky-devbuilds", "devbuilds.kaspersky-labs.com", "gone"},
    {"kaspersky-ftp", "ftp.kaspersky.com", "gone"},
    {"linuxconsole-download", "download.linuxconsole.org", "unknown"},
    {"mint-mirror-1", "ftp.heanet.ie", "unknown"},
    {"mint-mirror-2", "mirrors.kernel.org", "unknown"},
    {"mint-mirror-3", "mirror.csclub.uwaterloo.ca", "unknown"},
    {"mint-mirror-4", "mirrors.layeronline.com", "unknown"},
    {"mint-mirror-5", "mirror.rts-informatique.fr", "unknown"},
    {"mint-mirror-6", "mirrors.evowise.com", "unknown"},
    {"mint-mirror-7", "ftp.fi.muni.cz", "unknown"},
    {"mint-mirror-8", "ftp.klid.dk", "unknown"},
    {"mint-mirror-9", "ftp.fau.de", "unknown"},
    {"mint-mirror-10", "mirror.us.leaseweb.net", "unknown"},
    {"mint-mirror-11", "ftp.nluug.nl", "unknown"},
    {"mint-mirror-12", "mirror.bytemark.co.uk", "unknown"},
    {"mint-mirror-13", "ftp.crifo.org", "unknown"},
    {"mint-mirror-14", "mirror.aarnet.edu.au", "unknown"},
    {"mint-mirror-15", "mirrors.seas.harvard.edu", "unknown"},
    {"mint-mirror-16", "mirror.ox.ac.uk", "unknown"},
    {"mint-mirror-17", "ftp.rz.uni-frankfurt.de", "unknown"},
    {"mint-mirror-18", "ftp.uni-stuttgart.de", "unknown"},
    {"mint-mirror-19", "mirror.yandex.ru", "unknown"},
    {"mint-mirror-20", "ftp.jaist.ac.jp", "unknown"},
    {"mint-mirror-21", "mirror.dacentec.com", "unknown"},
    {"mint-mirror-22", "mirror.cs.pitt.edu", "unknown"},
    {"mint-mirror-23", "ftp.iij.ad.jp", "unknown"},
    {"mint-mirror-24", "ftp.tw.freebsd.org", "unknown"},
    {"mint-mirror-25", "ftp.linuxmint.com", "unknown"},
    {"mint-mirror-26", "ftp.astral.ro", "unknown"},
    {"mint-mirror-27", "ftp.cc.uoc.gr", "unknown"},
    {"mint-mirror-28", "ftp.riken.jp", "unknown"},
    {"mint-domain", "linuxmint.com", "live"},
    {"mandriva-mirror", "ftp.free.fr", "gone"},
    {"mandriva-ftp-domain", "ftp.mandriva.com", "gone"},
    {"public-mirror-a", "ftp.ibiblio.org", "unknown"},
    {"public-mirror-b", "www.ibiblio.org", "unknown"},
    {"public-mirror-c", "ftp.uni-kl.de", "unknown"},
    {"public-mirror-d", "mirror.cs.princeton.edu", "unknown"},
    {"public-mirror-e", "ftp.fsn.hu", "unknown"},
    {"public-mirror-f", "ftp.heanet.ie", "unknown"},
    {"public-mirror-g", "ftp.gwdg.de", "unknown"},
    {"public-mirror-h", "ftp.nluug.nl", "unknown"},
    {"netbootcd-download", "download.tuxfamily.org", "unknown"},
    {"nimblex-download", "download.nimblex.net", "gone"},
    {"opensuse-download", "download.opensuse.org", "live"},
    {"opensuse-archive", "ftp5.gwdg.de/pub/opensuse/discontinued", "live"},
    {"partedmagic-web", "partedmagic.com", "gone"},
    {"sabayon-download", "www.sabayon.org", "gone"},
    {"sabayon-mirror-3", "mirror.yandex.ru", "gone"},
    {"sabayon-mirror-6", "ftp.fi.muni.cz", "gone"},
    {"sabayon-mirror-7", "ftp.cc.uoc.gr", "gone"},
    {"sabayon-mirror-8", "ftp.rnl.tecnico.ulisboa.pt", "gone"},
    {"sabayon-mirror-9", "ftp.tu-chemnitz.de", "gone"},
    {"salix-latest", "download.salixos.org", "unknown"},
    {"slax-web", "www.slax.org", "gone"},
    {"slitaz-mirror", "mirror.slitaz.org", "live"},
    {"mavo-web", "mavo.sourceforge.net", "unknown"},
    {"superos-web", "hacktolive.org", "gone"},
    {"ubuntu-releases", "releases.ubuntu.com", "live"},
    {"ubuntu-cdimage", "cdimage.ubuntu.com", "live"},
    {"ubuntu-archive", "old-releases.ubuntu.com", "live"},
    {"ubuntu-mirror-1", "mirror.math.princeton.edu", "unknown"},
    {"ubuntu-mirror-2", "ftp.halifax.rwth-aachen.de", "unknown"},
    {"ubuntu-mirror-3", "ftp.jaist.ac.jp", "unknown"},
    {"ubuntu-mirror-4", "mirror.pnl.gov", "unknown"},
    {"ubuntu-mirror-5", "old-releases.ubuntu.com/releases", "live"},
    {"xpud-web", "www.xpud.org", "gone"},
    {"zenwalk-mirror", "ftp.belnet.be", "unknown"},
};

}  // namespace

// Looks a role up by walking the table from the top; "opensuse-archive", for example, gives
// "ftp5.gwdg.de/pub/opensuse/discontinued", prefix included. The caller gets a string of its own
// and adds scheme and path itself.
QString recipeHost(const QString &role)
{
    // The first match ends the search, so a second line with the same role would never be reached
    // from here, though recipeHostTable would still list it.
    for (const HostLine &line : hostLines)
        if (role == QLatin1String(line.role))
            return QString::fromLatin1(line.host);
    // An unknown or empty role ends here with a null string and no message. An address built from
    // it without a check would have no server in it.
    return QString();
}

// The whole table as (role, host) pairs, in the order of the lines above. The list is built anew
// on each call, so a caller may change its copy without touching what recipeHost answers.
QList<QPair<QString, QString>> recipeHostTable()
{
    QList<QPair<QString, QString>> table;
    // The third column is left out, so the pairs do not tell which hosts are marked "gone".
    for (const HostLine &line : hostLines)
        table.append(qMakePair(QString::fromLatin1(line.role), QString::fromLatin1(line.host)));
    return table;
}
