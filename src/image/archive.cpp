#include "image/archive.h"

#include "system/externalcommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

// ---- listing -----------------------------------------------------------------

QString unnamedStreamName(const QString &archivePath)
{
    const QString base = QFileInfo(archivePath).fileName();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? base.left(dot) : base;
}

namespace {

// Reads the technical listing block by block.  The lines are read one by one
// from the output, not split all at once: a listing of many entries is held
// only once.
class ListingParser
{
public:
    ListingParser(const QString &output, const QString &archivePath)
        : output_(output),
          archivePath_(archivePath),
          self_(pathKey_ + archivePath),
          selfNative_(pathKey_ + QDir::toNativeSeparators(archivePath))
    {
    }

    ArchiveListing parse();

private:
    bool nextLine(QStringRef *line);
    // The next line; an empty one past the end.
    QStringRef lineAfter();
    quint64 readSize(const QStringRef &line) const;
    void endBlock()
    {
        blockHasPath_ = false;
        blockFile_.clear();
    }
    void readPathLine(const QStringRef &line);

    const QString &output_;
    const QString &archivePath_;
    const QString pathKey_ = QStringLiteral("Path = ");
    const QString sizeKey_ = QStringLiteral("Size = ");
    const QString linkKey_ = QStringLiteral("Symbolic Link = ");
    const QString self_;
    const QString selfNative_;
    int pos_ = 0;
    ArchiveListing listing_;
    bool inEntries_ = false;     // past the "----------" line
    bool blockHasPath_ = false;  // the current entry block had a "Path = " line
    QString blockFile_;          // the file entry of the current block
};

bool ListingParser::nextLine(QStringRef *line)
{
    if (pos_ > output_.size())
        return false;
    int end = output_.indexOf(QLatin1Char('\n'), pos_);
    if (end < 0)
        end = output_.size();
    *line = output_.midRef(pos_, end - pos_);
    if (line->endsWith(QLatin1Char('\r')))
        line->chop(1);
    pos_ = end + 1;
    return true;
}

QStringRef ListingParser::lineAfter()
{
    QStringRef line;
    if (!nextLine(&line))
        line = QStringRef();
    return line;
}

quint64 ListingParser::readSize(const QStringRef &line) const
{
    bool ok = false;
    const quint64 size = line.toString().remove(sizeKey_).trimmed().toULongLong(&ok);
    return ok ? size : 0;
}

// An entry's "Path = " line and the lines after it that tell a directory
// from a file and give the file's size.
void ListingParser::readPathLine(const QStringRef &line)
{
    blockHasPath_ = true;
    if (line.contains(QLatin1String("Path = [BOOT]")) || line == self_ || line == selfNative_)
        return;
    const QString name = line.toString().remove(pathKey_);
    const QStringRef next = lineAfter();
    if (next.contains(QLatin1String("Folder = 1")) || next.contains(QLatin1String("Folder = +"))) {
        listing_.directoryNames.append(name);
        return;
    }
    // The size is read from the line after the "Folder = -" line.  A
    // compressed single file (.gz) prints no folder line, so its size reads
    // as 0; nothing relies on the size of such an inner file.
    listing_.fileNames.append(name);
    blockFile_ = name;
    listing_.fileSizes.append(readSize(lineAfter()));
}

ArchiveListing ListingParser::parse()
{
    QStringRef line;
    while (nextLine(&line)) {
        if (line.startsWith(QLatin1String("----------"))) {
            inEntries_ = true;
            endBlock();
            continue;
        }
        if (line.trimmed().isEmpty()) {
            endBlock();
            continue;
        }
        // Read before the path test: a link's text may hold "Path = " too.
        if (line.startsWith(linkKey_)) {
            const QString target = line.mid(linkKey_.size()).toString();
            if (!blockFile_.isEmpty() && !target.isEmpty())
                listing_.linkTargets.insert(blockFile_, target);
            continue;
        }
        if (line.contains(pathKey_)) {
            readPathLine(line);
            continue;
        }
        // A compressed stream without a stored name (.xz, .bz2): its block
        // starts with the size.
        if (inEntries_ && !blockHasPath_ && line.startsWith(sizeKey_) && listing_.fileNames.isEmpty()
            && listing_.directoryNames.isEmpty() && !listing_.unnamedStream) {
            listing_.unnamedStream = true;
            listing_.fileNames.append(unnamedStreamName(archivePath_));
            listing_.fileSizes.append(readSize(line));
            blockHasPath_ = true;
        }
    }
    // Only a single stream counts as unnamed; anything else listed with it
    // means the format names its entries after all.
    if (listing_.unnamedStream && listing_.fileNames.size() != 1)
        listing_.unnamedStream = false;
    return std::move(listing_);
}

}  // namespace

ArchiveListing parseArchiveListing(const QString &output, const QString &archivePath)
{
    return ListingParser(output, archivePath).parse();
}

bool directoryIsInside(const QString &rootDir, const QString &existingDir)
{
    const QString root = QFileInfo(rootDir).canonicalFilePath();
    const QString dir = QFileInfo(existingDir).canonicalFilePath();
    if (root.isEmpty() || dir.isEmpty())
        return false;
    if (dir == root || root == QLatin1String("/"))
        return true;
    return dir.startsWith(root + QLatin1Char('/'));
}

QStringList sevenZipListArguments(const QString &archivePath)
{
    return {QStringLiteral("-bd"),  QStringLiteral("-slt"), QStringLiteral("l"),
            QStringLiteral("-spd"), QStringLiteral("--"),   archivePath};
}

QStringList sevenZipExtractArguments(const QString &archivePath, const QStringList &entries)
{
    // The output directory is the working directory, so no path of ours is
    // ever read by 7-Zip as a switch value.
    QStringList args = {QStringLiteral("x"),    QStringLiteral("-bd"), QStringLiteral("-bb1"), QStringLiteral("-y"),
                        QStringLiteral("-spd"), QStringLiteral("-o."), QStringLiteral("--"),   archivePath};
    args += entries;
    return args;
}

bool fitsSevenZipListFile(const QString &name)
{
    return !name.isEmpty() && !name.at(0).isSpace() && !name.at(name.size() - 1).isSpace()
        && name.at(0) != QChar(0xfeff) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

QStringList sevenZipExtractArguments(const QString &archivePath, const QStringList &entries, const QString &listFile)
{
    QStringList args = {QStringLiteral("x"),  QStringLiteral("-bd"),  QStringLiteral("-bb1"),
                        QStringLiteral("-y"), QStringLiteral("-spd"), QStringLiteral("-o.")};
    if (!listFile.isEmpty())
        args << QStringLiteral("-scsUTF-8") << QStringLiteral("-i@") + listFile;
    args << QStringLiteral("--") << archivePath;
    args += entries;
    return args;
}

QStringList sevenZipTestArguments(const QString &archivePath, const QStringList &entries)
{
    QStringList args = {QStringLiteral("t"),    QStringLiteral("-bd"), QStringLiteral("-y"),
                        QStringLiteral("-spd"), QStringLiteral("--"),  archivePath};
    args += entries;
    return args;
}

// ---- staging directories ------------------------------------------------------

// ---- running 7-Zip ----------------------------------------------------------

QString runSevenZip(const QString &sevenZip, const QStringList &arguments, const QString &workDir, bool *exitOk)
{
    CommandOptions options;
    options.workingDirectory = workDir;
    options.killAtExit = true;
    options.outputIsUtf8 = true;
    const CommandResult r = runCommand(sevenZip, arguments, options);
    if (exitOk)
        *exitOk = r.succeeded();
    return r.output;
}

QString runSevenZipListing(const QString &sevenZip, const QString &archivePath)
{
    CommandOptions options;
    options.killAtExit = true;
    options.outputIsUtf8 = true;
    // A listing gives every entry's time in local time, and finding the local
    // zone costs 7-Zip a look at /etc/localtime for each entry (seconds for
    // an image of 20,000 entries where that file lies on a slow file
    // system).  The times are not read, so the zone is fixed.
    options.environment << QStringLiteral("TZ=UTC0");
    return runCommand(sevenZip, sevenZipListArguments(archivePath), options).output;
}

ArchiveListing listArchive(const QString &sevenZip, const QString &archivePath)
{
    return parseArchiveListing(runSevenZipListing(sevenZip, archivePath), archivePath);
}

StagedExtraction::StagedExtraction(const QString &sevenZip, const QString &archivePath, const QString &stageDir,
                                   const QStringList &entries, const QList<int> &archiveOrder, const QString &listDir)
    : sevenZip_(sevenZip),
      archive_(archivePath),
      stage_(stageDir),
      listDir_(listDir),
      entries_(entries)
{
    const int n = entries_.size();
    for (int i = n - 1; i >= 0; --i)
        index_.insert(entries_.at(i), i);
    // The order 7-Zip writes in: by archive position, entries it does not
    // know last.
    QList<int> sequence;
    for (int i = 0; i < n; ++i)
        sequence.append(i);
    if (archiveOrder.size() == n) {
        std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
            const int pa = archiveOrder.at(a) < 0 ? INT_MAX : archiveOrder.at(a);
            const int pb = archiveOrder.at(b) < 0 ? INT_MAX : archiveOrder.at(b);
            return pa < pb;
        });
    }
    next_ = QList<int>();
    rank_ = QList<int>();
    for (int i = 0; i < n; ++i) {
        next_.append(-1);
        rank_.append(0);
    }
    for (int r = 0; r < n; ++r) {
        rank_[sequence.at(r)] = r;
        next_[sequence.at(r)] = r + 1 < n ? sequence.at(r + 1) : -1;
    }
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setWorkingDirectory(stage_);
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { readOutput(); });
    connect(&process_, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray more = process_.readAllStandardError();
        if (errors_.size() < (1 << 20))
            errors_ += more;
    });
}

StagedExtraction::~StagedExtraction()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(-1);
    }
    forgetAtExit(pid_);
}

bool StagedExtraction::start()
{
    // The names that fit a list file go in one; the others stay arguments.
    QStringList arguments = entries_;
    QString listName;
    if (!listDir_.isEmpty() && !entries_.isEmpty()) {
        QString dir = listDir_;
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        listFile_ = new QTemporaryFile(dir + QStringLiteral("kvlnames-XXXXXX"), this);
        QByteArray text;
        QStringList rest;
        for (const QString &entry : entries_) {
            if (fitsSevenZipListFile(entry)) {
                text += entry.toUtf8();
                text += '\n';
            } else {
                rest.append(entry);
            }
        }
        if (listFile_->open() && listFile_->write(text) == text.size() && listFile_->flush()) {
            listName = listFile_->fileName();
            arguments = rest;
        }
        listFile_->close();
    }
    process_.start(sevenZip_, sevenZipExtractArguments(archive_, arguments, listName), QIODevice::ReadOnly);
    if (!process_.waitForStarted(-1)) {
        finished_ = true;
        return false;
    }
    pid_ = process_.processId();
    killAtExit(pid_);
    return true;
}

QString StagedExtraction::stagedPath(int i) const
{
    return stage_ + QLatin1Char('/') + entries_.at(i);
}

void StagedExtraction::readOutput()
{
    pending_ += process_.readAllStandardOutput();
    int nl;
    while ((nl = pending_.indexOf('\n')) >= 0) {
        QByteArray line = pending_.left(nl);
        pending_.remove(0, nl + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith("- "))
            continue;
        const auto it = index_.constFind(QString::fromUtf8(line.mid(2)));
        if (it != index_.constEnd() && rank_.at(it.value()) > reported_)
            reported_ = rank_.at(it.value());
    }
}

bool StagedExtraction::outputShowsComplete(int i)
{
    if (finished_ || reported_ > rank_.at(i))
        return true;
    if (process_.state() == QProcess::Running && process_.waitForReadyRead(0))
        readOutput();
    return reported_ > rank_.at(i);
}

bool StagedExtraction::isEntryComplete(int i)
{
    if (finished_ || reported_ > rank_.at(i))
        return true;
    // 7-Zip writes the entries one after another; once the one after this
    // exists, this one is closed.
    const int next = next_.at(i);
    if (next >= 0) {
        struct stat st;
        if (lstat(QFile::encodeName(stagedPath(next)).constData(), &st) == 0)
            return true;
    }
    return false;
}

void StagedExtraction::waitForEntry(int i, int msecs)
{
    if (isEntryComplete(i))
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(msecs >= 0 ? qBound(1, msecs / 4, 20) : 20);
    connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&process_, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    tick.start();
    while (!isEntryComplete(i)) {
        if (process_.state() == QProcess::NotRunning) {
            waitForFinished();
            break;
        }
        if (msecs >= 0 && waited.hasExpired(msecs))
            break;
        loop.exec();
    }
}

QList<int> StagedExtraction::entriesWithErrors() const
{
    // "ERROR: <what> : <entry>[ : <more>]", the entry sometimes as a path
    // below the output directory.
    QList<QString> lines;
    for (const QByteArray &line : errors_.split('\n')) {
        if (line.startsWith("ERROR:"))
            lines.append(QString::fromUtf8(line).trimmed());
    }
    QList<int> named;
    if (lines.isEmpty())
        return named;
    for (int i = 0; i < entries_.size(); ++i) {
        const QString &entry = entries_.at(i);
        const QString plain = QStringLiteral(" : ") + entry;
        const QString staged = stage_ + QLatin1Char('/') + entry;
        for (const QString &line : lines) {
            const int at = line.indexOf(plain);
            const bool plainHit = at >= 0
                && (at + plain.size() == line.size()
                    || line.midRef(at + plain.size()).startsWith(QLatin1String(" : ")));
            if (plainHit || line.contains(staged)) {
                named.append(i);
                break;
            }
        }
    }
    return named;
}

bool StagedExtraction::waitForFinished()
{
    if (!finished_) {
        if (process_.state() != QProcess::NotRunning) {
            QEventLoop loop;
            connect(&process_, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
            if (process_.state() != QProcess::NotRunning)
                loop.exec();
            process_.waitForFinished(-1);
        }
        readOutput();
        errors_ += process_.readAllStandardError();
        forgetAtExit(pid_);
        finished_ = true;
        succeeded_ = process_.error() != QProcess::FailedToStart && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }
    return succeeded_;
}
