// One transfer on libcurl's easy interface, run on a worker thread.
#include "fetch/transfer.h"

#include "fetch/listings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QThread>

#include <curl/curl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

const char *const fetchedProtocols = "http,https,ftp";

// Set when the process ends during a transfer: workers stop writing.
std::atomic<bool> processEnding{false};

QSet<QString> &partialFiles()
{
    static QSet<QString> files;
    return files;
}

void removePartialFilesAtExit()
{
    processEnding = true;
    for (const QString &path : partialFiles())
        ::unlink(QFile::encodeName(path).constData());
}

void registerPartialFile(const QString &path)
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        partialFiles();  // built before the handler, so it outlives it
        std::atexit(removePartialFilesAtExit);
    }
    partialFiles().insert(path);
}

void unregisterPartialFile(const QString &path)
{
    partialFiles().remove(path);
}

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sizes in reasons, in the progress labels' units.
QString sizeText(qint64 bytes)
{
    const quint64 b = quint64(qMax<qint64>(bytes, 0));
    if (b < 10000ULL)
        return QStringLiteral("%1 B").arg(b);
    if (b < 10240000ULL)
        return QStringLiteral("%1 KB").arg(b / 1024ULL);
    return QStringLiteral("%1 MB").arg(b / 1048576ULL);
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
    qint64 total = -1;
    QElapsedTimer sinceProgress;

    bool headersSayStop() const
    {
        return http && ((status >= 300 && status <= 399 && !location.isEmpty()) || status >= 400);
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *self)
    {
        auto *run = static_cast<TransferRun *>(self);
        const size_t n = size * count;
        if (!run->http)
            return n;
        QByteArray line(data, int(n));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith("HTTP/")) {
            // A new response (after "100 Continue", for example).
            run->location.clear();
            run->statusText.clear();
            const QList<QByteArray> parts = line.split(' ');
            run->status = parts.size() > 1 ? parts.at(1).toInt() : 0;
            const int textAt = line.indexOf(' ', line.indexOf(' ') + 1);
            if (textAt > 0)
                run->statusText = QString::fromLatin1(line.mid(textAt + 1)).trimmed();
        } else {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "location")
                run->location = QString::fromLatin1(line.mid(colon + 1)).trimmed();
        }
        return n;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *self)
    {
        auto *run = static_cast<TransferRun *>(self);
        const size_t n = size * count;
        if (processEnding)
            return 0;
        if (run->headersSayStop()) {
            // A redirect's or an error page's body is never kept.
            if (run->status >= 400)
                run->stoppedForStatus = true;
            else
                run->stoppedForRedirect = true;
            return 0;
        }
        if (run->toMemory) {
            QByteArray &body = run->transfer->m_body;
            const qint64 room = run->transfer->m_limits.maxMemoryBytes - body.size();
            if (qint64(n) > room) {
                body.append(data, int(qMax<qint64>(room, 0)));
                run->received = body.size();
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

    static int onProgress(void *self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
    {
        auto *run = static_cast<TransferRun *>(self);
        if (processEnding || run->transfer->m_abort) {
            run->abortedByCaller = true;
            return 1;
        }
        if (run->sinceProgress.elapsed() >= 200 && !run->headersSayStop()) {
            run->sinceProgress.restart();
            run->total = dltotal > 0 ? qint64(dltotal) : -1;
            emit run->transfer->progress(qint64(dlnow), run->total > 0 ? run->total : 0);
        }
        return 0;
    }
};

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
        registerPartialFile(m_destination);
    m_thread = QThread::create([this] { perform(); });
    connect(m_thread, &QThread::finished, this, [this] {
        if (!m_destination.isEmpty())
            unregisterPartialFile(m_destination);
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

void Transfer::perform()
{
    TransferResult &r = m_result;
    r = TransferResult();
    m_body.clear();

    const RequestAddress address = splitRequestAddress(m_url);
    if (!isFetchableAddress(m_url)) {
        r.reason =
            QCoreApplication::translate("korvalinth", "only http://, https:// and ftp:// addresses are downloaded");
        return;
    }

    TransferRun run;
    run.transfer = this;
    run.http = address.scheme != QLatin1String("ftp");
    run.toMemory = m_destination.isEmpty();
    run.sinceProgress.start();
    if (!run.toMemory) {
        run.fd = ::open(QFile::encodeName(m_destination).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (run.fd < 0) {
            r.reason = QCoreApplication::translate("korvalinth", "the file %1 could not be created: %2")
                           .arg(m_destination, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
    }

    CURL *curl = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const QByteArray curlUrl = withoutUserInfo(m_url).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, curlUrl.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, fetchedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, fetchedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // always a direct connection
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_limits.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_limits.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_limits.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &TransferRun::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &run);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &TransferRun::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &run);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &TransferRun::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &run);
    const QByteArray caFile = QFile::encodeName(m_caFile);
    if (!m_caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());

    struct curl_slist *fields = nullptr;
    QByteArray requestTarget;
    if (run.http) {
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
        fields = curl_slist_append(fields, "Host:");
        for (const QString &line : header.fieldLines())
            fields = curl_slist_append(fields, line.toUtf8().constData());
        requestTarget = header.path().toUtf8();
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fields);
        curl_easy_setopt(curl, CURLOPT_REQUEST_TARGET, requestTarget.constData());
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    } else {
        // Passive mode, data connections only to the server logged in to.
        curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    curl_easy_cleanup(curl);
    curl_slist_free_all(fields);
    if (run.fd >= 0 && ::close(run.fd) != 0 && !run.writeFailed) {
        run.writeFailed = true;
        run.writeErrno = errno;
    }

    r.statusCode = run.http ? run.status : int(status);
    r.statusText = run.statusText;
    r.location = run.stoppedForStatus ? QString() : run.location;
    r.received = run.received;
    r.announced = length >= 0 ? qint64(length) : -1;
    r.memoryLimitReached = run.stoppedAtLimit;
    emit progress(r.received, r.announced > 0 ? r.announced : 0);

    const QString curlMessage = QString::fromLocal8Bit(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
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
                       .arg(m_destination, QString::fromLocal8Bit(std::strerror(run.writeErrno)));
    } else if (run.abortedByCaller) {
        r.reason = QCoreApplication::translate("korvalinth", "the download was stopped");
    } else if (run.stoppedAtLimit) {
        r.completed = true;
    } else if (code == CURLE_OPERATION_TIMEDOUT && connectTime == 0) {
        r.reason = QCoreApplication::translate("korvalinth", "no connection to %1 could be made within %2 s")
                       .arg(address.host)
                       .arg(m_limits.connectTimeoutSeconds);
    } else if (code == CURLE_OPERATION_TIMEDOUT || code == CURLE_FTP_ACCEPT_TIMEOUT) {
        r.reason = QCoreApplication::translate("korvalinth", "the server sent nothing for %1 s (after %2)")
                       .arg(m_limits.stallSeconds)
                       .arg(r.announced >= 0 ? QCoreApplication::translate("korvalinth", "%1 of %2")
                                                   .arg(sizeText(r.received), sizeText(r.announced))
                                             : sizeText(r.received));
    } else if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && r.announced >= 0 && r.received < r.announced)) {
        r.reason = r.announced >= 0
            ? QCoreApplication::translate("korvalinth", "the connection was closed after %1 of %2")
                  .arg(sizeText(r.received), sizeText(r.announced))
            : QCoreApplication::translate("korvalinth", "the connection was closed after %1").arg(sizeText(r.received));
    } else if (code != CURLE_OK) {
        r.reason = QCoreApplication::translate("korvalinth", "the transfer failed: %1").arg(curlMessage);
    } else {
        r.completed = true;
    }
}
