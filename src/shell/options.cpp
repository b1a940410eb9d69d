// The window's command-line options: each pair, in order, acts on the form
// as if the user had made that choice, sets a run flag, prints a listing, or
// starts the installation by itself.
#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "shell/startup.h"
#include "system/processend.h"

#include "shell/runend.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

// What the option step gathers across the options.
struct korvalinth::WindowOptionRun
{
    // Points at the caller's own flag, so a handler can change the caller's value while the
    // options are still being read. applyShowCustomOption writes through it without a check, so it
    // must not be null when "showcustom" can be given.
    bool *hideManualMode = nullptr;
    // "autoinstall" took effect.
    bool autoStart = false;
    // Why values selected nothing, one line each.
    QStringList unmatched;
};

namespace {

// The item texts from firstIndex to the end, in list order; empty when firstIndex is at or past
// the end. The distribution message passes 1, which keeps item 0 out of the accepted values it
// names.
QStringList comboItems(const QComboBox *combo, int firstIndex)
{
    QStringList items;
    for (int i = firstIndex; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Each window option (as windowOptionForKey names it) and its handler;
// options not here are left alone.
struct WindowOptionHandler
{
    // Compared as a whole and with case against the name from windowOptionForKey, so the spelling
    // here must be exactly the one that function gives back.
    const char *option;
    // One signature for all handlers, so that the table can hold them; a handler that gathers
    // nothing leaves the run parameter unnamed.
    void (korvalinth::*apply)(const QString &value, korvalinth::WindowOptionRun &run);
};

// A new option needs a row here, a handler, and a name that windowOptionForKey returns. The names
// differ from each other and the command line sets the order of the work, so the order of the rows
// has no effect.
const WindowOptionHandler windowOptionHandlers[] = {
    {"method", &korvalinth::applyMethodOption},
    {"distribution", &korvalinth::applyDistributionOption},
    {"version", &korvalinth::applyVersionOption},
    {"isofile", &korvalinth::applyIsoFileOption},
    {"imgfile", &korvalinth::applyImgFileOption},
    {"kernelfile", &korvalinth::applyKernelFileOption},
    {"initrdfile", &korvalinth::applyInitrdFileOption},
    {"cfgfile", &korvalinth::applyCfgFileOption},
    {"kernelopts", &korvalinth::applyKernelOptsOption},
    {"installtype", &korvalinth::applyInstallTypeOption},
    {"targetdrive", &korvalinth::applyTargetDriveOption},
    {"showcustom", &korvalinth::applyShowCustomOption},
    {"nodistro", &korvalinth::applyNoDistroOption},
    {"message", &korvalinth::applyMessageOption},
    {"persistentspace", &korvalinth::applyPersistentSpaceOption},
    {"testingdownload", &korvalinth::applyTestingDownloadOption},
    {"exitoncompletion", &korvalinth::applyExitOnCompletionOption},
    {"skipextraction", &korvalinth::applySkipExtractionOption},
    {"autoinstall", &korvalinth::applyAutoInstallOption},
    {"action", &korvalinth::applyActionOption},
};

}  // namespace

bool korvalinth::applyWindowOptions(const OptionPairs &optionPairs, bool *hideManualMode)
{
    // An automatic run reads every option (a target drive may follow
    // "autoinstall"); a value that selects nothing ends it, since no person
    // is there to see what was chosen in its place.  The options act in the
    // order they are given.
    WindowOptionRun run;
    run.hideManualMode = hideManualMode;
    for (const QPair<QString, QString> &pair : optionPairs) {
        // Looked up once per pair, before the search through the table. A name without a row falls
        // through the inner loop and the pair does nothing.
        const QString option = windowOptionForKey(pair.first);
        for (const WindowOptionHandler &handler : windowOptionHandlers) {
            if (option == QLatin1String(handler.option)) {
                (this->*handler.apply)(pair.second, run);
                break;
            }
        }
    }
    // Checked only after the last pair, so "autoinstall=yes" followed by a "distribution" value
    // that is not listed still ends the run. Without automatic start the gathered lines are
    // dropped, and the form keeps the selection it had.
    if (run.autoStart && !run.unmatched.isEmpty())
        failAutomaticRun(tr("Unknown option value"), run.unmatched.join(QLatin1Char('\n')));
    // The caller must show the window first and then start the installation itself; main does it
    // with a single-shot timer that presses the OK button once the event loop runs.
    return run.autoStart;
}

void korvalinth::applyMethodOption(const QString &value, WindowOptionRun &)
{
    // A case-blind substring test, first match wins: "DiskImage" picks the second button, and a
    // value with both "distribution" and "custom" picks the first. Any other value leaves the
    // buttons alone.
    if (value.contains(QLatin1String("distribution"), Qt::CaseInsensitive))
        radioDistro->setChecked(true);
    else if (value.contains(QLatin1String("diskimage"), Qt::CaseInsensitive))
        radioFloppy->setChecked(true);
    else if (value.contains(QLatin1String("custom"), Qt::CaseInsensitive))
        radioManual->setChecked(true);
}

void korvalinth::applyDistributionOption(const QString &value, WindowOptionRun &run)
{
    // MatchFixedString compares the whole text but ignores case, so "debian" finds an item
    // "Debian", while "deb" does not.
    const int index = distroselect->findText(value, Qt::MatchFixedString);
    if (index >= 0)
        distroselect->setCurrentIndex(index);
    else
        run.unmatched << tr("No distribution is named \"%1\". Accepted values: %2.")
                             .arg(value, comboItems(distroselect, 1).join(QStringLiteral(", ")));
}

// Works on the distribution selected at this moment, so "distribution" has to come before
// "version" on the command line. The other way round, the version is looked up for the
// distribution that was selected earlier.
void korvalinth::applyVersionOption(const QString &value, WindowOptionRun &run)
{
    const QStringList itemData = distroselect->itemData(distroselect->currentIndex()).toStringList();
    QStringList shown;
    for (int i = 0; i < dverselect->count(); ++i)
        shown << dverselect->itemText(i);
    // Gets both the data stored with the distribution and the texts on show; the result is used as
    // an index into dverselect, and a negative one means no match.
    const int index = versionOptionIndex(itemData, shown, value);
    if (index >= 0)
        dverselect->setCurrentIndex(index);
    else
        run.unmatched << tr("%1 has no version \"%2\". Accepted values: %3.")
                             .arg(distroselect->currentText(), value, shown.join(QStringLiteral(", ")));
}

void korvalinth::applyIsoFileOption(const QString &value, WindowOptionRun &)
{
    applyDiskImageOption(tr("ISO"), value);
}

void korvalinth::applyImgFileOption(const QString &value, WindowOptionRun &)
{
    applyDiskImageOption(tr("Floppy"), value);
}

void korvalinth::applyDiskImageOption(const QString &type, const QString &value)
{
    // The type is a translated text and has to equal the list item exactly, so both need the same
    // translation. If it is not found the type stays as it was, but the path and the button are
    // still set.
    const int index = diskimagetypeselect->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        diskimagetypeselect->setCurrentIndex(index);
    FloppyPath->setText(value);
    // Giving a file also chooses the disk image mode, so no "method" is needed; a "method" later
    // on the command line can still change it.
    radioFloppy->setChecked(true);
}

void korvalinth::applyKernelFileOption(const QString &value, WindowOptionRun &)
{
    // Only fills in the path. Unlike "isofile" and "imgfile", this and "initrdfile" choose no
    // mode, so "method=custom" has to be given as well.
    KernelPath->setText(value);
}

void korvalinth::applyInitrdFileOption(const QString &value, WindowOptionRun &)
{
    InitrdPath->setText(value);
}

void korvalinth::applyCfgFileOption(const QString &value, WindowOptionRun &)
{
    // The syslinux reading comes first, and the GRUB legacy one is tried only when it yields
    // nothing. If both yield nothing, the options field is emptied.
    QString options = firstSyslinuxAppendOptions(value, QString(), QStringList(), QStringList());
    if (options.isEmpty())
        options = firstGrubLegacyKernelOptions(value);
    OptionEnter->setText(options);
}

void korvalinth::applyKernelOptsOption(const QString &value, WindowOptionRun &)
{
    // Writes the same field as "cfgfile" and replaces its text, so the later of the two options
    // wins.
    OptionEnter->setText(value);
}

void korvalinth::applyInstallTypeOption(const QString &value, WindowOptionRun &)
{
    // Anything without "hard" or "hdd" in it, in any case, counts as USB, an empty value too:
    // "HDD" gives the hard disk, "disk" gives USB.
    const bool hardDisk = value.contains(QLatin1String("Hard"), Qt::CaseInsensitive)
        || value.contains(QLatin1String("HDD"), Qt::CaseInsensitive);
    const QString type = hardDisk ? hardDiskText() : usbDriveText();
    const int index = typeselect->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The selection stays as it was when the list does not offer that type.
    if (index >= 0)
        typeselect->setCurrentIndex(index);
}

void korvalinth::applyTargetDriveOption(const QString &value, WindowOptionRun &)
{
    // Only a drive that the list offers for the install type: never the
    // system's own disk, a file or any other partition.
    const int index = driveselect->findText(value, Qt::MatchFixedString);
    if (index >= 0) {
        driveselect->setCurrentIndex(index);
        // An accepted drive cancels an earlier refusal, so the last "targetdrive" decides.
        refusedTargetDrive.clear();
    } else {
        // The selection in the list stays, so the refused name is kept in the window instead. It
        // does not go to run.unmatched, and so the check at the end of applyWindowOptions does not
        // see it.
        refusedTargetDrive = value;
    }
}

void korvalinth::applyShowCustomOption(const QString &value, WindowOptionRun &run)
{
    // Can only clear the flag; with any value but yes the caller's own setting stands.
    if (isYesValue(value))
        *run.hideManualMode = false;
}

void korvalinth::applyNoDistroOption(const QString &value, WindowOptionRun &)
{
    if (!isYesValue(value))
        return;
    // The casts give the braced list one element type, which the loop needs since the widgets are
    // of different classes.
    for (QWidget *w : {static_cast<QWidget *>(radioDistro), static_cast<QWidget *>(distroselect),
                       static_cast<QWidget *>(dverselect)}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    // Up by 20 and taller by 20, so the lower edge stays put: y 100 and height 60 become y 80 and
    // height 80, both ending at 160.
    intromessage->move(intromessage->x(), intromessage->y() - 20);
    intromessage->resize(intromessage->width(), intromessage->height() + 20);
}

void korvalinth::applyMessageOption(const QString &value, WindowOptionRun &)
{
    intromessage->setText(value);
}

void korvalinth::applyPersistentSpaceOption(const QString &value, WindowOptionRun &)
{
    bool ok = false;
    // The whole value must be a decimal number: "512" is taken, while "512MB" fails and leaves the
    // field unchanged.
    const int mib = value.toInt(&ok, 10);
    if (ok)
        persistencevalue->setValue(mib);
}

void korvalinth::applyTestingDownloadOption(const QString &value, WindowOptionRun &)
{
    if (isYesValue(value)) {
        downloadTestOnly = true;
        // A download test also quits at its end, without "exitoncompletion".
        quitWhenDone = true;
    }
}

void korvalinth::applyExitOnCompletionOption(const QString &value, WindowOptionRun &)
{
    if (isYesValue(value))
        quitWhenDone = true;
}

void korvalinth::applySkipExtractionOption(const QString &value, WindowOptionRun &)
{
    if (isYesValue(value))
        skipImageExtraction = true;
}

// Sets the window's flags for a run without questions, and run.autoStart, which makes
// applyWindowOptions check the gathered lines and report the start to its caller. A value other
// than yes resets nothing.
void korvalinth::applyAutoInstallOption(const QString &value, WindowOptionRun &run)
{
    if (isYesValue(value)) {
        quitWhenDone = true;
        overwriteWithoutAsking = true;
        automaticRun = true;
        run.autoStart = true;
    }
}

void korvalinth::applyActionOption(const QString &value, WindowOptionRun &)
{
    const QComboBox *listed = nullptr;
    int first = 0;
    if (value.contains(QLatin1String("listdistros"), Qt::CaseInsensitive)) {
        listed = distroselect;
        // Item 0 is left out, as in the accepted values of applyDistributionOption.
        first = 1;
    } else if (value.contains(QLatin1String("listversions"), Qt::CaseInsensitive)) {
        // Lists the versions on show now, so "distribution" must come before "action" for its
        // choice to count.
        listed = dverselect;
    }
    if (listed) {
        // Runs inside the option loop, so the output is written and flushed before the process is
        // ended.
        printComboItems(listed, first);
        // The private temporary directory is still empty: leave no trace.
        QDir().rmdir(tempDirPath);
        endProcess(0);
    }
}

void korvalinth::printComboItems(const QComboBox *combo, int firstIndex)
{
    for (int i = firstIndex; i < combo->count(); ++i) {
        // Held in a variable because constData points into it; the bytes are in the locale's
        // encoding, as a terminal expects.
        const QByteArray line = combo->itemText(i).toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    // Output to a pipe or file is buffered, and the caller ends the process right after this.
    std::fflush(stdout);
}
