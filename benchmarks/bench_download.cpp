// Downloads a 1 GiB file from a local HTTP server with fetchFileFromUrl and
// with the curl command line into the same directory (each followed by
// "sync"), in pairs of rounds whose order alternates, and prints each side's
// best time and the median and range of the pairs' ratios.  A round in which
// either side fails (no connection, an exit status, a file of another size)
// ends the benchmark without a figure.
//
//   bench_download [--rounds R] [--road usb|hd] [DIR] [MiB]
//                  (default 3 pairs, the USB road, the current directory, 1024 MiB)
//
// The USB road is the program's for a file placed on a USB drive (a kernel,
// an initrd, a floppy image): DIR (a mounted stick) is the target root and the
// file is received in place beneath it; the hard-disk road writes into DIR
// directly.  curl always writes
// into DIR.  The server is a thread of this program on 127.0.0.1 that answers
// every GET with the whole file through sendfile(), so that it is never the
// slower side; the loopback interface must be up.
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "shell/korvalinth.h"

namespace {

int listenOnLoopback(int *port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(s, 8) != 0)
        return -1;
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
    *port = ntohs(a.sin_port);
    return s;
}

void serveFile(int listener, const QByteArray &path)
{
    for (;;) {
        const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            return;
        char buffer[8192];
        QByteArray request;
        while (!request.contains("\r\n\r\n")) {
            const ssize_t n = ::read(c, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, int(n));
        }
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat st = {};
        ::fstat(fd, &st);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
            + QByteArray::number(qint64(st.st_size)) + "\r\nConnection: close\r\n\r\n";
        off_t offset = ::write(c, head.constData(), size_t(head.size())) == head.size() ? 0 : st.st_size;
        while (offset < st.st_size)
            if (::sendfile(c, fd, &offset, size_t(st.st_size - offset)) <= 0)
                break;
        ::close(fd);
        ::shutdown(c, SHUT_WR);
        while (::read(c, buffer, sizeof buffer) > 0) {
        }
        ::close(c);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    bool usbRoad = true;
    bool usage = false;
    while (!args.isEmpty() && args.first().startsWith("-")) {
        if (args.first() == "--rounds" && args.size() > 1)
            rounds = args.at(1).toInt();
        else if (args.first() == "--road" && args.size() > 1 && (args.at(1) == "usb" || args.at(1) == "hd"))
            usbRoad = args.at(1) == "usb";
        else
            usage = true;
        args = args.mid(2);
    }
    if (usage || rounds < 1 || args.size() > 2) {
        fprintf(stderr, "usage: bench_download [--rounds R] [--road usb|hd] [DIR] [MiB]\n");
        return 2;
    }
    const QString dir = !args.isEmpty() ? args.at(0) : QDir::currentPath();
    const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
    const QString src = dir + "/kvl-bench-served", a = dir + "/kvl-bench-curl", b = dir + "/kvl-bench-kvl";

    if (mib < 1 || !writeBenchSource(src, mib))
        return 2;
    ::sync();

    int port = 0;
    const int listener = listenOnLoopback(&port);
    if (listener < 0) {
        QFile::remove(src);
        printf("no figure: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::thread server(serveFile, listener, QFile::encodeName(src));
    server.detach();
    const QString url = QStringLiteral("http://127.0.0.1:%1/kvl-bench-served").arg(port);

    QTemporaryDir temporary;
    korvalinth w;
    w.targetKind = usbRoad ? w.tr("USB Drive") : w.tr("Hard Disk");
    w.tempDirPath = (usbRoad ? temporary.path() : dir) + "/";
    if (usbRoad)
        w.targetRootDir = dir + "/";
    std::vector<double> curlTimes, kvlTimes, ratios;
    QString failure;
    for (int round = 0; round < rounds && failure.isEmpty(); ++round) {
        QFile::remove(a);
        QFile::remove(b);
        ::sync();
        double curlSeconds = 0, kvlSeconds = 0;
        int curlStatus = -1;
        auto runCurl = [&] {
            QElapsedTimer t;
            t.start();
            curlStatus = QProcess::execute("curl", {"-s", "-f", "-o", a, url});
            ::sync();
            curlSeconds = t.nsecsElapsed() / 1e9;
        };
        auto runKvl = [&] {
            w.downloadFailureSeen = false;
            QElapsedTimer t;
            t.start();
            w.fetchFileFromUrl(url, b, 524288);
            ::sync();
            kvlSeconds = t.nsecsElapsed() / 1e9;
        };
        if (round % 2 == 0) {
            runCurl();
            runKvl();
        } else {
            runKvl();
            runCurl();
        }
        printf("round %d (%s first): curl -o + sync %.2f s, fetchFileFromUrl + sync %.2f s, ratio %.2f\n", round + 1,
               round % 2 == 0 ? "curl" : "program", curlSeconds, kvlSeconds, kvlSeconds / curlSeconds);
        fflush(stdout);
        if (curlStatus != 0 || QFileInfo(a).size() != mib * 1048576)
            failure = QStringLiteral("curl failed (exit status %1, %2 bytes)").arg(curlStatus).arg(QFileInfo(a).size());
        else if (w.downloadFailureSeen || QFileInfo(b).size() != mib * 1048576)
            failure = QStringLiteral("fetchFileFromUrl failed (%1 bytes)").arg(QFileInfo(b).size());
        curlTimes.push_back(curlSeconds);
        kvlTimes.push_back(kvlSeconds);
        ratios.push_back(kvlSeconds / curlSeconds);
    }

    QFile::remove(src);
    QFile::remove(a);
    QFile::remove(b);
    if (!failure.isEmpty()) {
        printf("no figure: %s\n", qPrintable(failure));
        return 1;
    }
    printf("file: %lld MiB from %s into %s (%s)\n", mib, qPrintable(url), qPrintable(dir),
           usbRoad ? "USB road: in place beneath the target root" : "hard-disk road");
    printf("curl -o + sync:           %.2f s (best of %d)\n", *std::min_element(curlTimes.begin(), curlTimes.end()),
           rounds);
    printf("fetchFileFromUrl + sync:  %.2f s (best of %d)\n", *std::min_element(kvlTimes.begin(), kvlTimes.end()),
           rounds);
    printf("ratio: %.2f (median of %d pairs), range %.2f-%.2f\n", medianOf(ratios), rounds,
           *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
