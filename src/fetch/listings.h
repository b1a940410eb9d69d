// Pure text work of the downloads: FTP LIST output, links of HTML index
// pages, refresh markers of small pages, addresses and the best-match score.
//
// Nothing here touches the network, a file or a window, so every function can
// be tested (and fuzzed) on captured text.
#ifndef FETCH_LISTINGS_H
#define FETCH_LISTINGS_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRegExp>
#include <QString>
#include <QStringList>

namespace kvl {

// One entry of a directory listing.  The toolkit's class of this name is
// private to its network library in Qt 5, so this one lives in a namespace.
class QUrlInfo
{
public:
    QString name() const { return m_name; }
    qint64 size() const { return m_size; }
    bool isValid() const { return m_valid; }
    bool isFile() const { return m_file; }
    bool isDir() const { return m_dir; }
    bool isSymLink() const { return m_symLink; }
    bool isReadable() const { return m_readable; }

    void setName(const QString &name) { m_name = name; }
    void setSize(qint64 size) { m_size = size; }
    void setValid(bool on) { m_valid = on; }
    void setFile(bool on) { m_file = on; }
    void setDir(bool on) { m_dir = on; }
    void setSymLink(bool on) { m_symLink = on; }
    void setReadable(bool on) { m_readable = on; }

private:
    QString m_name;
    qint64 m_size = 0;
    bool m_valid = false;
    bool m_file = false;
    bool m_dir = false;
    bool m_symLink = false;
    bool m_readable = false;
};

}  // namespace kvl

// ---- FTP listings -------------------------------------------------------------

// Reads one line of FTP LIST output, in the Unix form
//   "-rw-r--r--   1 owner group   1234567 Jan 01 12:00 name"
// or the DOS form
//   "01-23-21  10:15AM       1234567 name" / "01-23-21  10:15AM  <DIR>  name".
// The size is 64-bit; in the Unix form the world-read bit decides "readable"
// (DOS entries are always readable), and a symbolic link's name is the text
// before " -> ".  Returns an invalid entry for anything else ("total 12",
// blank lines, garbage) and for a name with a "/" in it.
kvl::QUrlInfo parseFtpListLine(const QString &line);

// All valid entries of a LIST output (lines end in "\r\n" or "\n"), in order;
// "." and ".." are left out.
QList<kvl::QUrlInfo> parseFtpListing(const QByteArray &listing);

// Whether a listing entry is collected: a valid, readable regular file whose
// size lies strictly between the bounds, or, when includeSymlinks is set, a
// readable symbolic link of any size.
bool acceptListingEntry(const kvl::QUrlInfo &entry, qint64 minFileSize, qint64 maxFileSize, bool includeSymlinks);

// Collects the names of one FTP listing, entry by entry.
class nDirListStor : public QObject
{
    Q_OBJECT

public:
    QStringList entryNames;
    qint64 minFileSize = 0;
    qint64 maxFileSize = 0;
    bool includeSymlinks = false;

public slots:
    void sAppendSelfUrlInfoList(kvl::QUrlInfo curDirUrl);
};

// ---- HTML index pages -----------------------------------------------------------

// The link targets of an index page: anchors whose only attribute is the link
// ("<a href=\"x\">" or "<a href='x'>", any letter case), the double-quoted
// ones in page order before the single-quoted ones; targets that begin with
// "?" and targets that end with "/" are left out.
QStringList extractHtmlLinks(const QString &page);

// ---- refresh pages ------------------------------------------------------------

// Largest file that is scanned for a refresh marker.
const qint64 refreshScanLimit = 4096;

// The target of the first line of a small page that holds
// content="0;url= or content='0;url= (exact case; the double-quote form wins
// in a line that holds both): the text after the marker up to the next quote
// of the same kind, or the rest of the line, with its bytes encoded by
// encodeTargetBytes.  "" when no line holds a marker or the first one has an
// empty target.
QString findRefreshTarget(const QByteArray &content);

// ---- addresses -------------------------------------------------------------

// A redirect or refresh target as sent, bytes kept as bytes: every byte at
// or above 0x80, every control byte and every blank becomes %XX, as curl and
// wget send them; everything else (escapes already there included) stays.
QString encodeTargetBytes(const QByteArray &target);

// The parts of an address a request is made of.
struct RequestAddress
{
    QString scheme;  // lower case: "http", "https", "ftp", or another
    QString host;    // as the URL parser reports it
    int port = 0;    // the explicit port, else 80, 443 or 21
    bool explicitPort = false;
    // HTTP request target: the address after its host (and port), sent as
    // it stands without its fragment; "/" when nothing follows the host.
    QString path;
    bool valid = false;
};
RequestAddress splitRequestAddress(const QString &url);

// True when a source text is a download address ("http://", "https://" or
// "ftp://", exact letter case); anything else is a local path.  Only the
// prefix counts: whether the address can be fetched at all (its host, its
// port) is isFetchableAddress's and addressRefusal's question, asked when
// it is downloaded.
bool isDownloadAddress(const QString &text);

// True for the schemes that are ever fetched: http, https and ftp, in any
// letter case, and only for an address that names a server.  Unlike
// isDownloadAddress (exact-case prefix, telling an address from a local
// path) it says whether a transfer may be started for the address.
bool isFetchableAddress(const QString &url);
// The scheme test of isFetchableAddress; scheme is in lower case.
bool isFetchedScheme(const QString &scheme);

// A redirect or refresh target resolved against the address that produced
// it: complete addresses stay as they are, relative ones ("/x", "x", "../x",
// "//host/x", "?q") are joined to the base.
QString resolveAddress(const QString &base, const QString &target);

// ---- best match -----------------------------------------------------------

// The name whose base name (after the last "/") matches the most patterns,
// with that count; ties go to the later name; (empty, 0) for an empty list.
QPair<QString, int> bestMatchingName(const QStringList &names, const QList<QRegExp> &patterns);

#endif
