// Copies a 1 GiB file with the program's copy (worker thread, progress, data
// on the device at the end) and with "cp" followed by "sync" on the same disk,
// and prints the ratio of the two times.
//
//   bench_copy [DIR] [MiB]      (default: the current directory, 1024 MiB)
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

#include "shell/korvalinth.h"

static void dropCaches()
{
    ::sync();
    QFile f("/proc/sys/vm/drop_caches");
    if (f.open(QIODevice::WriteOnly))
        f.write("3\n");
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const qint64 mib = argc > 2 ? atoll(argv[2]) : 1024;
    const QString src = dir + "/kvl-bench-source", a = dir + "/kvl-bench-cp", b = dir + "/kvl-bench-kvl";

    if (!writeBenchSource(src, mib))
        return 1;

    dropCaches();
    QElapsedTimer t;
    t.start();
    QProcess::execute("cp", {src, a});
    QProcess::execute("sync", {});
    const double cpSeconds = t.elapsed() / 1000.0;

    dropCaches();
    korvalinth w;
    t.restart();
    const bool ok = w.copyFileWithProgress(src, b);
    const double kvlSeconds = t.elapsed() / 1000.0;

    QFile::remove(src);
    QFile::remove(a);
    QFile::remove(b);
    printf("file: %lld MiB in %s\n", mib, qPrintable(dir));
    printf("cp + sync:            %.2f s\n", cpSeconds);
    printf("copyFileWithProgress: %.2f s%s\n", kvlSeconds, ok ? "" : " (FAILED)");
    printf("ratio: %.2f\n", kvlSeconds / cpSeconds);
    return ok ? 0 : 1;
}
