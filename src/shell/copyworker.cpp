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

// Writes a chunk and hands it to the device.  Writeback of each chunk is started
// at once and the chunk before it is waited for, so the disk stays busy while the
// next chunk is read; the final fdatasync makes sure all of it is on the device.
bool flushChunk(int fd, qint64 offset, qint64 length, qint64 previousOffset, qint64 previousLength)
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE) != 0)
        return fdatasync(fd) == 0;
    if (previousLength > 0) {
        sync_file_range(fd, previousOffset, previousLength,
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        posix_fadvise(fd, previousOffset, previousLength, POSIX_FADV_DONTNEED);
    }
    return true;
#else
    Q_UNUSED(offset);
    Q_UNUSED(length);
    Q_UNUSED(previousOffset);
    Q_UNUSED(previousLength);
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
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    qint64 copied = 0;
    qint64 previousOffset = 0, previousLength = 0;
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
        if (!flushChunk(destination.handle(), copied, got, previousOffset, previousLength)) {
            errorText = QStringLiteral("cannot write %1 to its device").arg(destinationPath);
            ok = false;
            break;
        }
        previousOffset = copied;
        previousLength = got;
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
