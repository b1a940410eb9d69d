// Unpacking speed: an ISO shaped like a live system's (1 GiB, 2,000 files in
// some 250 directories, isolinux and GRUB menus, a large squashfs) unpacked
// onto a target directory by the program's unpacking for a USB drive,
// against one plain "7z x" of the same image into a directory beside it.
// Both times end with a "sync", so they measure what reaches the disk.  The
// rounds run in pairs whose order alternates; printed are each side's best
// time and the median and range of the pairs' ratios.  A round that fails (an
// exit status, a file of the image missing or of another size on the
// program's side) ends the benchmark without a figure.
//
//   bench_unpack [--files N] [--mib M] [--rounds R] [--hard-disk] [WORKDIR]
//                (default 2000 files, 1024 MiB, 3 pairs, /var/tmp/kvl-bench-unpack)
//
// --hard-disk unpacks as for a hard-disk installation instead: the removal
// records hold identity lines and each reaches the disk before its files are
// placed, every file is staged and renamed into place without replacing
// anything, and the image's "boot/grub" entries are left out (also from the
// comparison).  Give a WORKDIR on the root file system for that case.
//
// The image is made once by benchmarks/make-stick-image and xorriso and kept
// in WORKDIR for later runs.  Give a WORKDIR on the disk to measure (a mounted
// stick for the USB case).  This is the unpacking alone: start-up, the menus
// and the boot loader are in bench_stick, which runs the whole program in the
// test machine.
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "shell/korvalinth.h"

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeImage(const QString &work, const QString &iso, int files, int mib)
{
    const QString tree = work + "/tree";
    QDir(tree).removeRecursively();
    const QString maker = QStringLiteral(KVL_BENCHMARKS_DIR "/make-stick-image");
    bool ok =
        run(QStringLiteral("/usr/bin/python3"), {maker, tree, QString::number(mib), QString::number(files), "-", "-"});
    ok = ok
        && run("xorriso",
               {"-as", "mkisofs", "-quiet", "-o", iso + ".part", "-V", "KVLBENCH", "-J", "-joliet-long", "-R", "-b",
                "isolinux/isolinux.bin", "-c", "isolinux/boot.cat", "-no-emul-boot", "-boot-load-size", "4",
                "-boot-info-table", tree});
    QDir(tree).removeRecursively();
    return ok && QFile::rename(iso + ".part", iso);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// Empty when every file below plain is below mine too, with the same size;
// else the first that is not.  *count: the number of files below plain.
// 7-Zip's El Torito pseudo-entries ([BOOT]/...) are no files of the image.
QString firstMissing(const QString &plain, const QString &mine, bool withoutBootGrub, int *count)
{
    *count = 0;
    QString missing;
    QDirIterator it(plain, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = it.next().mid(plain.size());
        if (rel.startsWith(QLatin1String("/[BOOT]/")))
            continue;
        ++*count;
        if (withoutBootGrub && rel.contains(QLatin1String("boot/grub")))
            continue;
        const QFileInfo there(mine + rel);
        if (missing.isEmpty() && (!there.isFile() || there.size() != it.fileInfo().size()))
            missing = rel;
    }
    return missing;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A hard-disk run notes its installation in the system's settings: here
    // in a directory of the benchmark's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QDir::tempPath() + "/kvl-bench-settings");
    int files = 2000, mib = 1024, rounds = 3;
    bool hardDisk = false;
    QString work = QStringLiteral("/var/tmp/kvl-bench-unpack");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if ((a == "--files" || a == "--mib" || a == "--rounds") && i + 1 < args.size()) {
            const int v = args.at(++i).toInt();
            (a == "--files" ? files : a == "--mib" ? mib : rounds) = v;
        } else if (a == "--hard-disk") {
            hardDisk = true;
        } else if (!a.startsWith("-")) {
            work = a;
        } else {
            std::fprintf(stderr, "usage: bench_unpack [--files N] [--mib M] [--rounds R] [--hard-disk] [WORKDIR]\n");
            return 2;
        }
    }
    if (files < 100 || mib < 64 || rounds < 1) {
        std::fprintf(stderr, "bench_unpack: wants at least 100 files, 64 MiB and one round\n");
        return 2;
    }
    const QString sevenZip = QStandardPaths::findExecutable("7z");
    if (sevenZip.isEmpty() || QStandardPaths::findExecutable("xorriso").isEmpty()) {
        std::fprintf(stderr, "bench_unpack: needs 7z and xorriso\n");
        return 2;
    }
    QDir().mkpath(work);
    work = QFileInfo(work).absoluteFilePath();
    const QString iso = QStringLiteral("%1/bench-%2m-%3.iso").arg(work).arg(mib).arg(files);
    if (!QFile::exists(iso)) {
        std::printf("making %s (%d files, %d MiB)...\n", qPrintable(iso), files, mib);
        std::fflush(stdout);
        if (!makeImage(work, iso, files, mib)) {
            std::fprintf(stderr, "bench_unpack: could not make the image\n");
            return 2;
        }
    }
    // Read the image once, so that both sides find it in the page cache.
    run("cat", {iso});

    const QString plainTarget = work + "/target-7z";
    const QString kvlTarget = work + "/target-kvl";
    auto cleanTargets = [&] {
        QDir(plainTarget).removeRecursively();
        QDir(kvlTarget).removeRecursively();
        ::sync();
    };
    auto runPlain = [&](double *time) {
        QDir().mkpath(plainTarget);
        QElapsedTimer t;
        t.start();
        const bool ok = run(sevenZip, {"x", "-bd", "-y", "-o" + plainTarget, "--", iso});
        ::sync();
        *time = seconds(t);
        return ok;
    };
    auto runKvl = [&](double *time) {
        QDir().mkpath(kvlTarget);
        korvalinth w;
        w.sevenZipPath = sevenZip;
        w.targetKind = hardDisk ? korvalinth::tr("Hard Disk") : korvalinth::tr("USB Drive");
        w.targetRootDir = kvlTarget + "/";
        w.bootFilesDir = kvlTarget + (hardDisk ? "/boot/" : "/");
        w.tempDirPath = work + "/";
        w.overwriteWithoutAsking = true;
        QElapsedTimer t;
        t.start();
        if (hardDisk) {
            QDir().mkpath(w.bootFilesDir);
            w.beginHardDiskRecords();
        }
        w.unpackImage(iso);
        ::sync();
        *time = seconds(t);
    };

    std::vector<double> plainTimes, kvlTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        cleanTargets();
        double plainTime = 0, kvlTime = 0;
        bool plainOk = true;
        if (round % 2 == 0) {
            plainOk = runPlain(&plainTime);
            ::sync();
            runKvl(&kvlTime);
        } else {
            runKvl(&kvlTime);
            ::sync();
            plainOk = runPlain(&plainTime);
        }
        int count = 0;
        const QString missing = plainOk ? firstMissing(plainTarget, kvlTarget, hardDisk, &count) : QString();
        std::printf("round %d (%s first): 7z x %.2f s, unpackImage %.2f s, ratio %.2f\n", round + 1,
                    round % 2 == 0 ? "7z" : "program", plainTime, kvlTime, kvlTime / plainTime);
        std::fflush(stdout);
        if (!plainOk || !missing.isEmpty() || count < files) {
            std::printf("no figure: %s\n",
                        !plainOk ? "7z x failed"
                            : !missing.isEmpty()
                            ? qPrintable(QStringLiteral("the program did not place %1").arg(missing))
                            : qPrintable(QStringLiteral("7z x placed %1 files of %2").arg(count).arg(files)));
            cleanTargets();
            return 1;
        }
        plainTimes.push_back(plainTime);
        kvlTimes.push_back(kvlTime);
        ratios.push_back(kvlTime / plainTime);
    }
    cleanTargets();
    std::printf("%d files, %d MiB in %s: best 7z x %.2f s, best unpackImage %.2f s; ratio (median of %d pairs) "
                "%.2f, range %.2f-%.2f\n",
                files, mib, qPrintable(work), *std::min_element(plainTimes.begin(), plainTimes.end()),
                *std::min_element(kvlTimes.begin(), kvlTimes.end()), rounds, medianOf(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
