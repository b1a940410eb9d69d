// One transfer on libcurl's easy interface, run on a worker thread.
#include "fetch/transfer.h"

#include <QThread>

kvlgetrequestheader::kvlgetrequestheader(const QString &host, const QString &path)
    : m_host(host), m_path(path)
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
    : QObject(parent), m_url(url)
{
}

Transfer::~Transfer() = default;
