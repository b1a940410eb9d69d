// One transfer on libcurl's easy interface, run on a worker thread.
#include "fetch/transfer.h"

#include "fetch/listings.h"
#include "system/beneath.h"
#include "system/exitcleanup.h"
#include "system/filehelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegExp>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

const char *const fetchedProtocols = "http,https,ftp";

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sizes in reasons, in the progress labels' units; a count below zero
// (unknown) shows as 0 B.
QString sizeText(qint64 bytes)
{
    return byteSizeText(quint64(qMax<qint64>(bytes, 0)));
}

// An address as libcurl gets it: without user name and password, since
// every login is anonymous and no request carries credentials.
QString withoutUserInfo(const QString &url)
{
    const int sep = url.indexOf(QLatin1String("://"));
    if (sep < 0)
        return url;
    int end = sep + 3;
    while (end < url.size() && url.at(end) != QLatin1Char('/') && url.at(end) != QLatin1Char('?')
           && url.at(end) != QLatin1Char('#'))
        ++end;
    const int at = url.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < sep + 3)
        return url;
    return url.left(sep + 3) + url.mid(at + 1);
}

}  // namespace

// The state of one run of perform(), shared with libcurl's callbacks.
struct TransferRun
{
    Transfer *transfer = nullptr;
    bool http = false;
    int fd = -1;
    bool toMemory = false;
    qint64 received = 0;
    int writeErrno = 0;
    bool writeFailed = false;
    bool stoppedForRedirect = false;
    bool stoppedForStatus = false;
    bool stoppedAtLimit = false;
    bool abortedByCaller = false;
    int status = 0;
    QString statusText;
    QString location;
    bool headersEnded = false;  // HTTP: the blank line after a final status
    qint64 total = -1;
    QElapsedTimer sinceProgress;

    // Everything the server sent (header lines, FTP replies, body) and when
    // the last of it came, on the run's clock.
    QElapsedTimer clock;
    qint64 fromServer = 0;
    qint64 lastArrivalMs = -1;
    // FTP: the replies so far, the last one, and the file's SIZE.
    int ftpReplies = 0;
    QString ftpLastReply;
    qint64 ftpSize = -1;
    bool pastFtpSize = false;
    // Bytes from the server as sampled at each progress call over the last
    // stall time, oldest first; stalled when fewer than one a second came.
    QList<QPair<qint64, qint64>> samples;
    bool stalled = false;
    bool stalledWithNothing = false;

    void arrived(size_t n)
    {
        fromServer += qint64(n);
        lastArrivalMs = clock.elapsed();
    }

    bool headersSayStop() const
    {
        return http && ((status >= 300 && status <= 399 && !location.isEmpty()) || status >= 400);
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *self)
    {
        auto *run = static_cast<TransferRun *>(self);
        const size_t n = size * count;
        run->arrived(n);
        QByteArray line(data, int(n));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (!run->http) {
            // FTP hands every reply line of the control connection here.
            ++run->ftpReplies;
            run->ftpLastReply = QString::fromLatin1(line);
            static const QRegExp sizeReply(QStringLiteral("213 (\\d{1,18})"));
            QRegExp rx = sizeReply;
            if (rx.exactMatch(run->ftpLastReply))
                run->ftpSize = rx.cap(1).toLongLong();
            return n;
        }
        if (line.startsWith("HTTP/")) {
            // A new response (after "100 Continue", for example).
            run->location.clear();
            run->statusText.clear();
            run->headersEnded = false;
            const QList<QByteArray> parts = line.split(' ');
            run->status = parts.size() > 1 ? parts.at(1).toInt() : 0;
            const int textAt = line.indexOf(' ', line.indexOf(' ') + 1);
            if (textAt > 0)
                run->statusText = QString::fromLatin1(line.mid(textAt + 1)).trimmed();
        } else if (line.isEmpty()) {
            run->headersEnded = run->status >= 200;
        } else {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "location")
                run->location = encodeTargetBytes(line.mid(colon + 1).trimmed());
        }
        return n;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *self)
    {
        auto *run = static_cast<TransferRun *>(self);
        const size_t n = size * count;
        run->arrived(n);
        if (processIsEnding())
            return 0;
        if (run->headersSayStop()) {
            // A redirect's or an error page's body is never kept.
            if (run->status >= 400)
                run->stoppedForStatus = true;
            else
                run->stoppedForRedirect = true;
            return 0;
        }
        if (!run->http && run->ftpSize >= 0 && run->received + qint64(n) > run->ftpSize) {
            run->pastFtpSize = true;
            return 0;
        }
        if (run->toMemory) {
            QByteArray &body = run->transfer->m_body;
            const qint64 room = run->transfer->m_limits.maxMemoryBytes - body.size();
            if (qint64(n) > room) {
                run->stoppedAtLimit = true;
                return 0;
            }
            body.append(data, int(n));
            run->received = body.size();
            return n;
        }
        size_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(run->fd, data + done, n - done);
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                run->writeErrno = errno;
                run->writeFailed = true;
                return 0;
            }
            done += size_t(w);
        }
        run->received += qint64(n);
        return n;
    }

    // True when, over the last stall time, fewer bytes came than seconds
    // passed.  libcurl calls the progress function at least once a second.
    bool checkStalled()
    {
        if (transfer->m_limits.stallSeconds <= 0)
            return false;
        const qint64 now = clock.elapsed();
        const qint64 span = qint64(transfer->m_limits.stallSeconds) * 1000;
        samples.append(qMakePair(now, fromServer));
        while (samples.size() >= 2 && samples.at(1).first <= now - span)
            samples.removeFirst();
        if (samples.first().first > now - span)
            return false;
        const qint64 came = fromServer - samples.first().second;
        if (came >= transfer->m_limits.stallSeconds)
            return false;
        stalled = true;
        stalledWithNothing = came == 0;
        return true;
    }

    static int onProgress(void *self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
    {
        auto *run = static_cast<TransferRun *>(self);
        if (processIsEnding() || run->transfer->m_abort) {
            run->abortedByCaller = true;
            return 1;
        }
        if (run->checkStalled())
            return 1;
        if (run->sinceProgress.elapsed() >= 200 && !run->headersSayStop()) {
            run->sinceProgress.restart();
            run->total = dltotal > 0 ? qint64(dltotal) : run->ftpSize;
            emit run->transfer->progress(qint64(dlnow), run->total > 0 ? run->total : 0);
        }
        return 0;
    }
};

QString addressRefusal(const QString &url)
{
    if (isFetchableAddress(url))
        return QString();
    const RequestAddress a = splitRequestAddress(url);
    if (!isFetchedScheme(a.scheme))
        return QCoreApplication::translate("korvalinth", "only http://, https:// and ftp:// addresses are downloaded");
    // The authority, without user name and password: host[:port].
    const int from = url.indexOf(QLatin1String("://")) + 3;
    int to = from;
    while (to < url.size() && url.at(to) != QLatin1Char('/') && url.at(to) != QLatin1Char('?')
           && url.at(to) != QLatin1Char('#'))
        ++to;
    QString authority = url.mid(from, to - from);
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const int colon = authority.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && colon > authority.lastIndexOf(QLatin1Char(']'))) {
        const QString port = authority.mid(colon + 1);
        bool ok = false;
        const qint64 number = port.toLongLong(&ok);
        if (!port.isEmpty() && (!ok || number < 1 || number > 65535))
            return QCoreApplication::translate("korvalinth",
                                               "the port %1 in the address is not a port number from 1 to 65535")
                .arg(port);
    }
    if (a.host.isEmpty())
        return QCoreApplication::translate("korvalinth", "the address names no server");
    return QCoreApplication::translate("korvalinth", "the address could not be read: %1")
        .arg(QUrl(url, QUrl::TolerantMode).errorString());
}

kvlgetrequestheader::kvlgetrequestheader(const QString &host, const QString &path)
    : m_host(host),
      m_path(path)
{
}

kvlgetrequestheader::~kvlgetrequestheader() = default;

QStringList kvlgetrequestheader::fieldLines() const
{
    return {QStringLiteral("HOST: %1").arg(m_host), QStringLiteral("User-Agent: Korvalinth/1.1.1"),
            QStringLiteral("Accept: */*"), QStringLiteral("Connection: Keep-Alive")};
}

QByteArray kvlgetrequestheader::toByteArray() const
{
    QByteArray out = "GET " + m_path.toUtf8() + " HTTP/1.1\r\n";
    for (const QString &line : fieldLines())
        out += line.toUtf8() + "\r\n";
    return out + "\r\n";
}

Transfer::Transfer(const QString &url, QObject *parent)
    : QObject(parent),
      m_url(url)
{
}

Transfer::~Transfer()
{
    if (m_thread) {
        m_abort = true;
        m_thread->wait();
        delete m_thread;
    }
}

void Transfer::start()
{
    if (m_thread)
        return;
    initCurlOnce();
    m_finished = false;
    if (!m_destination.isEmpty())
        removePartialFileAtExit(m_destination);
    m_thread = QThread::create([this] { perform(); });
    connect(m_thread, &QThread::finished, this, [this] {
        if (!m_destination.isEmpty())
            forgetPartialFileAtExit(m_destination);
        m_finished = true;
        emit finished();
    });
    m_thread->start();
}

const TransferResult &Transfer::run()
{
    QEventLoop loop;
    connect(this, &Transfer::finished, &loop, &QEventLoop::quit);
    start();
    if (!m_finished)
        loop.exec();
    m_thread->wait();
    return m_result;
}

namespace {

// The destination file opened for writing, created or truncated, no link
// followed; -1 with errno set when it cannot be.
int openDestinationFile(const QString &path, const QString &root, const QString &relative)
{
    if (root.isEmpty())
        return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    return openFileBeneath(root, relative, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
}

// A libcurl handle and the option values it points to, which live as long as
// it does.  It stays in one place: libcurl holds the error buffer's address.
struct CurlRequest
{
    CURL *curl = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    QByteArray url;
    QByteArray caFile;
    QByteArray requestTarget;
    struct curl_slist *fields = nullptr;
    struct curl_slist *ftpCommands = nullptr;

    CurlRequest() = default;
    CurlRequest(const CurlRequest &) = delete;
    CurlRequest &operator=(const CurlRequest &) = delete;

    void release()
    {
        curl_easy_cleanup(curl);
        curl_slist_free_all(fields);
        curl_slist_free_all(ftpCommands);
    }
};

// The options of every transfer: the address, no redirect followed, a direct
// connection, the limits, and the run's callbacks.
void setCommonOptions(CurlRequest &request, TransferRun &run, const QString &url, const QString &caFile,
                      const TransferLimits &limits)
{
    CURL *curl = request.curl;
    request.url = withoutUserInfo(url).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, fetchedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, fetchedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, request.errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // always a direct connection
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(limits.connectTimeoutSeconds));
    // Slow transfers are told from silent ones in the progress function.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(limits.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &TransferRun::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &run);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &TransferRun::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &run);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &TransferRun::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &run);
    request.caFile = QFile::encodeName(caFile);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.constData());
}

void setHttpOptions(CurlRequest &request, const RequestAddress &address)
{
    CURL *curl = request.curl;
    // The request line and the four fields of kvlgetrequestheader, and
    // nothing else: no Accept-Encoding, so the body arrives as stored.
    QString hostField =
        address.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address.host) : address.host;
    if (address.explicitPort)
        hostField += QStringLiteral(":%1").arg(address.port);
    const kvlgetrequestheader header(hostField, address.path);
    // libcurl writes a field it knows as "Host:" itself; "Host:" without
    // a value drops that one, so that the request's own "HOST" field goes
    // out as written, in its place among the four.
    request.fields = curl_slist_append(request.fields, "Host:");
    for (const QString &line : header.fieldLines())
        request.fields = curl_slist_append(request.fields, line.toUtf8().constData());
    request.requestTarget = header.path().toUtf8();
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, request.fields);
    curl_easy_setopt(curl, CURLOPT_REQUEST_TARGET, request.requestTarget.constData());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
}

void setFtpOptions(CurlRequest &request, const RequestAddress &address)
{
    CURL *curl = request.curl;
    // Passive mode, data connections only to the server logged in to.
    curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    // libcurl would stop reading at the file's SIZE and call a longer
    // file complete: it reads to the end instead, and SIZE is asked
    // here (its reply is read in onHeader), failures of it ignored.
    curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    const QString lastSegment = address.path.mid(address.path.lastIndexOf(QLatin1Char('/')) + 1);
    const QByteArray fileName = QByteArray::fromPercentEncoding(lastSegment.toUtf8());
    bool plainName = !fileName.isEmpty();
    for (const char c : fileName)
        plainName = plainName && uchar(c) >= 0x20 && uchar(c) != 0x7f;
    if (plainName) {
        request.ftpCommands = curl_slist_append(request.ftpCommands, ("*SIZE " + fileName).constData());
        curl_easy_setopt(curl, CURLOPT_PREQUOTE, request.ftpCommands);
    }
}

// What a transfer is judged on besides the run's own state: what libcurl
// reports at its end, and the transfer's host, destination and limits.
struct TransferEnd
{
    CURLcode code = CURLE_OK;
    long status = 0;
    curl_off_t length = -1;
    curl_off_t connectTime = 0;  // microseconds; 0 when no connection was made
    qint64 endMs = 0;            // on the run's clock
    QString curlMessage;
    QString host;
    QString destination;
    TransferLimits limits;
};

// The end as libcurl reports it, read before the handle is released.
void readCurlEnd(CURL *curl, CURLcode code, const QElapsedTimer &clock, TransferEnd *end)
{
    end->code = code;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &end->status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &end->length);
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &end->connectTime);
    end->endMs = clock.elapsed();
}

// The file is closed; a failure to close counts as a failed write.
void closeDestination(TransferRun &run)
{
    if (run.fd >= 0 && ::close(run.fd) != 0 && !run.writeFailed) {
        run.writeFailed = true;
        run.writeErrno = errno;
    }
}

void fillResultFacts(const TransferRun &run, const TransferEnd &end, TransferResult &r)
{
    r.statusCode = run.http ? run.status : int(end.status);
    r.statusText = run.statusText;
    r.location = run.stoppedForStatus ? QString() : run.location;
    r.received = run.received;
    r.announced = run.http ? (end.length >= 0 ? qint64(end.length) : -1) : run.ftpSize;
    r.memoryLimitReached = run.stoppedAtLimit;
}

// "312 MB of 700 MB", or "312 MB" without a known size.
QString amountText(const TransferResult &r)
{
    return r.announced >= 0
        ? QCoreApplication::translate("korvalinth", "%1 of %2").arg(sizeText(r.received), sizeText(r.announced))
        : sizeText(r.received);
}

// An FTP server took the connection and never greeted.
bool sentNoGreeting(const TransferRun &run, const TransferEnd &end)
{
    return !run.http && run.ftpReplies == 0 && end.connectTime > 0;
}

// The outcome when this side ended the transfer: an error status, a
// redirect, a failed write, a limit, a stall or a stop.  False when none of
// them did.
bool judgeStopHere(const TransferRun &run, const TransferEnd &end, TransferResult &r)
{
    const TransferLimits &limits = end.limits;
    if (run.http && r.statusCode >= 400) {
        r.reason = r.statusText.isEmpty()
            ? QCoreApplication::translate("korvalinth", "the server answered %1").arg(r.statusCode)
            : QCoreApplication::translate("korvalinth", "the server answered %1 %2")
                  .arg(r.statusCode)
                  .arg(r.statusText);
    } else if (run.stoppedForRedirect) {
        r.completed = true;
    } else if (run.writeFailed) {
        r.reason = QCoreApplication::translate("korvalinth", "the file %1 could not be written: %2")
                       .arg(end.destination, QString::fromLocal8Bit(std::strerror(run.writeErrno)));
    } else if (run.stoppedAtLimit) {
        r.reason = QCoreApplication::translate("korvalinth", "it is longer than %1, the most that is read into memory")
                       .arg(sizeText(limits.maxMemoryBytes));
    } else if (run.pastFtpSize) {
        r.reason =
            QCoreApplication::translate("korvalinth", "the server sent more than the %1 it announced for the file")
                .arg(sizeText(run.ftpSize));
    } else if (run.stalled && sentNoGreeting(run, end)) {
        r.reason =
            QCoreApplication::translate("korvalinth", "%1 accepted the connection but sent no greeting within %2 s")
                .arg(end.host)
                .arg(limits.stallSeconds);
    } else if (run.stalled) {
        r.reason = run.stalledWithNothing
            ? QCoreApplication::translate("korvalinth", "the server sent nothing for %1 s (after %2)")
                  .arg(limits.stallSeconds)
                  .arg(amountText(r))
            : QCoreApplication::translate("korvalinth",
                                          "the server sent fewer than 1 byte a second for %1 s (after %2)")
                  .arg(limits.stallSeconds)
                  .arg(amountText(r));
    } else if (run.abortedByCaller) {
        r.reason = QCoreApplication::translate("korvalinth", "the download was stopped");
    } else {
        return false;
    }
    return true;
}

// The outcome by libcurl's code: a timeout, a header line too long, a
// transfer cut short, another failure, or completed.
void judgeCurlCode(const TransferRun &run, const TransferEnd &end, TransferResult &r)
{
    const CURLcode code = end.code;
    const bool timedOut = code == CURLE_OPERATION_TIMEDOUT || code == CURLE_FTP_ACCEPT_TIMEOUT;
    // Whole seconds from a point on the run's clock to its end.
    auto secondsSince = [&end](qint64 ms) { return qMax<qint64>(1, qRound64(double(end.endMs - ms) / 1000.0)); };
    const qint64 connectedMs = qint64(end.connectTime / 1000);
    if (timedOut && end.connectTime == 0) {
        r.unreachable = true;
        r.reason = QCoreApplication::translate("korvalinth", "no connection to %1 could be made within %2 s")
                       .arg(end.host)
                       .arg(end.limits.connectTimeoutSeconds);
    } else if (timedOut && sentNoGreeting(run, end)) {
        // The greeting is awaited under both limits; the shorter one ended it.
        r.reason =
            QCoreApplication::translate("korvalinth", "%1 accepted the connection but sent no greeting within %2 s")
                .arg(end.host)
                .arg(qMin(end.limits.connectTimeoutSeconds, end.limits.stallSeconds));
    } else if (timedOut) {
        r.reason = QCoreApplication::translate("korvalinth", "the server sent nothing for %1 s (after %2)")
                       .arg(secondsSince(qMax(connectedMs, run.lastArrivalMs)))
                       .arg(amountText(r));
    } else if (code == CURLE_OUT_OF_MEMORY && run.http && !run.headersEnded) {
        // libcurl refuses a header line of 100 KiB or more.
        r.reason = QCoreApplication::translate("korvalinth", "the server sent a header line longer than %1")
                       .arg(sizeText(100 * 1024));
    } else if (code == CURLE_PARTIAL_FILE && !run.http && run.ftpLastReply.left(3).toInt() >= 400) {
        r.reason = QCoreApplication::translate(
                       "korvalinth", "the server ended the transfer with the reply \"%1\" after %2 had arrived")
                       .arg(run.ftpLastReply, amountText(r));
    } else if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && r.announced >= 0 && r.received < r.announced)) {
        r.reason = r.announced >= 0
            ? QCoreApplication::translate("korvalinth", "the connection was closed after %1 of %2")
                  .arg(sizeText(r.received), sizeText(r.announced))
            : QCoreApplication::translate("korvalinth", "the connection was closed after %1").arg(sizeText(r.received));
    } else if (code != CURLE_OK) {
        r.unreachable = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST;
        r.reason = QCoreApplication::translate("korvalinth", "the transfer failed: %1").arg(end.curlMessage);
    } else {
        r.completed = true;
    }
}

}  // namespace

void Transfer::perform()
{
    TransferResult &r = m_result;
    r = TransferResult();
    m_body.clear();

    const RequestAddress address = splitRequestAddress(m_url);
    r.reason = addressRefusal(m_url);
    if (!r.reason.isEmpty())
        return;

    TransferRun run;
    run.transfer = this;
    run.http = address.scheme != QLatin1String("ftp");
    run.toMemory = m_destination.isEmpty();
    run.sinceProgress.start();
    run.clock.start();
    if (!run.toMemory) {
        run.fd = openDestinationFile(m_destination, m_destinationRoot, m_destinationRelative);
        if (run.fd < 0) {
            r.reason = QCoreApplication::translate("korvalinth", "the file %1 could not be created: %2")
                           .arg(m_destination, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
    }

    CurlRequest request;
    setCommonOptions(request, run, m_url, m_caFile, m_limits);
    if (run.http)
        setHttpOptions(request, address);
    else
        setFtpOptions(request, address);

    const CURLcode code = curl_easy_perform(request.curl);

    TransferEnd end;
    readCurlEnd(request.curl, code, run.clock, &end);
    request.release();
    closeDestination(run);

    fillResultFacts(run, end, r);
    end.curlMessage = QString::fromLocal8Bit(request.errorBuffer[0] ? request.errorBuffer : curl_easy_strerror(code));
    end.host = address.host;
    end.destination = m_destination;
    end.limits = m_limits;
    if (!judgeStopHere(run, end, r))
        judgeCurlCode(run, end, r);

    // The last report: a complete transfer's full count, also as its total
    // when none was announced.
    if (r.completed && !run.stoppedForRedirect)
        emit progress(r.received, r.received);
    else
        emit progress(r.received, r.announced > 0 ? r.announced : 0);
}
