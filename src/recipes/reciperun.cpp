// Carries out the plan of the chosen catalogue distribution (or custom-build
// entry): searches, downloads, unpacking, memdisk, note and kernel options.
#include "shell/korvalinth.h"

#include "catalogue/catalogue.h"
#include "recipes/recipes.h"

#include <QFile>

void korvalinth::runDistributionRecipe(const QString &runImageFile)
{
    // The plan derives the release word from selectedDistroVersion.
    RecipeInput input;
    input.distribution = selectedDistroName;
    input.version = selectedDistroVersion;
    input.live = isLiveVariant;
    input.netInstall = isNetInstallVariant;
    input.hdMedia = isHdMediaVariant;
    input.x64 = is64Bit;
    input.customBuild = customBuildEnabled();
    if (input.customBuild)
        input.custom = translatedCustomBuildTexts();
    const RecipePlan plan = planRecipe(input);

    const QString kernelFile = bootFilesDir + QStringLiteral("kvlkern");
    const QString initrdFile = bootFilesDir + QStringLiteral("kvlinit");
    QString found;
    for (const RecipeStep &step : plan.steps) {
        switch (step.kind) {
        case RecipeStep::IncludeSymlinks:
            ftpIncludeSymlinks = true;
            break;
        case RecipeStep::Search: {
            QList<QRegExp> patterns;
            for (const QString &p : step.patterns)
                patterns << QRegExp(p, Qt::CaseInsensitive);
            found = searchMirrorsForFile(step.directories, step.lowerBound, step.upperBound, patterns);
            break;
        }
        case RecipeStep::Fetch: {
            const QString destination = step.destination == RecipeDestination::KernelFile ? kernelFile
                : step.destination == RecipeDestination::InitrdFile                       ? initrdFile
                                                                                          : runImageFile;
            fetchFileFromUrl(step.addressFromSearch ? found : step.address, destination, int(step.minimumSize));
            break;
        }
        case RecipeStep::Unpack:
            if (!downloadFailureSeen)
                unpackImage(runImageFile);
            break;
        case RecipeStep::Memdisk:
            extractResourceFile(QStringLiteral("memdisk"), kernelFile);
            if (!QFile::exists(kernelFile)) {
                stopRunWithMessage(tr("The boot file memdisk could not be written to %1. The installation was stopped.")
                                       .arg(kernelFile));
                installationAbandoned = true;
                return;
            }
            break;
        case RecipeStep::Note:
            postInstallNote = step.text;
            break;
        case RecipeStep::Options:
            kernelOptions = step.text;
            break;
        }
        if (installationAbandoned)
            return;
    }

    // No branch matched, or a custom build has no entry of that name: there
    // was nothing to download, which is a failed download, not an
    // installation without a kernel.
    if (!plan.downloads())
        reportDownloadFailure(QString(), tr("There is no download for this distribution and version."));
}
