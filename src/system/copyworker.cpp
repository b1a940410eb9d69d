// The worker thread that copies one file in chunks, each handed to the device
// as it is written.
#include "system/copyworker.h"
#include "system/processend.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How far the data written may run ahead of the data known to be on the
// device: enough to keep the device busy, little enough that the progress
// shown is never far ahead of the stick.  Writeback is started and waited for
// in steps of writeBackStep, so the device gets large requests.
const qint64 writeBehindBytes = 64 * 1024 * 1024;
const qint64 writeBackStep = 8 * 1024 * 1024;

// How much of the destination has been handed to the device.
struct WriteBehind
{
    qint64 started = 0;  // writeback started up to here
    qint64 settled = 0;  // on the device (and out of the page cache) up to here
};

// Hands the data written up to end to the device.  Writeback is started
// without waiting; only the data more than writeBehindBytes behind the end is
// waited for, so the device stays busy while the next chunks are read.  The
// final fdatasync makes sure all of it is there.
bool flushWritten(int fd, qint64 end, WriteBehind *w)
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (end - w->started >= writeBackStep) {
        if (sync_file_range(fd, w->started, end - w->started, SYNC_FILE_RANGE_WRITE) != 0)
            return fdatasync(fd) == 0;
        w->started = end;
    }
    const qint64 behind = w->started - writeBehindBytes;
    if (behind - w->settled >= writeBackStep) {
        if (sync_file_range(fd, w->settled, behind - w->settled,
                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
            != 0)
            return fdatasync(fd) == 0;
        posix_fadvise(fd, w->settled, behind - w->settled, POSIX_FADV_DONTNEED);
        w->settled = behind;
    }
    return true;
#else
    Q_UNUSED(end);
    Q_UNUSED(w);
    return fdatasync(fd) == 0;
#endif
}

// Opens path for writing, truncated, never through a link at path; errorText
// says why it could not be opened.
bool openDestination(const QString &path, QFile *destination, QString *errorText)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 && destination->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    *errorText = QStringLiteral("cannot create %1: %2")
                     .arg(path, fd < 0 ? QString::fromLocal8Bit(strerror(errno)) : destination->errorString());
    if (fd >= 0)
        ::close(fd);
    return false;
}

// Copies source to destination in chunks of chunkSize, each handed to the
// device as it is written, and calls progress(copied, total) after each one.
// Returns what went wrong, or "" when every byte of source is on the device.
template <typename Progress>
QString copyToDevice(QFile &source, const QString &sourcePath, QFile &destination, const QString &destinationPath,
                     qint64 chunkSize, Progress progress)
{
    const qint64 total = source.size();
    posix_fadvise(source.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    qint64 copied = 0;
    WriteBehind writeBehind;
    while (!source.atEnd()) {
        // The program is ending on a signal: nothing more is written.
        if (pendingEndSignal() != 0)
            return QStringLiteral("stopped writing %1: the program is ending").arg(destinationPath);
        const qint64 got = source.read(buffer.data(), chunkSize);
        if (got < 0)
            return QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString());
        if (got == 0)
            break;
        if (destination.write(buffer.constData(), got) != got || !destination.flush())
            return QStringLiteral("cannot write %1: %2").arg(destinationPath, destination.errorString());
        if (!flushWritten(destination.handle(), copied + got, &writeBehind))
            return QStringLiteral("cannot write %1 to its device").arg(destinationPath);
        copied += got;
        progress(copied, total);
    }
    if (fdatasync(destination.handle()) != 0)
        return QStringLiteral("cannot write %1 to its device").arg(destinationPath);
    if (copied != total)
        return QStringLiteral("%1 changed size while it was copied").arg(sourcePath);
    return QString();
}

}  // namespace

void FileCopyThread::run()
{
    completed = false;
    errorText.clear();
    QFile source(sourcePath);
    QFile destination(destinationPath);
    if (!source.open(QIODevice::ReadOnly)) {
        errorText = QStringLiteral("cannot open %1: %2").arg(sourcePath, source.errorString());
        emit finished();
        return;
    }
    // A link at the destination is never written through.
    if (!openDestination(destinationPath, &destination, &errorText)) {
        emit finished();
        return;
    }
    errorText = copyToDevice(source, sourcePath, destination, destinationPath, chunkSize,
                             [this](qint64 copied, qint64 total) { emit datacopied64(copied, total); });
    source.close();
    destination.close();
    completed = errorText.isEmpty();
    emit finished();
}
