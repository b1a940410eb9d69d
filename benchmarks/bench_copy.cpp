// Copies a 1 GiB file with the program's copy (worker thread, progress, data
// on the device at the end) and with "cp" followed by "sync" into the same
// directory, in pairs of rounds whose order alternates, each from a cold page
// cache, and prints each side's best time and the median and range of the
// pairs' ratios.  A round in which either copy fails or differs from the
// source ends the benchmark without a figure.
//
//   bench_copy [--rounds R] [DIR] [MiB]   (default 3 pairs, the current directory, 1024 MiB)
//
// DIR is where the copies go (and the source, unless $KVL_BENCH_SOURCE_DIR
// names another directory): a mounted stick for the USB case.
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "shell/korvalinth.h"

namespace {

void dropCaches()
{
    ::sync();
    QFile f("/proc/sys/vm/drop_caches");
    if (f.open(QIODevice::WriteOnly))
        f.write("3\n");
}

bool sameFiles(const QString &a, const QString &b)
{
    return QFileInfo(a).size() == QFileInfo(b).size() && QProcess::execute("cmp", {"-s", a, b}) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    if (args.size() >= 2 && args.first() == "--rounds") {
        rounds = args.at(1).toInt();
        args = args.mid(2);
    }
    if (rounds < 1 || args.size() > 2 || (!args.isEmpty() && args.first().startsWith("-"))) {
        fprintf(stderr, "usage: bench_copy [--rounds R] [DIR] [MiB]\n");
        return 2;
    }
    const QString dir = !args.isEmpty() ? args.at(0) : QDir::currentPath();
    const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
    const QString sourceDir = qEnvironmentVariableIsEmpty("KVL_BENCH_SOURCE_DIR")
        ? dir
        : QString::fromLocal8Bit(qgetenv("KVL_BENCH_SOURCE_DIR"));
    const QString src = sourceDir + "/kvl-bench-source", a = dir + "/kvl-bench-cp", b = dir + "/kvl-bench-kvl";

    if (mib < 1 || !writeBenchSource(src, mib))
        return 2;

    std::vector<double> cpTimes, kvlTimes, ratios;
    QString failure;
    for (int round = 0; round < rounds && failure.isEmpty(); ++round) {
        QFile::remove(a);
        QFile::remove(b);
        double cpSeconds = 0, kvlSeconds = 0;
        bool cpOk = false, kvlOk = false;
        auto runCp = [&] {
            dropCaches();
            QElapsedTimer t;
            t.start();
            cpOk = QProcess::execute("cp", {src, a}) == 0;
            ::sync();
            cpSeconds = t.nsecsElapsed() / 1e9;
        };
        auto runKvl = [&] {
            dropCaches();
            korvalinth w;
            QElapsedTimer t;
            t.start();
            kvlOk = w.copyFileWithProgress(src, b);
            ::sync();
            kvlSeconds = t.nsecsElapsed() / 1e9;
        };
        if (round % 2 == 0) {
            runCp();
            runKvl();
        } else {
            runKvl();
            runCp();
        }
        printf("round %d (%s first): cp + sync %.2f s, copyFileWithProgress %.2f s, ratio %.2f\n", round + 1,
               round % 2 == 0 ? "cp" : "program", cpSeconds, kvlSeconds, kvlSeconds / cpSeconds);
        fflush(stdout);
        if (!cpOk || !sameFiles(src, a))
            failure = QStringLiteral("cp failed or its copy differs");
        else if (!kvlOk || !sameFiles(src, b))
            failure = QStringLiteral("copyFileWithProgress failed or its copy differs");
        cpTimes.push_back(cpSeconds);
        kvlTimes.push_back(kvlSeconds);
        ratios.push_back(kvlSeconds / cpSeconds);
    }

    QFile::remove(src);
    QFile::remove(a);
    QFile::remove(b);
    if (!failure.isEmpty()) {
        printf("no figure: %s\n", qPrintable(failure));
        return 1;
    }
    printf("file: %lld MiB from %s into %s\n", mib, qPrintable(sourceDir), qPrintable(dir));
    printf("cp + sync:            %.2f s (best of %d)\n", *std::min_element(cpTimes.begin(), cpTimes.end()), rounds);
    printf("copyFileWithProgress: %.2f s (best of %d)\n", *std::min_element(kvlTimes.begin(), kvlTimes.end()), rounds);
    printf("ratio: %.2f (median of %d pairs), range %.2f-%.2f\n", medianOf(ratios), rounds,
           *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
