// Real images for the image tests: directory trees written to disk and made
// into ISO files with xorriso, then read back with the real 7-Zip.
#ifndef KVL_TEST_ARCHIVE_FIXTURE_H
#define KVL_TEST_ARCHIVE_FIXTURE_H

#include <QtTest>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "testsupport.h"

inline QString sevenZip()
{
    return QStandardPaths::findExecutable(QStringLiteral("7z"));
}

inline bool runTool(const QString &program, const QStringList &args, const QString &workDir = QString())
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAll().constData());
        return false;
    }
    return true;
}

// An ISO with Rock Ridge names (so that any character survives); with
// elTorito the tree must hold isolinux/isolinux.bin.
inline bool makeIso(const QString &tree, const QString &iso, bool elTorito = false)
{
    QStringList args = {"-as", "mkisofs", "-quiet", "-o", iso, "-V", "KVLTEST", "-R"};
    if (elTorito)
        args += QStringList{"-J",
                            "-isohybrid-mbr",
                            "/usr/lib/ISOLINUX/isohdpfx.bin",
                            "-b",
                            "isolinux/isolinux.bin",
                            "-c",
                            "isolinux/boot.cat",
                            "-no-emul-boot",
                            "-boot-load-size",
                            "4",
                            "-boot-info-table"};
    args << tree;
    return runTool("xorriso", args);
}

// Every regular file below dir, relative to it, sorted.
inline QStringList filesBelow(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

#endif
