// The program's entry point: translations, the root check with its re-launch, the
// removal of a hard-disk installation, and the window.
#include "system/externalcommand.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "shell/startup.h"
#include "shell/runend.h"

#include "bootloader/removal.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

// Whether this program runs as root, as whoami says.
static bool runningAsRoot()
{
    CommandOptions whoamiOptions;
    whoamiOptions.timeoutMs = 30000;
    QString user = runCommand(QStringLiteral("whoami"), QStringList(), whoamiOptions).output;
    user.remove(QLatin1Char('\r'));
    user.remove(QLatin1Char('\n'));
    return user == QLatin1String("root");
}

// Starts this program again, with the same arguments, through the first
// graphical su front end found; false when none is found or it would not start.
static bool relaunchThroughFrontEnd(const QStringList &arguments)
{
    const QString line = relaunchCommandLine(QCoreApplication::applicationFilePath(), arguments.mid(1));
    const char *frontEnds[] = {"gksu", "kdesu", "gnomesu", "kdesudo"};
    for (const char *frontEnd : frontEnds) {
        const QString path = findCommandPath(QString::fromLatin1(frontEnd));
        if (path == QLatin1String(commandNotFound))
            continue;
        if (QProcess::startDetached(path, QStringList() << line))
            return true;
        break;  // it would not start: carry on as if none was found
    }
    return false;
}

// Says how to run the program as root; the program goes on after the box.
static void warnNotRoot(bool automatic)
{
    const QString title = QCoreApplication::translate("uninstaller", "Must run as root");
    const QString text =
        QCoreApplication::translate(
            "uninstaller",
            "%2 must be run as root. Close it, and re-run using either:<br/><b>sudo QT_X11_NO_MITSHM=1 %1</b><br/>or:<br/><b>su -c 'QT_X11_NO_MITSHM=1 %1'</b>")
            .arg(QCoreApplication::applicationFilePath(), QStringLiteral("Korvalinth"));
    if (automatic)
        failAutomaticRun(title, text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

// The root check (skipped with rootcheck=no): not root, the program is started
// again as root and true returned, so that this one ends; failing that, a
// warning, and this one goes on.
static bool relaunchedAsRoot(const OptionPairs &optionPairs, const QStringList &arguments, bool automatic)
{
    QString rootcheck;
    const bool skipRootCheck = findOption(optionPairs, QStringLiteral("rootcheck"), &rootcheck)
        && rootcheck.contains(QLatin1Char('n'), Qt::CaseInsensitive);
    if (skipRootCheck || runningAsRoot())
        return false;
    if (relaunchThroughFrontEnd(arguments))
        return true;
    warnNotRoot(automatic);
    return false;
}

// A previous hard-disk installation is offered for removal instead of the
// window; true when there is one (the program then ends, removed or not).
static bool offeredPreviousInstallRemoval(bool automatic)
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    if (!settings.contains(QStringLiteral("Location")))
        return false;
    const QString title =
        QCoreApplication::translate("uninstaller", "%1 Uninstaller").arg(QStringLiteral("Korvalinth"));
    const QString text =
        QCoreApplication::translate("uninstaller", "%1 is currently installed. Remove the existing version?")
            .arg(QStringLiteral("Korvalinth"));
    if (automatic)
        failAutomaticRun(title, text);
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Ok)
        uninstallPreviousInstall();
    return true;
}

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(korvalinth);
    QApplication app(argc, argv);
    QTranslator additionalTranslator;
    QTranslator standardTranslator;

    const QStringList arguments = QCoreApplication::arguments();
    const OptionPairs optionPairs = buildOptionPairs(arguments);

    installTranslations(app, optionPairs, additionalTranslator, standardTranslator);
    // autoinstall=yes: every box below ends the run instead of waiting.
    const bool automatic = automaticRunRequested(optionPairs);

    if (relaunchedAsRoot(optionPairs, arguments, automatic))
        return 0;
    if (offeredPreviousInstallRemoval(automatic))
        return 0;

    korvalinth window(nullptr);
    QIcon icon;
    icon.addFile(QStringLiteral(":/korvalinth_16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/korvalinth_22.png"), QSize(22, 22));
    icon.addFile(QStringLiteral(":/korvalinth_24.png"), QSize(24, 24));
    icon.addFile(QStringLiteral(":/korvalinth_32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/korvalinth_48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral("/usr/share/pixmaps/korvalinth.png"));
    icon.addFile(QStringLiteral("/usr/share/pixmaps/korvalinth.xpm"));
    window.setWindowIcon(icon);
    QObject::connect(&app, SIGNAL(lastWindowClosed()), &window, SLOT(killApplication()));
    const bool autoInstall = window.initializeMainWindow(optionPairs);
    window.show();
    if (autoInstall)
        QTimer::singleShot(0, &window, SLOT(on_okbutton_clicked()));
    return app.exec();
}
