// Shared pieces of the fuzz targets: reading the input as text, splitting it
// into the files of a small image, and reporting a broken property.
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray inputBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

inline QString inputText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
}

// A property that must hold for every input: aborts with the detail, so that
// libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s\n  %s\n", #condition, QString(detail).toUtf8().constData());     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// The input read as several files: the text before the first line "#@ NAME"
// is the first part (named firstName), each such line starts the next part.
// Menus ignore lines starting with "#", so a single menu file is an input of
// one part as it stands.
inline QList<QPair<QString, QString>> inputParts(const QString &text, const QString &firstName)
{
    QList<QPair<QString, QString>> parts;
    QString name = firstName;
    QString body;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1String("#@ "))) {
            parts.append(qMakePair(name, body));
            name = line.mid(3).trimmed();
            body.clear();
            continue;
        }
        body += line;
        if (i + 1 < lines.size())
            body += QLatin1Char('\n');
    }
    parts.append(qMakePair(name, body));
    return parts;
}

#endif
