// The window's command-line options: each pair, in order, acts on the form
// as if the user had made that choice, sets a run flag, prints a listing, or
// starts the installation by itself.
#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "shell/startup.h"
#include "shell/automaticrun.h"
#include "shell/runend.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Collects the accepted values for a message. Passing 1 leaves out row 0, where fillCatalogue puts
// its placeholder; a firstIndex past the last row gives an empty list.
QStringList comboItems(const QComboBox *combo, int firstIndex)
{
    QStringList items;
    for (int i = firstIndex; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

}  // namespace

// Later pairs build on the form as earlier ones left it: "distribution" must precede "version",
// and "installtype" must precede "targetdrive", or the value is looked up in the wrong list. The
// result is true only after a yes to "autoinstall"; initializeMainWindow then returns at once and
// leaves the manual widgets shown. *hideManualMode is only ever cleared here, so the caller has to
// set it first.
bool korvalinth::applyWindowOptions(const OptionPairs &optionPairs, bool *hideManualMode)
{
    // An automatic run reads every option (a target drive may follow
    // "autoinstall"); a value that selects nothing ends it, since no person
    // is there to see what was chosen in its place.
    bool autoStart = false;
    QStringList unmatched;
    for (const QPair<QString, QString> &pair : optionPairs) {
        const QString option = windowOptionForKey(pair.first);
        const QString &value = pair.second;
        const bool yes = isYesValue(value);

        if (option == QLatin1String("method")) {
            // Substring tests that ignore case, so a value holding two of the words takes the
            // earlier branch. One that holds none of them leaves the buttons as they were.
            if (value.contains(QLatin1String("distribution"), Qt::CaseInsensitive))
                radioDistro->setChecked(true);
            else if (value.contains(QLatin1String("diskimage"), Qt::CaseInsensitive))
                radioFloppy->setChecked(true);
            else if (value.contains(QLatin1String("custom"), Qt::CaseInsensitive))
                radioManual->setChecked(true);
        } else if (option == QLatin1String("distribution")) {
            // MatchFixedString without the case flag compares the whole text and ignores case:
            // "abc" finds "ABC", "ab" does not.
            const int index = distroselect->findText(value, Qt::MatchFixedString);
            if (index >= 0)
                distroselect->setCurrentIndex(index);
            else
                unmatched << tr("No distribution is named \"%1\". Accepted values: %2.")
                                 .arg(value, comboItems(distroselect, 1).join(QStringLiteral(", ")));
        } else if (option == QLatin1String("version")) {
            const QStringList itemData = distroselect->itemData(distroselect->currentIndex()).toStringList();
            QStringList shown;
            for (int i = 0; i < dverselect->count(); ++i)
                shown << dverselect->itemText(i);
            const int index = versionOptionIndex(itemData, shown, value);
            if (index >= 0)
                dverselect->setCurrentIndex(index);
            else
                unmatched << tr("%1 has no version \"%2\". Accepted values: %3.")
                                 .arg(distroselect->currentText(), value, shown.join(QStringLiteral(", ")));
        } else if (option == QLatin1String("isofile") || option == QLatin1String("imgfile")) {
            const QString type = option == QLatin1String("isofile") ? tr("ISO") : tr("Floppy");
            const int index = diskimagetypeselect->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                diskimagetypeselect->setCurrentIndex(index);
            FloppyPath->setText(value);
            radioFloppy->setChecked(true);
        } else if (option == QLatin1String("kernelfile")) {
            KernelPath->setText(value);
        } else if (option == QLatin1String("initrdfile")) {
            InitrdPath->setText(value);
        } else if (option == QLatin1String("cfgfile")) {
            // The file is read as a syslinux configuration first, and as a GRUB legacy menu only
            // if that yields nothing. If both yield nothing the field is emptied.
            QString options = firstSyslinuxAppendOptions(value, QString(), QStringList(), QStringList());
            if (options.isEmpty())
                options = firstGrubLegacyKernelOptions(value);
            OptionEnter->setText(options);
        } else if (option == QLatin1String("kernelopts")) {
            OptionEnter->setText(value);
        } else if (option == QLatin1String("installtype")) {
            // Every value without one of these words means USB: "hdd" picks the hard disk, "usb"
            // or a misspelt word the USB drive. A change of index makes
            // on_typeselect_currentIndexChanged refill driveselect, so a "targetdrive" after this
            // pair is looked up among the new drives.
            const bool hardDisk = value.contains(QLatin1String("Hard"), Qt::CaseInsensitive)
                || value.contains(QLatin1String("HDD"), Qt::CaseInsensitive);
            const QString type = hardDisk ? hardDiskText() : usbDriveText();
            const int index = typeselect->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                typeselect->setCurrentIndex(index);
        } else if (option == QLatin1String("targetdrive")) {
            // Only a drive that the list offers for the install type: never
            // the system's own disk, a file or any other partition.
            const int index = driveselect->findText(value, Qt::MatchFixedString);
            // The last pair decides: a drive found here withdraws an earlier refusal. A refusal is
            // kept apart from unmatched, so it does not trigger the failure after the loop.
            if (index >= 0) {
                driveselect->setCurrentIndex(index);
                refusedTargetDrive.clear();
            } else {
                refusedTargetDrive = value;
            }
        } else if (option == QLatin1String("showcustom")) {
            if (yes)
                *hideManualMode = false;
        } else if (option == QLatin1String("nodistro")) {
            if (yes) {
                // The casts give the braced list one element type, without which the loop could
                // not deduce it.
                for (QWidget *w : {static_cast<QWidget *>(radioDistro), static_cast<QWidget *>(distroselect),
                                   static_cast<QWidget *>(dverselect)}) {
                    w->setEnabled(false);
                    w->setVisible(false);
                }
                // Moving up by 20 and growing by 20 keeps the lower edge in place: y 60 with
                // height 100 becomes y 40 with height 120, both ending at 160.
                intromessage->move(intromessage->x(), intromessage->y() - 20);
                intromessage->resize(intromessage->width(), intromessage->height() + 20);
            }
        } else if (option == QLatin1String("message")) {
            intromessage->setText(value);
        } else if (option == QLatin1String("persistentspace")) {
            // The text as a whole must be a decimal number: "512" is taken, "512MB" fails and
            // leaves the current value.
            bool ok = false;
            const int mib = value.toInt(&ok, 10);
            if (ok)
                persistencevalue->setValue(mib);
        } else if (option == QLatin1String("testingdownload")) {
            if (yes) {
                downloadTestOnly = true;
                quitWhenDone = true;
            }
        } else if (option == QLatin1String("exitoncompletion")) {
            if (yes)
                quitWhenDone = true;
        } else if (option == QLatin1String("skipextraction")) {
            if (yes)
                skipImageExtraction = true;
        } else if (option == QLatin1String("autoinstall")) {
            if (yes) {
                quitWhenDone = true;
                overwriteWithoutAsking = true;
                automaticRun = true;
                autoStart = true;
            }
        } else if (option == QLatin1String("action")) {
            // Stays null for an unknown action, which is then ignored. "listversions" prints what
            // dverselect holds at this point, so an earlier pair must have chosen the
            // distribution.
            const QComboBox *listed = nullptr;
            int first = 0;
            if (value.contains(QLatin1String("listdistros"), Qt::CaseInsensitive)) {
                listed = distroselect;
                first = 1;
            } else if (value.contains(QLatin1String("listversions"), Qt::CaseInsensitive)) {
                listed = dverselect;
            }
            if (listed) {
                printComboItems(listed, first);
                // The private temporary directory is still empty: leave no trace.
                QDir().rmdir(tempDirPath);
                endProcess(0);
            }
        }
    }
    // Tested after the loop because "autoinstall" may stand before or after the pair that failed.
    // Without it the messages are dropped and the form keeps its previous selection.
    if (autoStart && !unmatched.isEmpty())
        failAutomaticRun(tr("Unknown option value"), unmatched.join(QLatin1Char('\n')));
    return autoStart;
}

void korvalinth::printComboItems(const QComboBox *combo, int firstIndex)
{
    for (int i = firstIndex; i < combo->count(); ++i) {
        const QByteArray line = combo->itemText(i).toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    // Output to a pipe or file is buffered and has to be out before the caller ends the process,
    // however that is done.
    std::fflush(stdout);
}
