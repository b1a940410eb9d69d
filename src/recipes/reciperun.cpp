// Carries out the plan of the chosen catalogue distribution (or custom-build
// entry): searches, downloads, unpacking, memdisk, note and kernel options.
#include "shell/korvalinth.h"

#include "catalogue/catalogue.h"
#include "recipes/recipes.h"

#include <QFile>

namespace {

// The chosen distribution, version and variant, as the plan takes them.
RecipeInput chosenRecipeInput(const korvalinth &window)
{
    // The plan derives the release word from selectedDistroVersion.
    RecipeInput input;
    input.distribution = window.selectedDistroName;
    input.version = window.selectedDistroVersion;
    input.live = window.isLiveVariant;
    input.netInstall = window.isNetInstallVariant;
    input.hdMedia = window.isHdMediaVariant;
    input.x64 = window.is64Bit;
    input.customBuild = customBuildEnabled();
    if (input.customBuild)
        input.custom = translatedCustomBuildTexts();
    return input;
}

// A search step's patterns, each matched ignoring case.
QList<QRegExp> searchPatterns(const QStringList &patterns)
{
    QList<QRegExp> out;
    for (const QString &p : patterns)
        out << QRegExp(p, Qt::CaseInsensitive);
    return out;
}

// The file a fetch step downloads to.
QString fetchDestination(RecipeDestination destination, const QString &kernelFile, const QString &initrdFile,
                         const QString &runImageFile)
{
    switch (destination) {
    case RecipeDestination::KernelFile:
        return kernelFile;
    case RecipeDestination::InitrdFile:
        return initrdFile;
    case RecipeDestination::RunImage:
        break;
    }
    return runImageFile;
}

}  // namespace

void korvalinth::runDistributionRecipe(const QString &runImageFile)
{
    const RecipePlan plan = planRecipe(chosenRecipeInput(*this));

    const QString kernelFile = bootFilesDir + QStringLiteral("kvlkern");
    const QString initrdFile = bootFilesDir + QStringLiteral("kvlinit");
    QString found;
    for (const RecipeStep &step : plan.steps) {
        switch (step.kind) {
        case RecipeStep::IncludeSymlinks:
            ftpIncludeSymlinks = true;
            break;
        case RecipeStep::Search:
            found =
                searchMirrorsForFile(step.directories, step.lowerBound, step.upperBound, searchPatterns(step.patterns));
            break;
        case RecipeStep::Fetch:
            fetchFileFromUrl(step.addressFromSearch ? found : step.address,
                             fetchDestination(step.destination, kernelFile, initrdFile, runImageFile),
                             int(step.minimumSize));
            break;
        case RecipeStep::Unpack:
            if (!downloadFailureSeen)
                unpackImage(runImageFile);
            break;
        case RecipeStep::Memdisk:
            if (!placeMemdisk(kernelFile)) {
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
