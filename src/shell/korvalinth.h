// The program's one window and the state of one installation run.
//
// The installation logic is spread over member functions that live in the
// source directories of their concern (shell, catalogue, drives, bootloader,
// image, fetch, recipes); this header declares them all.  Each group below is
// owned by the directory named in its heading.
#ifndef KORVALINTH_H
#define KORVALINTH_H

#include <QMap>
#include <QPair>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "shell/ui_korvalinthui.h"

class QFile;

// The command line as (key, value) pairs, in argument order.
typedef QList<QPair<QString, QString>> OptionPairs;

class korvalinth : public QWidget, private Ui::korvalinthui
{
    Q_OBJECT

public:
    explicit korvalinth(QWidget *parent = nullptr);
    ~korvalinth() override;

    // Tests and the start-up routine reach the form through this.
    Ui::korvalinthui *form() { return this; }

    // ---- shell: step markers and run state --------------------------------
    QString currentStepMarker;
    QString doneStepMarker;
    QString tempDirPath;
    QString selectedDistroName;
    QString selectedDistroVersion;
    bool skipImageExtraction = false;
    bool is64Bit = false;
    bool isLiveVariant = false;
    bool isNetInstallVariant = false;
    bool isHdMediaVariant = false;
    bool overwriteWithoutAsking = false;
    bool ftpIncludeSymlinks = false;
    bool outOfSpaceIgnored = false;
    bool imageHasSyslinuxConfig = false;
    bool downloadFailureSeen = false;
    bool quitWhenDone = false;
    bool downloadTestOnly = false;
    bool saltImageMode = false;
    bool stripCommonTopDir = false;
    QString commonTopDir;
    QString saltImageRoot;
    int persistenceSizeMiB = 0;
    QStringList imageSyslinuxConfigs;
    QString targetRootDir;
    QString bootFilesDir;
    QString targetKind;
    QString targetDevice;
    QString targetDisk;
    QString rootDeviceSpec;
    QString targetLabel;
    QString postInstallNote;
    QString kernelKeyword;
    QString kernelTypeArgument;
    QString kernelPath;
    QString kernelOptions;
    QString initrdKeyword;
    QString initrdPath;
    QString initrdTypeArgument;
    QString syslinuxInitrdPrefix;
    QString sevenZipPath;
    QStringList menuEntryKernels;
    QStringList menuEntryInitrds;
    QStringList menuEntryLabels;
    QStringList menuEntryOptions;
    QMap<QString, QString> grubVariables;
    QString fdiskPath;
    QString sfdiskPath;
    QString dfPath;
    QString blkidPath;
    QString volIdPath;
    QString syslinuxInstallerPath;
    QString extlinuxInstallerPath;
    QString mke2fsPath;
    QString mlabelPath;
    QString e2labelPath;
    bool targetIsExtFs = false;

    // Set once the user answered "Yes" to the out-of-space question: the run
    // is abandoned and no later step writes anything.
    bool installationAbandoned = false;
    // Set while the OK slot runs, so that a second press is ignored.
    bool okInProgress = false;

    // ---- shell: file helpers ---------------------------------------------
    void removeFile(const QString &path);
    void removeOpenFile(QFile &file);
    bool storeTextFile(const QString &text, const QString &path);
    bool rewriteFileLines(const QString &path, const QRegExp &pattern, const QString &replacement);
    bool confirmOverwrite(const QString &path);
    bool extractResourceFile(const QString &resourceName, const QString &destination);
    QStringList makeDirectories(const QString &baseDir, const QStringList &names);
    bool guardFreeSpace(const QString &dir);
    bool askAbortOnOutOfSpace(const QString &dir);
    bool renameReplacing(const QString &oldPath, const QString &newPath);
    QString extractResourceToTempFile(const QString &resourceName, const QString &extension);
    bool moveFileReplacing(QFile &source, QFile &destination);
    // Copies a file on a worker thread while the progress page shows it.
    // Returns false when the copy did not complete.
    bool copyFileWithProgress(const QString &source, const QString &destination);
    QString findRequiredCommand(const QString &name, const QString &mode, const QString &package);
    QString formatByteSize(quint64 bytes);

    // ---- catalogue: window initialisation and options --------------------
    bool initializeMainWindow(OptionPairs optionPairs);
    void fillCatalogue();
    void applyCustomBuild();
    void locateHelperCommands();
    // The option step: returns true when "autoinstall" took effect; clears
    // *hideManualMode when "showcustom" asks to keep the manual mode.
    bool applyWindowOptions(const OptionPairs &optionPairs, bool *hideManualMode);
    void printComboItems(const QComboBox *combo, int firstIndex);
    void hideManualMode();

    // ---- drives: target drives and volume identifiers ---------------------
    QString findMountPoint(const QString &device);
    QString findDeviceOfMountPoint(const QString &mountDir);
    QString readVolumeUuid(const QString &device);
    QString readVolumeLabel(const QString &device);
    QString makeRootDeviceSpec(const QString &device);
    void setVolumeLabel(const QString &device, const QString &label);
    QStringList collectTargetDrives();
    QStringList currentTargetDrives();
    void refillDriveList();
    QStringList listAllPartitions();
    // The whole disk that holds a partition (from sysfs), with the partition
    // number; a whole device gives itself and 0.
    static QString diskOfPartition(const QString &device, int *partitionNumber = nullptr);

    // ---- bootloader: syslinux/extlinux, GRUB entries, finishing, removal --
    void dispatchInstallByType();
    void installSyslinux();
    bool installMenuModule(const QString &dir);
    void writeGeneratedMenu();
    void installImageMenus();
    void configureHardDiskGrub();
    void configureGrub2Menu();
    void configureGrubLegacyMenu();
    void recordHardDiskInstallation();
    QString grub2DeviceName(const QString &device);
    QString grubLegacyDeviceName(const QString &device);
    int indexFromSecondLastChar(const QString &device);
    int indexFromLastChar(const QString &device);
    int letterToIndex(QChar c);
    void finishInstallation();
    bool writePersistenceFile();
    void noteInstallFailure(const QString &what, const QString &output = QString());
    // What went wrong in the boot-loader and finishing steps, shown on the
    // final page; empty when everything succeeded.
    QStringList installFailures;

    // ---- image: unpacking and boot menus ----------------------------------
    QString adaptKernelOptions(const QString &options);
    QString firstSyslinuxAppendOptions(const QString &cfgPath, const QString &imagePath,
                                       const QStringList &archiveFiles, QStringList visited);
    QString firstGrubLegacyKernelOptions(const QString &menuPath);
    // menu readers
    // ((kernels, initrds), (labels, options)), the same type as the global
    // BootEntryLists of image/menureaders.h.
    typedef QPair<QPair<QStringList, QStringList>, QPair<QStringList, QStringList>> BootEntryLists;
    BootEntryLists parseSyslinuxConfig(const QString &cfgFile, const QString &archive,
                                       const QStringList &archiveFiles, QStringList visited);
    BootEntryLists parseSyslinuxInclude(const QString &includePath, const QString &archive,
                                        const QStringList &archiveFiles, QStringList visited);
    QString firstSyslinuxAppendOptionsFromInclude(const QString &includePath, const QString &archive,
                                                  const QStringList &archiveFiles, QStringList visited);
    void readGrubVariables(const QString &cfgFile);
    BootEntryLists parseGrub2Config(const QString &cfgFile, const QString &archive,
                                    const QStringList &archiveFiles, QStringList visited);
    BootEntryLists parseGrub2Include(const QString &includePath, const QString &archive,
                                     const QStringList &archiveFiles, QStringList visited);
    QString firstGrub2LinuxOptions(const QString &cfgFile, const QString &archive,
                                   const QStringList &archiveFiles, QStringList visited);
    QString firstGrub2LinuxOptionsFromInclude(const QString &includePath, const QString &archive,
                                              const QStringList &archiveFiles, QStringList visited);
    BootEntryLists parseGrubLegacyMenu(const QString &menuFile);
    // All boot entries of an image's menus, and its default kernel options
    // ("*SaLT*" for an image of the SaLT kind).
    BootEntryLists collectBootEntries(const QString &archive, const QStringList &archiveFiles);
    QString findDefaultKernelOptions(const QString &archive, const QStringList &archiveFiles);
    // The text of one file of the image, read from a temporary copy that is
    // removed again; "" when nothing could be extracted.
    QString readImageEntryText(const QString &entry, const QString &archive, const QString &extension);
    // unpacking
    void readArchiveListing(const QString &archive, QStringList &fileNames,
                            QList<quint64> &fileSizes, QStringList &directoryNames);
    // expectedSize < 0: the listing gave no size to check the result against.
    bool unpackArchiveEntry(const QString &entry, const QString &destination,
                            const QString &archive, qint64 expectedSize = -1);
    QStringList unpackArchiveEntries(const QString &archive, const QString &destPrefix,
                                     const QStringList &fileNames, const QList<quint64> &fileSizes,
                                     const QStringList &destNames);
    bool extractEntryToFile(const QString &entry, const QString &destination, const QString &archive,
                            qint64 expectedSize, bool wholeStream);
    bool placeStagedFile(const QString &staged, const QString &destination);
    QString locateKernelFile(const QString &archive, const QStringList &fileNames,
                             const QList<quint64> &fileSizes);
    QString locateInitrdFile(const QString &archive, const QStringList &fileNames,
                             const QList<quint64> &fileSizes);
    bool copyKernelFromImage(const QString &archive, const QString &destination,
                             const QStringList &fileNames, const QList<quint64> &fileSizes);
    bool copyInitrdFromImage(const QString &archive, const QString &destination,
                             const QStringList &fileNames, const QList<quint64> &fileSizes);
    QString findArchivePath(const QString &menuPath, const QStringList &fileNames);
    void unpackImage(const QString &imagePath);
    void unpackImageLayer(const QString &imagePath, int depth);
    void installRescueImage(const QString &imagePath);
    void moveStepLinesToExtraction();
    void writeRemovalRecord(const QString &name, const QStringList &lines);

    // ---- fetch: downloads --------------------------------------------------
    // Downloads an http://, https:// or ftp:// address to destination,
    // following redirects and refresh pages.  A transfer error, a cut-short
    // body, an HTTP status of 400 or above, or a file below minimumSize ends
    // on the failure page with downloadFailureSeen set (and the process, when
    // exit on completion was asked); the caller reads that flag.
    void fetchFileFromUrl(const QString &url, const QString &destination, int minimumSize);
    // An HTTP page as text (at most its first 8 MiB), redirects followed;
    // "" when it could not be fetched.
    QString loadPageText(const QString &url);
    // The failure page for an address, with the reason when one is known.
    void reportDownloadFailure(const QString &url, const QString &reason = QString());
    // Mirror search: the best-matching file over the directories, "" when
    // none matches a pattern.  Size bounds are exclusive and apply to FTP.
    QString searchMirrorsForFile(const QStringList &directories, qint64 minSize, qint64 maxSize,
                                 const QList<QRegExp> &patterns);
    QPair<QString, int> searchDirectoryForFile(const QString &directory, qint64 minSize, qint64 maxSize,
                                               const QList<QRegExp> &patterns);
    QStringList listRemoteDirectory(const QString &directory, qint64 minSize, qint64 maxSize);
    QStringList listFtpDirectory(const QString &directory, qint64 minSize, qint64 maxSize);
    QStringList listHttpDirectoryLinks(const QString &directory);
    QPair<QString, int> bestMatchingFile(const QStringList &names, const QList<QRegExp> &patterns);
    // Transfer limits, and certificates to trust in place of the system's
    // store (empty: the system's; tests set their own).
    int downloadConnectTimeoutSeconds = 30;
    int downloadStallSeconds = 60;
    QString downloadCaFile;

    // ---- recipes: the installation run -------------------------------------
    void fetchFilesAndInstall();
    // Copies a local kernel, initrd or floppy image to the target; a failed
    // copy stops the run with a message on the final page (false).
    bool copySourceFile(const QString &source, const QString &destination);
    void stopRunWithMessage(const QString &message);
    void removeRunLeftovers();
    // The recipe of the chosen catalogue distribution.
    void runDistributionRecipe(const QString &release, const QString &runImageFile);

private slots:
    void on_distroselect_currentIndexChanged(int distroselectIndex);
    void on_typeselect_currentIndexChanged(int typeselectIndex);
    void on_dverselect_currentIndexChanged();
    void on_diskimagetypeselect_currentIndexChanged();
    void on_FloppyFileSelector_clicked();
    void on_KernelFileSelector_clicked();
    void on_InitrdFileSelector_clicked();
    void on_CfgFileSelector_clicked();
    void on_cancelbutton_clicked();
    void on_fexitbutton_clicked();

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void cpprogressupdate64(qint64 dlbytes, qint64 maxbytes);
    void on_okbutton_clicked();
    void killApplication();
};

#endif
