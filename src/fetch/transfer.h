// One HTTP, HTTPS or FTP transfer on libcurl, run on a worker thread: an
// address, a destination (a file or memory) and limits in; progress and the
// outcome out as signals, and a result that says why a transfer failed.
//
// A transfer never follows a redirect itself: a 3xx response with a
// "Location" field ends it with the field in the result, and the caller
// decides.  Bodies are written as they arrive, never decoded; the body of a
// redirect or of an HTTP error status is not kept.  While a transfer writes
// a file, the file is removed if the process ends (the window is closed).
#ifndef FETCH_TRANSFER_H
#define FETCH_TRANSFER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

// The request header of every HTTP request: "GET <path> HTTP/1.1" and
// exactly four fields in this order: HOST, User-Agent, Accept, Connection.
class kvlgetrequestheader
{
public:
    kvlgetrequestheader(const QString &host, const QString &path);
    ~kvlgetrequestheader();

    QString method() const { return QStringLiteral("GET"); }
    QString path() const { return m_path; }
    // The header fields as "Name: value" lines, in order.
    QStringList fieldLines() const;
    // The whole request as it goes on the wire.
    QByteArray toByteArray() const;

private:
    QString m_host;
    QString m_path;
};

struct TransferLimits
{
    // For the connection and, on FTP, for the greeting and the login.
    int connectTimeoutSeconds = 30;
    // Given up when fewer than this many bytes arrive in this many seconds
    // (less than 1 byte a second), and when an FTP server leaves a command
    // unanswered this long.
    int stallSeconds = 60;
    // Memory transfers keep at most this much; a longer body fails.
    qint64 maxMemoryBytes = 8 * 1024 * 1024;
};

struct TransferResult
{
    // The transfer ran to its end, nothing was cut short or went on past
    // what the server announced, and an HTTP status was below 400.
    bool completed = false;
    // Why it did not complete, a phrase for people ("the connection was
    // closed after 312 MB of 700 MB").
    QString reason;
    // No connection to the server could be made at all.
    bool unreachable = false;
    int statusCode = 0;  // HTTP status, FTP final reply code
    QString statusText;  // "Not Found"
    // "Location" field of a 3xx response, its bytes percent-encoded by
    // encodeTargetBytes.
    QString location;
    qint64 received = 0;    // body bytes kept
    qint64 announced = -1;  // Content-Length or FTP SIZE, -1 when unknown
    bool memoryLimitReached = false;

    bool isRedirect() const { return statusCode >= 300 && statusCode <= 399 && !location.isEmpty(); }
};

// Why an address is never fetched ("only http://, https:// and ftp://
// addresses are downloaded", a port out of range); "" when it is fetched.
QString addressRefusal(const QString &url);

class Transfer : public QObject
{
    Q_OBJECT

public:
    explicit Transfer(const QString &url, QObject *parent = nullptr);
    ~Transfer() override;

    // The body goes to this file (created or truncated); without one it is
    // kept in memory (body()).
    void setDestinationFile(const QString &path)
    {
        m_destination = path;
        m_destinationRoot.clear();
    }
    // The body goes to the file at relative beneath root, reached without
    // following a symbolic link (see shell/beneath.h).
    void setDestinationBeneath(const QString &root, const QString &relative)
    {
        m_destination = root.endsWith(QLatin1Char('/')) ? root + relative : root + QLatin1Char('/') + relative;
        m_destinationRoot = root;
        m_destinationRelative = relative;
    }
    void setLimits(const TransferLimits &limits) { m_limits = limits; }
    // Certificates to trust in place of the system's store (tests).
    void setCaFile(const QString &path) { m_caFile = path; }

    QString url() const { return m_url; }

    // Starts the worker; finished() follows, also for an address that cannot
    // be fetched at all.
    void start();
    // Starts and waits in a nested event loop until finished().
    const TransferResult &run();
    bool isFinished() const { return m_finished; }

    const TransferResult &result() const { return m_result; }
    QByteArray body() const { return m_body; }

    // Asks a running transfer to stop (from any thread); it then ends as
    // not completed.
    void abort() { m_abort = true; }

signals:
    // total is 0 while unknown; the last report of a transfer that completed
    // has received == total.
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void perform();  // on the worker thread

    QString m_url;
    QString m_destination;
    QString m_destinationRoot;
    QString m_destinationRelative;
    QString m_caFile;
    TransferLimits m_limits;
    TransferResult m_result;
    QByteArray m_body;
    std::atomic<bool> m_abort{false};
    bool m_finished = false;
    QThread *m_thread = nullptr;

    friend struct TransferRun;
};

#endif
