// The download tests' servers: the scripted HTTP/HTTPS server and the FTP
// server, started on 127.0.0.1 with a free port and stopped by their PID.
#ifndef KVL_LOCALSERVERS_H
#define KVL_LOCALSERVERS_H

#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

// Debian's Python, which sees python3-pyftpdlib.
inline QString debianPython()
{
    return QStringLiteral("/usr/bin/python3");
}

struct LocalServer
{
    QProcess process;
    int port = 0;
    QString log;  // the HTTP server's record of the requests

    // Starts the script and waits for its "PORT <n>" line.
    bool start(const QString &script, const QStringList &args)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(debianPython(), QStringList{QStringLiteral(KVL_SOURCE_DIR "/tests/fetch/") + script} + args);
        if (!process.waitForStarted(30000))
            return false;
        QElapsedTimer t;
        t.start();
        QByteArray out;
        while (!out.contains('\n') && t.elapsed() < 60000) {
            process.waitForReadyRead(1000);
            out += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning)
                return false;
        }
        if (!out.startsWith("PORT "))
            return false;
        port = out.mid(5, out.indexOf('\n') - 5).toInt();
        return port > 0;
    }

    ~LocalServer()
    {
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished(10000);
        }
    }

    // The requests received so far, each as it arrived.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> list;
        const QByteArray all = readFile(log);
        int at = 0;
        while ((at = all.indexOf("=== ", at)) >= 0) {
            const int start = all.indexOf('\n', at) + 1;
            const int end = all.indexOf("\r\n\r\n", start);
            if (start <= 0 || end < 0)
                break;
            list << all.mid(start, end + 4 - start);
            at = end + 4;
        }
        return list;
    }
};

// The HTTP server on a document directory; with a certificate and key it
// speaks TLS.
inline bool startHttpServer(LocalServer &server, const QString &docroot, const QString &logFile,
                            const QString &cert = QString(), const QString &key = QString())
{
    server.log = logFile;
    QStringList args;
    if (!cert.isEmpty())
        args << QStringLiteral("--tls") << cert << key;
    args << docroot << logFile;
    return server.start(QStringLiteral("httpserver.py"), args);
}

// A self-signed certificate for 127.0.0.1 (the test's own CA) and its key,
// written as dir/cert.pem and dir/key.pem; "" when openssl failed.
inline QString makeTestCertificate(const QString &dir)
{
    const QString cert = dir + QStringLiteral("/cert.pem");
    QProcess ssl;
    ssl.start(QStringLiteral("openssl"),
              {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
               "subjectAltName=IP:127.0.0.1", "-keyout", dir + QStringLiteral("/key.pem"), "-out", cert});
    return ssl.waitForFinished(60000) && ssl.exitStatus() == QProcess::NormalExit && ssl.exitCode() == 0 ? cert
                                                                                                         : QString();
}

// A file compressed by gzip -9; empty when gzip failed.
inline QByteArray gzippedFile(const QString &path)
{
    QProcess gz;
    gz.start(QStringLiteral("gzip"), {"-c", "-9", path});
    if (!gz.waitForFinished(60000) || gz.exitCode() != 0)
        return QByteArray();
    return gz.readAllStandardOutput();
}

// options: the script's options, separated by blanks ("--many 200000").
inline bool startFtpServer(LocalServer &server, const QString &root, const QString &options = QString())
{
    QStringList args{root};
    args << options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return server.start(QStringLiteral("ftpserver.py"), args);
}

// Bytes that show any reordering or loss: not a repeated pattern of a
// power-of-two length.
inline QByteArray testBytes(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

#endif
