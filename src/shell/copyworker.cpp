// The worker thread that copies one file in chunks, each handed to the device
// as it is written.
#include "shell/copyworker.h"
#include "shell/automaticrun.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How far the data written may run ahead of the data known to be on the
// device: enough to keep the device busy, little enough that the progress
// shown is never far ahead of the stick.
const qint64 writeBehindBytes = 32 * 1024 * 1024;

// Hands a chunk just written to the device.  Writeback of each chunk is started
// at once, without waiting; only the data more than writeBehindBytes behind the
// end is waited for (and dropped from the page cache), so the device stays busy
// while the next chunks are read.  *settled is the end of the data known to be
// on the device.  The final fdatasync makes sure all of it is there.
bool flushChunk(int fd, qint64 offset, qint64 length, qint64 *settled)
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE) != 0)
        return fdatasync(fd) == 0;
    const qint64 behind = offset + length - writeBehindBytes;
    if (behind > *settled) {
        if (sync_file_range(fd, *settled, behind - *settled,
                            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
            != 0)
            return fdatasync(fd) == 0;
        posix_fadvise(fd, *settled, behind - *settled, POSIX_FADV_DONTNEED);
        *settled = behind;
    }
    return true;
#else
    Q_UNUSED(offset);
    Q_UNUSED(length);
    Q_UNUSED(settled);
    return fdatasync(fd) == 0;
#endif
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
    const int fd = ::open(QFile::encodeName(destinationPath).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 || !destination.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        errorText =
            QStringLiteral("cannot create %1: %2")
                .arg(destinationPath, fd < 0 ? QString::fromLocal8Bit(strerror(errno)) : destination.errorString());
        if (fd >= 0)
            ::close(fd);
        emit finished();
        return;
    }
    const qint64 total = source.size();
    posix_fadvise(source.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    qint64 copied = 0;
    qint64 settled = 0;
    bool ok = true;
    while (!source.atEnd()) {
        // The program is ending on a signal: nothing more is written.
        if (pendingEndSignal() != 0) {
            errorText = QStringLiteral("stopped writing %1: the program is ending").arg(destinationPath);
            ok = false;
            break;
        }
        const qint64 got = source.read(buffer.data(), chunkSize);
        if (got < 0) {
            errorText = QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString());
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (destination.write(buffer.constData(), got) != got || !destination.flush()) {
            errorText = QStringLiteral("cannot write %1: %2").arg(destinationPath, destination.errorString());
            ok = false;
            break;
        }
        if (!flushChunk(destination.handle(), copied, got, &settled)) {
            errorText = QStringLiteral("cannot write %1 to its device").arg(destinationPath);
            ok = false;
            break;
        }
        copied += got;
        emit datacopied64(copied, total);
    }
    if (ok && fdatasync(destination.handle()) != 0) {
        errorText = QStringLiteral("cannot write %1 to its device").arg(destinationPath);
        ok = false;
    }
    if (ok && copied != total) {
        errorText = QStringLiteral("%1 changed size while it was copied").arg(sourcePath);
        ok = false;
    }
    source.close();
    destination.close();
    completed = ok;
    emit finished();
}
