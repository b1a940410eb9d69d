// Downloads a 1 GiB file from a local HTTP server with fetchFileFromUrl and
// with the curl command line into the same directory (each followed by
// "sync"), three times each in turn, and prints the ratio of the best times.
//
//   bench_download [DIR] [MiB]      (default: the current directory, 1024 MiB)
//
// The server is a thread of this program on 127.0.0.1 that answers every GET
// with the whole file through sendfile(), so that it is never the slower side.
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const qint64 mib = argc > 2 ? atoll(argv[2]) : 1024;
    const QString src = dir + "/kvl-bench-served", a = dir + "/kvl-bench-curl", b = dir + "/kvl-bench-kvl";

    if (!writeBenchSource(src, mib))
        return 1;
    ::sync();

    int port = 0;
    const int listener = listenOnLoopback(&port);
    if (listener < 0) {
        fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::thread server(serveFile, listener, QFile::encodeName(src));
    server.detach();
    const QString url = QStringLiteral("http://127.0.0.1:%1/kvl-bench-served").arg(port);

    korvalinth w;
    w.targetKind = w.tr("Hard Disk");
    w.tempDirPath = dir + "/";
    double curlBest = 1e9, kvlBest = 1e9;
    bool ok = true;
    QElapsedTimer t;
    for (int round = 0; round < 3; ++round) {
        QFile::remove(a);
        QFile::remove(b);
        ::sync();
        t.start();
        const int rc = QProcess::execute("curl", {"-s", "-f", "-o", a, url});
        ::sync();
        curlBest = std::min(curlBest, t.elapsed() / 1000.0);
        ok = ok && rc == 0 && QFileInfo(a).size() == mib * 1048576;

        ::sync();
        t.restart();
        w.fetchFileFromUrl(url, b, 524288);
        ::sync();
        kvlBest = std::min(kvlBest, t.elapsed() / 1000.0);
        ok = ok && !w.downloadFailureSeen && QFileInfo(b).size() == mib * 1048576;
    }

    QFile::remove(src);
    QFile::remove(a);
    QFile::remove(b);
    printf("file: %lld MiB from %s into %s\n", mib, qPrintable(url), qPrintable(dir));
    printf("curl -o + sync:           %.2f s (best of 3)\n", curlBest);
    printf("fetchFileFromUrl + sync:  %.2f s (best of 3)%s\n", kvlBest, ok ? "" : " (FAILED)");
    printf("ratio: %.2f\n", kvlBest / curlBest);
    return ok ? 0 : 1;
}
