// The window's file work: removing, storing and rewriting files, resources,
// and the out-of-space and overwrite questions.
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "system/copyworker.h"
#include "system/processend.h"

#include "shell/runend.h"
#include "system/beneath.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegExp>
#include <QTextCodec>

#include <sys/statvfs.h>
#include <unistd.h>

// ---- window helpers --------------------------------------------------------

namespace {

// A file of the program's own temporary directory, which no disk needs to see.
bool liesInTempDir(const QString &path, const QString &tempDir)
{
    return !tempDir.isEmpty() && path.startsWith(tempDir) && !path.contains(QLatin1String("/../"));
}

}  // namespace

void korvalinth::removeFile(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    removePathNoFollow(path);
    if (!liesInTempDir(path, tempDirPath))
        ::sync();
}

void korvalinth::removeOpenFile(QFile &file)
{
    QFileInfo info(file.fileName());
    if (!info.exists() && !info.isSymLink())
        return;
    file.close();
    removePathNoFollow(file.fileName());
    if (!liesInTempDir(file.fileName(), tempDirPath))
        ::sync();
}

bool korvalinth::storeTextFile(const QString &text, const QString &path)
{
    QFile existing(path);
    removeOpenFile(existing);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    const bool ok = out.write(bytes) == bytes.size();
    out.close();
    return ok && out.error() == QFile::NoError;
}

bool korvalinth::rewriteFileLines(const QString &path, const QRegExp &pattern, const QString &replacement)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = in.readAll();
    if (in.error() != QFile::NoError)
        return false;
    in.close();

    QList<QByteArray> lines = original.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QByteArray result;
    result.reserve(original.size() + 64);
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Decode as UTF-8 where the line is valid UTF-8, else byte by byte, so a
        // line that the pattern leaves alone is written back byte for byte.
        QTextCodec::ConverterState state;
        QString text = utf8->toUnicode(line.constData(), line.size(), &state);
        const bool isUtf8 = state.invalidChars == 0;
        if (!isUtf8)
            text = QString::fromLatin1(line);
        const QString changed = QString(text).replace(pattern, replacement);
        if (changed == text)
            result += line;
        else
            result += isUtf8 ? changed.toUtf8() : changed.toLatin1();
        result += '\n';
    }

    return replaceFileContents(path, result);
}

bool korvalinth::confirmOverwrite(const QString &path)
{
    // The file goes only to make room for the new one placed at once, which
    // reaches the disk with everything else at the end: no sync here, where
    // every file of an image may pass.
    auto removeFile = [](const QString &p) { removePathNoFollow(p); };
    if (overwriteWithoutAsking) {
        removeFile(path);
        return true;
    }
    QMessageBox box(
        QMessageBox::Warning, tr("%1 exists, overwrite?").arg(path),
        tr("The file %1 already exists. Press 'Yes to All' to overwrite it and not be prompted again, 'Yes' to overwrite files on an individual basis, and 'No' to retain your existing version. If in doubt, press 'Yes to All'.")
            .arg(path),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) {
        removeFile(path);
        return true;
    }
    if (answer == QMessageBox::YesToAll) {
        removeFile(path);
        overwriteWithoutAsking = true;
        return true;
    }
    return false;
}

bool korvalinth::extractResourceFile(const QString &resourceName, const QString &destination)
{
    QFile resource(QStringLiteral(":/%1").arg(resourceName));
    if (!resource.exists())
        return false;
    QFileInfo info(destination);
    if ((info.exists() || info.isSymLink()) && !confirmOverwrite(destination))
        return false;
    removePathNoFollow(destination);
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = resource.readAll();
    const bool ok = out.write(data) == data.size() && out.flush();
    out.close();
    resource.close();
    return ok && out.error() == QFile::NoError;
}

QStringList korvalinth::makeDirectories(const QString &baseDir, const QStringList &names)
{
    // Each one level below the base, reached through no link.
    QStringList created;
    for (const QString &name : names) {
        if (makeDirectoryBeneath(baseDir, name))
            created.append(name);
    }
    return created;
}

void korvalinth::askToAbortIfOutOfSpace(const QString &dir)
{
    if (outOfSpaceIgnored)
        return;
    struct statvfs st;
    if (statvfs(QFile::encodeName(dir + QStringLiteral("/.")).constData(), &st) != 0)
        return;
    // Out of space: nothing left for ordinary users, or less than 64 KiB.
    const unsigned long long available = (unsigned long long)st.f_bavail * st.f_frsize;
    if (st.f_bavail == 0 || available < 65536ULL)
        askAbortOnOutOfSpace(dir);
}

bool korvalinth::askAbortOnOutOfSpace(const QString &dir)
{
    const QString title = tr("%1 is out of space, abort installation?").arg(dir);
    const QString text =
        tr("The directory %1 is out of space. Press 'Yes' to abort installation, 'No' to ignore this error and attempt to continue installation, and 'No to All' to ignore all out-of-space errors.")
            .arg(dir);
    if (automaticRun) {
        installationAbandoned = true;
        const QString unplaced = unplacedImageFilesText();
        failAutomaticRun(title, unplaced.isEmpty() ? text : text + QLatin1Char('\n') + unplaced);
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) {
        // Abandon the installation at once: nothing after this may write to
        // the target, so the program ends here.
        installationAbandoned = true;
        endProcess(0);
    }
    if (answer == QMessageBox::NoToAll)
        outOfSpaceIgnored = true;
    return true;
}

bool korvalinth::renameReplacing(const QString &oldPath, const QString &newPath)
{
    removeFile(newPath);
    const bool ok = QFile::rename(oldPath, newPath);
    ::sync();
    return ok;
}

QString korvalinth::extractResourceToTempFile(const QString &resourceName, const QString &extension)
{
    const QString path = randomFileName(tempDirPath, extension);
    extractResourceFile(resourceName, path);
    return path;
}

bool korvalinth::moveFileReplacing(QFile &source, QFile &destination)
{
    removeOpenFile(destination);
    const bool ok = source.rename(destination.fileName());
    ::sync();
    return ok;
}

bool korvalinth::copyFileWithProgress(const QString &source, const QString &destination)
{
    progressPage.showTransfer(tr("Copying file, please wait..."),
                              tr("<b>Source:</b> <a href=\"%1\">%1</a>").arg(source),
                              tr("<b>Destination:</b> %1").arg(destination), tr("<b>Copied:</b> 0 bytes"));

    QEventLoop loop;
    FileCopyThread worker;
    worker.sourcePath = source;
    worker.destinationPath = destination;
    connect(&worker, &FileCopyThread::datacopied64, this, &korvalinth::cpprogressupdate64);
    connect(&worker, &FileCopyThread::finished, &loop, &QEventLoop::quit);
    worker.start(QThread::InheritPriority);
    loop.exec();
    worker.wait();
    // A worker stopped by a signal: the program ends as the signal asks.
    endOnPendingSignal();
    // Progress signals still queued when the loop ended early are delivered now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    progressPage.clearTransfer();
    return worker.completed;
}
