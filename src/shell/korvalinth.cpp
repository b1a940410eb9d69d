#include "shell/korvalinth.h"
#include "shell/automaticrun.h"
#include "shell/externalcommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTime>

#include <cstdio>
#include <cstdlib>

korvalinth::korvalinth(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}

korvalinth::~korvalinth() = default;

void korvalinth::killApplication()
{
    fflush(stdout);
    std::exit(0);
}

QString korvalinth::findRequiredCommand(const QString &name, const QString &mode, const QString &package)
{
    const QString path = runExternalCommand(QStringLiteral("which"), QStringList() << name).trimmed();
    if (!path.isEmpty() && QFile::exists(path))
        return path;
    if (package == QLatin1String("silent"))
        return QString();
    const QString title = tr("%1 not found").arg(name);
    const QString text = tr("%1 not found. This is required for %2 install mode.\nInstall the \"%3\" package or your distribution's equivalent.").arg(name, mode, package);
    if (automaticRun)
        failAutomaticRun(title, text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
    return name;
}
