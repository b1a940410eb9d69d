// Shared pieces of the menu-reader tests: images made of directory trees
// (real menus from Debian's packages, fetched at test time) and of in-memory
// files, and entries written as "kernel|initrd|label|options".
#ifndef TEST_MENU_SUPPORT_H
#define TEST_MENU_SUPPORT_H

#include <QtTest>
#include <QDirIterator>
#include <QProcess>

#include "image/menureaders.h"

inline QStringList entryRows(const BootEntries &entries)
{
    QStringList rows;
    for (const BootEntry &e : entries)
        rows << QStringList{e.kernel, e.initrd, e.label, e.options}.join(QLatin1Char('|'));
    return rows;
}

// An image whose files are given as alternating name, content.
struct MemoryImage
{
    QStringList names;
    QMap<QString, QString> contents;
    QStringList reads;  // every entry read, in order

    explicit MemoryImage(const QStringList &namesAndContents = QStringList())
    {
        for (int i = 0; i + 1 < namesAndContents.size(); i += 2) {
            names << namesAndContents.at(i);
            contents[namesAndContents.at(i)] = namesAndContents.at(i + 1);
        }
    }
    std::function<QString(const QString &, const QString &)> reader()
    {
        return [this](const QString &entry, const QString &) {
            reads << entry;
            return contents.value(entry);
        };
    }
};

// An image made of directory trees, each placed under a prefix.
struct TreeImage
{
    QList<QPair<QString, QString>> parts;  // (prefix inside the image, directory)
    QStringList names;

    void add(const QString &prefix, const QString &dir)
    {
        parts << qMakePair(prefix, dir);
        QStringList found;
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            found << prefix + QDir(dir).relativeFilePath(it.next());
        found.sort();
        names << found;
    }
    QString pathOf(const QString &entry) const
    {
        for (const auto &p : parts) {
            if (entry.startsWith(p.first) && QFile::exists(p.second + QLatin1Char('/') + entry.mid(p.first.size())))
                return p.second + QLatin1Char('/') + entry.mid(p.first.size());
        }
        return QString();
    }
    std::function<QString(const QString &, const QString &)> reader() const
    {
        return [this](const QString &entry, const QString &) {
            const QString path = pathOf(entry);
            return path.isEmpty() ? QString() : readMenuFile(path);
        };
    }
};

// Unpacks Debian's packages with real menus into the build directory once.
// Fails under CI when that is not possible, skips with a message otherwise.
#define FETCH_DEBIAN_MENUS(dirVariable)                                                                                \
    do {                                                                                                               \
        dirVariable = QStringLiteral(KVL_BINARY_DIR "/testdata");                                                      \
        QProcess fetch;                                                                                                \
        fetch.setProcessChannelMode(QProcess::ForwardedChannels);                                                      \
        fetch.start(QStringLiteral(KVL_SOURCE_DIR "/tests/image/fetch-menus"),                                         \
                    {dirVariable, QStringLiteral("debian-installer-12-netboot-amd64"), QStringLiteral("live-build")}); \
        const bool ok =                                                                                                \
            fetch.waitForFinished(600000) && fetch.exitStatus() == QProcess::NormalExit && fetch.exitCode() == 0;      \
        if (!ok) {                                                                                                     \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL("could not fetch Debian's boot menus (tests/image/fetch-menus)");                                \
            QSKIP("could not fetch Debian's boot menus with apt-get download (tests/image/fetch-menus)");              \
        }                                                                                                              \
    } while (0)

#endif
