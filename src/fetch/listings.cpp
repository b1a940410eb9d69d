// FTP LIST lines, links of index pages, refresh markers, request addresses
// and the best-match score: text in, text out.
#include "fetch/listings.h"

#include <QUrl>

namespace {

// Offsets into the line rather than copies, so that parseUnixLine can cut the name out of the
// original text with its inner blanks intact.
struct Token
{
    int start;
    int end;  // one past the last character
};

// Runs of white space count as one separator and never yield an empty token; a blank line gives an
// empty list.
QList<Token> tokenize(const QString &line)
{
    QList<Token> tokens;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        const int start = i;
        while (i < n && !line.at(i).isSpace())
            ++i;
        tokens.append(Token{start, i});
    }
    return tokens;
}

// Compares with '0' to '9' directly because QChar::isDigit also accepts digits of other scripts.
// Empty text is no number.
bool allDigits(const QStringRef &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The limit of 18 digits rules out overflow: 999999999999999999 still fits in a qint64, while some
// 19-digit numbers do not. When the text is refused for its form or length, *size is left
// untouched.
bool parseSize(const QStringRef &text, qint64 *size)
{
    if (!allDigits(text) || text.size() > 18)
        return false;
    bool ok = false;
    *size = text.toLongLong(&ok);
    return ok;
}

bool isMonth(const QStringRef &text)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    if (text.size() != 3)
        return false;
    for (const char *m : months)
        if (text.compare(QLatin1String(m), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isTimeOrYear(const QStringRef &text)
{
    static const QRegExp timeOrYear(QStringLiteral("\\d{1,2}:\\d{2}(:\\d{2})?|\\d{4}"));
    // A QRegExp stores the captures of its last match in itself, so matching runs on a copy and
    // the shared static pattern stays as it was built. The line parsers below do the same.
    QRegExp rx = timeOrYear;
    return rx.exactMatch(text.toString());
}

// The Unix form: permissions first, then links, owner, (group,) size, a date
// of three words ("Jan 01 12:00", "Jan 01 2021") or two ("2021-01-23
// 10:15"), and the name.
kvl::QUrlInfo parseUnixLine(const QString &line)
{
    kvl::QUrlInfo info;
    static const QRegExp permissions(QStringLiteral("[-dlcbpsD][-rwxsStTlL]{9}[.+@]?"));
    const QList<Token> tokens = tokenize(line);
    // Six words are the least a usable line has, for example permissions, owner, size, ISO date,
    // time and name.
    if (tokens.size() < 6)
        return info;
    const QString perms = line.mid(tokens[0].start, tokens[0].end - tokens[0].start);
    QRegExp permsRx = permissions;
    if (!permsRx.exactMatch(perms))
        return info;

    static const QRegExp isoDate(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
    static const QRegExp isoTime(QStringLiteral("\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?"));
    int sizeToken = -1;
    int lastDateToken = -1;
    // The size has no fixed column because the group may be absent, so it is found as the number
    // directly before a date. In "-rw-r--r-- 1 owner group 1234567 Jan 01 12:00 name", i reaches 5
    // at "Jan", which makes sizeToken 4 and lastDateToken 7. The first match ends the loop, so a
    // date inside the name is not considered.
    for (int i = 2; i < tokens.size() && sizeToken < 0; ++i) {
        auto tok = [&](int k) { return line.midRef(tokens[k].start, tokens[k].end - tokens[k].start); };
        if (!allDigits(tok(i - 1)))
            continue;
        if (i + 2 < tokens.size() && isMonth(tok(i)) && allDigits(tok(i + 1)) && tok(i + 1).size() <= 2
            && isTimeOrYear(tok(i + 2))) {
            sizeToken = i - 1;
            lastDateToken = i + 2;
        } else if (i + 1 < tokens.size()) {
            QRegExp d = isoDate, t = isoTime;
            if (d.exactMatch(tok(i).toString()) && t.exactMatch(tok(i + 1).toString())) {
                sizeToken = i - 1;
                lastDateToken = i + 1;
            }
        }
    }
    // Without a word after the date there is no name to take, and the line is rejected.
    if (sizeToken < 0 || lastDateToken + 1 >= tokens.size())
        return info;

    qint64 size = 0;
    if (!parseSize(line.midRef(tokens[sizeToken].start, tokens[sizeToken].end - tokens[sizeToken].start), &size))
        return info;

    // The name starts after the single blank that follows the date, so that
    // a name with blanks inside keeps them.
    QString name = line.mid(tokens[lastDateToken].end + 1);
    const QChar type = perms.at(0);
    if (type == QLatin1Char('l')) {
        // Only links are cut at the arrow; a regular file with " -> " in its name keeps it whole.
        const int arrow = name.indexOf(QLatin1String(" -> "));
        if (arrow >= 0)
            name.truncate(arrow);
    }
    // Reached by a link line whose arrow follows the date with no name between them.
    if (name.isEmpty())
        return info;

    info.setName(name);
    info.setSize(size);
    info.setDir(type == QLatin1Char('d') || type == QLatin1Char('D'));
    // Devices, pipes and sockets get none of the three kind flags, so acceptListingEntry turns
    // them down although the entry is valid.
    info.setFile(type == QLatin1Char('-'));
    info.setSymLink(type == QLatin1Char('l'));
    // Index 0 is the type, 1 to 3 the owner, 4 to 6 the group, so 7 is the read bit for others:
    // "-rw-r-----" is not readable.
    info.setReadable(perms.at(7) == QLatin1Char('r'));
    // Set only once all checks have passed; each early return above hands back a default entry,
    // which is invalid.
    info.setValid(true);
    return info;
}

// The DOS form of Windows servers: "01-23-21  10:15AM  <DIR>  name" or with a
// size in place of "<DIR>".
kvl::QUrlInfo parseDosLine(const QString &line)
{
    kvl::QUrlInfo info;
    // Only captures 3 (size or "<DIR>") and 4 (name) are used. The pattern takes a single blank
    // before the name, so further padding lands in capture 4 and is stripped below.
    static const QRegExp dos(QStringLiteral("(\\d{1,2}-\\d{1,2}-\\d{2,4})\\s+(\\d{1,2}:\\d{2}\\s*[AaPp][Mm])\\s+"
                                            "(<DIR>|\\d+)\\s(.+)"));
    QRegExp rx = dos;
    if (!rx.exactMatch(line))
        return info;
    QString name = rx.cap(4);
    // Columns are padded with blanks; the name begins after them.
    int i = 0;
    while (i < name.size() && name.at(i) == QLatin1Char(' '))
        ++i;
    name = name.mid(i);
    if (name.isEmpty())
        return info;
    const bool dir = rx.cap(3).compare(QLatin1String("<DIR>"), Qt::CaseInsensitive) == 0;
    qint64 size = 0;
    if (!dir) {
        // The QStringRef passed to parseSize only points into this string, so it needs a named
        // variable that outlives the call.
        const QString sizeText = rx.cap(3);
        if (!parseSize(QStringRef(&sizeText), &size))
            return info;
    }
    info.setName(name);
    info.setSize(size);
    info.setDir(dir);
    info.setFile(!dir);
    info.setReadable(true);
    info.setValid(true);
    return info;
}

}  // namespace

kvl::QUrlInfo parseFtpListLine(const QString &line)
{
    QString text = line;
    // parseFtpListing splits at "\n" alone, so a "\r" is still here and would otherwise become the
    // last character of the name.
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return kvl::QUrlInfo();
    // A Unix line starts with a type letter or "-", a DOS line with its date, so the first
    // character is enough to choose the parser.
    const kvl::QUrlInfo info = text.at(0).isDigit() ? parseDosLine(text) : parseUnixLine(text);
    // A listing names the entries of one directory: a name with a "/" in it
    // would lead somewhere else on the server (or, as an address, to another one).
    if (info.name().contains(QLatin1Char('/')))
        return kvl::QUrlInfo();
    return info;
}

QList<kvl::QUrlInfo> parseFtpListing(const QByteArray &listing)
{
    QList<kvl::QUrlInfo> entries;
    // Server file names are bytes; UTF-8 is what servers send today.
    const QString text = QString::fromUtf8(listing);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const kvl::QUrlInfo info = parseFtpListLine(line);
        if (!info.isValid() || info.name() == QLatin1String(".") || info.name() == QLatin1String(".."))
            continue;
        entries.append(info);
    }
    return entries;
}

bool acceptListingEntry(const kvl::QUrlInfo &entry, qint64 minFileSize, qint64 maxFileSize, bool includeSymlinks)
{
    if (!entry.isValid() || !entry.isReadable())
        return false;
    if (entry.isFile() && entry.size() > minFileSize && entry.size() < maxFileSize)
        return true;
    return includeSymlinks && entry.isSymLink();
}

// The bounds must be set before the first entry arrives: with both at their default of 0 no
// regular file can pass.
void nDirListStor::sAppendSelfUrlInfoList(kvl::QUrlInfo curDirUrl)
{
    if (acceptListingEntry(curDirUrl, minFileSize, maxFileSize, includeSymlinks))
        entryNames.append(curDirUrl.name());
}

QStringList extractHtmlLinks(const QString &page)
{
    QString text = page;
    // Line breaks around each tag put every anchor on a line of its own, so the greedy \S{1,}
    // cannot run on into the next one. "<a href=\"x.iso\">x</a>" yields the line "<a
    // href=\"x.iso\">", and removing the opening and closing leaves "x.iso". An anchor with a
    // further attribute holds a blank there and does not match.
    text.replace(QLatin1String(">"), QLatin1String(">\n"));
    text.replace(QLatin1String("<"), QLatin1String("\n<"));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QStringList links;
    const struct
    {
        const char *anchor;
        const char *opening;
        const char *closing;
    } forms[] = {{"<a href=\"(?!\\?)\\S{1,}\">", "<a href=\"", "\">"},
                 {"<a href='(?!\\?)\\S{1,}'>", "<a href='", "'>"}};
    for (const auto &form : forms) {
        QRegExp anchor(QString::fromLatin1(form.anchor), Qt::CaseInsensitive);
        const QRegExp opening(QString::fromLatin1(form.opening), Qt::CaseInsensitive);
        for (const QString &line : lines) {
            if (anchor.indexIn(line) < 0)
                continue;
            QString target = line;
            target.remove(opening);
            target.remove(QString::fromLatin1(form.closing), Qt::CaseSensitive);
            if (!target.endsWith(QLatin1Char('/')))
                links.append(target);
        }
    }
    return links;
}

QString findRefreshTarget(const QByteArray &content)
{
    // refreshPageTarget reads up to one byte more than the limit, so content that exceeds it is
    // recognised here instead of being scanned cut short.
    if (content.size() > refreshScanLimit)
        return QString();
    // One character per byte, so that the target keeps the page's bytes.
    const QString text = QString::fromLatin1(content);
    const QLatin1String doubleMarker("content=\"0;url=");
    const QLatin1String singleMarker("content='0;url=");
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        int at = line.indexOf(doubleMarker);
        QChar quote = QLatin1Char('"');
        int markerLength = doubleMarker.size();
        if (at < 0) {
            at = line.indexOf(singleMarker);
            quote = QLatin1Char('\'');
            markerLength = singleMarker.size();
        }
        if (at < 0)
            continue;
        QString target = line.mid(at + markerLength);
        const int end = target.indexOf(quote);
        if (end >= 0)
            target.truncate(end);
        // toLatin1 restores the bytes that fromLatin1 widened. The first line with a marker
        // decides, even with an empty target; later lines are not looked at.
        return encodeTargetBytes(target.toLatin1());
    }
    return QString();
}

QString encodeTargetBytes(const QByteArray &target)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(target.size());
    for (const char c : target) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and spoil both
        // the comparison and the table index. Byte 0xC3 gives 12 and 3, hence "%C3". A "%" is left
        // alone, so existing escapes are not encoded twice.
        const uchar b = uchar(c);
        if (b <= 0x20 || b >= 0x7f) {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        } else {
            out += QLatin1Char(c);
        }
    }
    return out;
}

RequestAddress splitRequestAddress(const QString &url)
{
    RequestAddress a;
    const int sep = url.indexOf(QLatin1String("://"));
    // Without "://", or with nothing before it, the result stays at its defaults: invalid, with
    // port 0.
    if (sep <= 0)
        return a;
    const QUrl parsed(url, QUrl::TolerantMode);
    a.scheme = url.left(sep).toLower();
    a.host = parsed.host();
    const int defaultPort = a.scheme == QLatin1String("https") ? 443 : a.scheme == QLatin1String("ftp") ? 21 : 80;
    // QUrl::port() gives -1 when the address names no port.
    a.explicitPort = parsed.port() > 0;
    a.port = a.explicitPort ? parsed.port() : defaultPort;

    int pathStart = sep + 3;
    while (pathStart < url.size() && url.at(pathStart) != QLatin1Char('/') && url.at(pathStart) != QLatin1Char('?')
           && url.at(pathStart) != QLatin1Char('#'))
        ++pathStart;
    QString path = url.mid(pathStart);
    const int fragment = path.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        path.truncate(fragment);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    a.path = path;
    a.valid = parsed.isValid() && !a.host.isEmpty();
    return a;
}

bool isFetchedScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
}

bool isDownloadAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))
        || text.startsWith(QLatin1String("ftp://"));
}

bool isFetchableAddress(const QString &url)
{
    const RequestAddress a = splitRequestAddress(url);
    // splitRequestAddress has already lowered the scheme, as isFetchedScheme requires.
    return a.valid && isFetchedScheme(a.scheme);
}

QString resolveAddress(const QString &base, const QString &target)
{
    const QString t = target.trimmed();
    static const QRegExp hasScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QRegExp rx = hasScheme;
    // Any scheme counts as complete, so "mailto:x" comes back unchanged too; whether it may be
    // fetched is not decided here.
    if (rx.indexIn(t) == 0)
        return t;
    const QUrl resolved = QUrl(base, QUrl::TolerantMode).resolved(QUrl(t, QUrl::TolerantMode));
    return resolved.toString(QUrl::FullyEncoded);
}

QPair<QString, int> bestMatchingName(const QStringList &names, const QList<QRegExp> &patterns)
{
    QPair<QString, int> best(QString(), 0);
    for (const QString &name : names) {
        // Without a "/", lastIndexOf gives -1 and the whole name is kept.
        const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        int count = 0;
        for (QRegExp rx : patterns)
            if (rx.indexIn(base) >= 0)
                ++count;
        // With ">=" later names win ties: counts 1, 2, 2 pick the third. It also lets a name with
        // no match replace the empty start value, so a caller that needs a real match must check
        // the count.
        if (count >= best.second)
            best = qMakePair(name, count);
    }
    return best;
}
