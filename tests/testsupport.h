// Small helpers shared by the tests.
#ifndef KVL_TESTSUPPORT_H
#define KVL_TESTSUPPORT_H

#include <QtTest>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

// A prerequisite of a test (root, loop devices, a command): in CI a missing
// one is a failure, elsewhere the test is skipped with the reason.
#define KVL_REQUIRE(cond, why)                                                                                         \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            const QByteArray kvlWhy = QByteArray("prerequisite missing: ") + QByteArray(why);                          \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL(kvlWhy.constData());                                                                             \
            QSKIP(kvlWhy.constData());                                                                                 \
        }                                                                                                              \
    } while (0)

// The same for commands that must be installed (searched on PATH and in the
// sbin directories).
inline QString kvlFindTool(const char *name)
{
    QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QString::fromLatin1(name), {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    return path;
}
#define KVL_REQUIRE_TOOLS(...)                                                                                         \
    do {                                                                                                               \
        for (const char *kvlTool : {__VA_ARGS__})                                                                      \
            KVL_REQUIRE(!kvlFindTool(kvlTool).isEmpty(), QByteArray("command not installed: ") + kvlTool);             \
    } while (0)

// Whole files, for fixtures and results.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing " + path.toUtf8() + ">");
    return f.readAll();
}

// Writes a whole file, making its directory; false when that failed.
inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

// Answers the next message box that opens (waiting for it as long as needed)
// by pressing the given button, and records what the box showed.
struct MessageBoxAnswer
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;
};

inline void answerNextMessageBox(QMessageBox::StandardButton button, MessageBoxAnswer *record = nullptr)
{
    QTimer *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, record] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        if (record) {
            record->title = box->windowTitle();
            record->text = box->text();
            record->icon = box->icon();
            record->buttons = box->standardButtons();
            record->seen = true;
        }
        QAbstractButton *b = box->button(button);
        if (b)
            b->click();
        else
            box->reject();
    });
    timer->start();
}

// The languages the program carries a translation for (":/korvalinth_<tag>.qm").
inline const char *const carriedTranslationTags[] = {
    "am", "ar", "ast",   "be", "bg", "bn", "ca", "cs", "da", "de", "el", "eo", "es", "et",  "eu", "fa",    "fi",
    "fo", "fr", "gl",    "he", "hr", "hu", "id", "it", "ja", "lt", "lv", "ml", "ms", "nan", "nb", "nl",    "nn",
    "pl", "pt", "pt_BR", "ro", "ru", "si", "sk", "sl", "sr", "sv", "sw", "tr", "uk", "ur",  "vi", "zh_CN", "zh_TW"};

// Waits (up to 5 s) for the device node of a partition that partx added
// after sinceMsecs (ms since the epoch), e.g. /dev/loop3p1.  A node of the
// same name left by a loop device detached a moment ago (by a test running
// beside this one) is removed by the kernel a little later and must not be
// taken for it: the node must have been made after sinceMsecs.
inline bool kvlWaitForPartitionNode(const QString &node, qint64 sinceMsecs)
{
    for (int i = 0; i < 100; ++i) {
        struct stat st;
        if (::stat(QFile::encodeName(node).constData(), &st) == 0 && S_ISBLK(st.st_mode)
            && qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000 >= sinceMsecs - 20)
            return true;
        QThread::msleep(50);
    }
    return false;
}

#endif
