// Unpacking speed: an ISO with 2,000 files and 1 GiB, unpacked onto a target
// directory by the program's unpacking driver, against one plain "7z x" of
// the same image onto the same disk.  Both times include a final "sync", so
// that they measure what reaches the disk.  Prints the best of three rounds
// and the ratio.
//
//   bench_unpack [WORKDIR]     (default /var/tmp/kvl-bench-unpack)
//
// The image is made once with xorriso and kept in WORKDIR for later runs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

#include "shell/korvalinth.h"

namespace {

const int fileCount = 2000;
const qint64 totalBytes = qint64(1) << 30;

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeImage(const QString &work, const QString &iso)
{
    const QString tree = work + "/tree";
    QDir(tree).removeRecursively();
    const qint64 each = totalBytes / fileCount;
    QByteArray data(int(each), '\0');
    quint32 x = 12345;
    for (int f = 0; f < fileCount; ++f) {
        const QString dir = QString("%1/d%2").arg(tree).arg(f / 50, 2, 10, QChar('0'));
        QDir().mkpath(dir);
        for (int i = 0; i < data.size(); i += 4) {
            x = x * 1664525u + 1013904223u;
            memcpy(data.data() + i, &x, 4);
        }
        QFile out(QString("%1/file%2.bin").arg(dir).arg(f, 4, 10, QChar('0')));
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            return false;
    }
    const bool ok = run("xorriso", {"-as", "mkisofs", "-quiet", "-R", "-J", "-o", iso, tree});
    QDir(tree).removeRecursively();
    return ok;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("/var/tmp/kvl-bench-unpack");
    const QString sevenZip = QStandardPaths::findExecutable("7z");
    if (sevenZip.isEmpty() || QStandardPaths::findExecutable("xorriso").isEmpty()) {
        std::fprintf(stderr, "bench_unpack: needs 7z and xorriso\n");
        return 2;
    }
    QDir().mkpath(work);
    const QString iso = work + "/bench.iso";
    if (!QFile::exists(iso)) {
        std::printf("making %s (%d files, %lld bytes)...\n", qPrintable(iso), fileCount, totalBytes);
        std::fflush(stdout);
        if (!makeImage(work, iso)) {
            std::fprintf(stderr, "bench_unpack: could not make the image\n");
            return 2;
        }
    }
    // Read the image once, so that both runs find it in the page cache.
    run("cat", {iso});

    const QString plainTarget = work + "/target-7z";
    const QString kvlTarget = work + "/target-kvl";
    double best7z = 1e9, bestKvl = 1e9;
    for (int round = 0; round < 3; ++round) {
        QDir(plainTarget).removeRecursively();
        QDir(kvlTarget).removeRecursively();
        run("sync", {});
        QDir().mkpath(plainTarget);
        QElapsedTimer t;
        t.start();
        if (!run(sevenZip, {"x", "-bd", "-y", "-o" + plainTarget, "--", iso})) {
            std::fprintf(stderr, "bench_unpack: 7z x failed\n");
            return 2;
        }
        run("sync", {});
        const double plainTime = seconds(t);
        best7z = qMin(best7z, plainTime);

        run("sync", {});
        QDir().mkpath(kvlTarget);
        korvalinth w;
        w.sevenZipPath = sevenZip;
        w.targetKind = korvalinth::tr("USB Drive");
        w.targetRootDir = kvlTarget + "/";
        w.bootFilesDir = kvlTarget + "/";
        w.tempDirPath = work + "/";
        w.overwriteWithoutAsking = true;
        t.restart();
        w.unpackImage(iso);
        run("sync", {});
        const double kvlTime = seconds(t);
        bestKvl = qMin(bestKvl, kvlTime);

        QFile record(kvlTarget + "/kvlfilel.txt");
        record.open(QIODevice::ReadOnly);
        const int recorded = record.readAll().count('\n');
        std::printf("round %d: 7z x %.2f s, unpackImage %.2f s (%d files recorded)\n", round + 1, plainTime, kvlTime,
                    recorded);
        std::fflush(stdout);
        if (recorded != fileCount) {
            std::fprintf(stderr, "bench_unpack: expected %d extracted files\n", fileCount);
            return 1;
        }
    }
    QDir(plainTarget).removeRecursively();
    QDir(kvlTarget).removeRecursively();
    std::printf("best: 7z x %.2f s, unpackImage %.2f s, ratio %.2f (at most 1.30 wanted)\n", best7z, bestKvl,
                bestKvl / best7z);
    return bestKvl / best7z <= 1.3 ? 0 : 1;
}
