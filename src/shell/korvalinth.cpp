// The window's construction, its slot connections, and the required-command lookup.
#include "shell/korvalinth.h"

#include "bootloader/records.h"
#include "system/processend.h"

#include "shell/runend.h"
#include "system/externalcommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTime>

#include <cstdio>
#include <cstdlib>

korvalinth::korvalinth(QWidget *parent)
    : QWidget(parent)
{
    // The widgets must exist before the table below takes their pointers. The connections are in
    // place before initializeMainWindow adds items, so its first items already run the slots.
    setupUi(this);
    progressPage.attach(*this, &currentStepMarker, &doneStepMarker);
    // The form's on_ slots, connected here by name instead of through
    // QMetaObject::connectSlotsByName: for the two slots without parameters
    // that one cannot tell which of a combo box's currentIndexChanged signals
    // is meant, and warns on every start.
    const struct
    {
        // The common base type lets one table hold combo boxes and buttons. Signals and slots are
        // plain strings matched at run time, so a misspelt name still compiles and only leaves
        // that connection unmade.
        QObject *sender;
        const char *signal;
        const char *slot;
    } byName[] = {
        {distroselect, SIGNAL(currentIndexChanged(int)), SLOT(on_distroselect_currentIndexChanged(int))},
        {typeselect, SIGNAL(currentIndexChanged(int)), SLOT(on_typeselect_currentIndexChanged(int))},
        {dverselect, SIGNAL(currentIndexChanged(int)), SLOT(on_dverselect_currentIndexChanged())},
        {diskimagetypeselect, SIGNAL(currentIndexChanged(int)), SLOT(on_diskimagetypeselect_currentIndexChanged())},
        {FloppyFileSelector, SIGNAL(clicked()), SLOT(on_FloppyFileSelector_clicked())},
        {KernelFileSelector, SIGNAL(clicked()), SLOT(on_KernelFileSelector_clicked())},
        {InitrdFileSelector, SIGNAL(clicked()), SLOT(on_InitrdFileSelector_clicked())},
        {CfgFileSelector, SIGNAL(clicked()), SLOT(on_CfgFileSelector_clicked())},
        {cancelbutton, SIGNAL(clicked()), SLOT(on_cancelbutton_clicked())},
        {fexitbutton, SIGNAL(clicked()), SLOT(on_fexitbutton_clicked())},
        {okbutton, SIGNAL(clicked()), SLOT(on_okbutton_clicked())},
    };
    for (const auto &c : byName)
        connect(c.sender, c.signal, this, c.slot);
}

korvalinth::~korvalinth() = default;

void korvalinth::killApplication()
{
    endProcess(0);
}

// Returns the full path if the tool is found, "" for a missing "silent" one, and the bare name for
// another missing tool once the warning box is closed.
QString korvalinth::findRequiredCommand(const QString &name, const QString &mode, const QString &package)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty() && QFile::exists(path))
        return path;
    // Tested before any report, so a missing optional tool such as sfdisk neither shows a box nor
    // fails an automatic run.
    if (package == QLatin1String("silent"))
        return QString();
    const QString title = tr("%1 not found").arg(name);
    const QString text =
        tr("%1 not found. This is required for %2 install mode.\nInstall the \"%3\" package or your distribution's equivalent.")
            .arg(name, mode, package);
    // This relies on automaticRun being set before the lookup, as initializeMainWindow does.
    if (automaticRun)
        failAutomaticRun(title, text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
    // A non-empty result is therefore no proof that the tool exists; starting it by this name
    // searches the path again.
    return name;
}
