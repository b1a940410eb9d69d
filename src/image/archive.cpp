#include "image/archive.h"
#include "shell/automaticrun.h"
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

// ---- listing -----------------------------------------------------------------

QString unnamedStreamName(const QString &archivePath)
{
    const QString base = QFileInfo(archivePath).fileName();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? base.left(dot) : base;
}

ArchiveListing parseArchiveListing(const QString &output, const QString &archivePath)
{
    ArchiveListing listing;
    // The lines are read one by one from the output, not split all at once:
    // a listing of many entries is held only once.
    int pos = 0;
    auto nextLine = [&](QStringRef *line) {
        if (pos > output.size())
            return false;
        int end = output.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = output.size();
        *line = output.midRef(pos, end - pos);
        if (line->endsWith(QLatin1Char('\r')))
            line->chop(1);
        pos = end + 1;
        return true;
    };
    const QString pathKey = QStringLiteral("Path = ");
    const QString sizeKey = QStringLiteral("Size = ");
    const QString linkKey = QStringLiteral("Symbolic Link = ");
    const QString self = pathKey + archivePath;
    const QString selfNative = pathKey + QDir::toNativeSeparators(archivePath);

    auto readSize = [&](const QStringRef &line) -> quint64 {
        bool ok = false;
        const quint64 size = line.toString().remove(sizeKey).trimmed().toULongLong(&ok);
        return ok ? size : 0;
    };

    bool inEntries = false;     // past the "----------" line
    bool blockHasPath = false;  // the current entry block had a "Path = " line
    QString blockFile;          // the file entry of the current block
    QStringRef line;
    while (nextLine(&line)) {
        if (line.startsWith(QLatin1String("----------"))) {
            inEntries = true;
            blockHasPath = false;
            blockFile.clear();
            continue;
        }
        if (line.trimmed().isEmpty()) {
            blockHasPath = false;
            blockFile.clear();
            continue;
        }
        // Read before the path test: a link's text may hold "Path = " too.
        if (line.startsWith(linkKey)) {
            const QString target = line.mid(linkKey.size()).toString();
            if (!blockFile.isEmpty() && !target.isEmpty())
                listing.linkTargets.insert(blockFile, target);
            continue;
        }
        if (line.contains(pathKey)) {
            blockHasPath = true;
            if (line.contains(QLatin1String("Path = [BOOT]")) || line == self || line == selfNative)
                continue;
            const QString name = line.toString().remove(pathKey);
            QStringRef next;
            if (!nextLine(&next))
                next = QStringRef();
            if (next.contains(QLatin1String("Folder = 1")) || next.contains(QLatin1String("Folder = +"))) {
                listing.directoryNames.append(name);
                continue;
            }
            // The size is read from the line after the "Folder = -" line.  A
            // compressed single file (.gz) prints no folder line, so its size
            // reads as 0; nothing relies on the size of such an inner file.
            listing.fileNames.append(name);
            blockFile = name;
            QStringRef after;
            if (!nextLine(&after))
                after = QStringRef();
            listing.fileSizes.append(readSize(after));
            continue;
        }
        // A compressed stream without a stored name (.xz, .bz2): its block
        // starts with the size.
        if (inEntries && !blockHasPath && line.startsWith(sizeKey) && listing.fileNames.isEmpty()
            && listing.directoryNames.isEmpty() && !listing.unnamedStream) {
            listing.unnamedStream = true;
            listing.fileNames.append(unnamedStreamName(archivePath));
            listing.fileSizes.append(readSize(line));
            blockHasPath = true;
        }
    }
    // Only a single stream counts as unnamed; anything else listed with it
    // means the format names its entries after all.
    if (listing.unnamedStream && listing.fileNames.size() != 1)
        listing.unnamedStream = false;
    return listing;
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
