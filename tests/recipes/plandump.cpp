// Prints the host table and the plan of every catalogue key that has a
// recipe, one tab-separated line per item, for the test mirror.
#include "catalogue/catalogue.h"
#include "recipes/recipes.h"

#include <QCoreApplication>
#include <QTextStream>

// Each catalogue key is written as a key line followed by its plan's lines in the plan's own
// order. There is no end mark, so a step belongs to the last key line above it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    for (const auto &line : recipeHostTable())
        out << "host\t" << line.first << '\t' << line.second << '\n';
    const QStringList names = recipeDistributions();
    for (const CatalogueEntry &entry : builtInCatalogue()) {
        // A catalogue entry whose name has no recipe leaves no trace in the output, not even a key
        // line.
        if (!names.contains(entry.name))
            continue;
        for (const QString &key : entry.versions) {
            // The planner takes the version and the four flags apart from each other, while the
            // key line below keeps the key unsplit.
            const VersionKey k = splitVersionKey(key);
            RecipeInput in;
            in.distribution = entry.name;
            in.version = k.version;
            in.live = k.live;
            in.netInstall = k.netInstall;
            in.hdMedia = k.hdMedia;
            in.x64 = k.x64;
            out << "key\t" << entry.name << '\t' << key << '\n';
            for (const RecipeStep &s : planRecipe(in).steps) {
                // The patterns share one field, joined by the character U+0001, because the
                // directories after them take one tab-separated field each up to the end of the
                // line. With tabs between the patterns too, a reader could not tell where the
                // directories start.
                if (s.kind == RecipeStep::Search)
                    out << "search\t" << s.lowerBound << '\t' << s.upperBound << '\t' << s.patterns.join(QChar(1))
                        << '\t' << s.directories.join('\t') << '\n';
                else if (s.kind == RecipeStep::Fetch)
                    out << "fetch\t" << s.minimumSize << '\t'
                        << (s.destination == RecipeDestination::KernelFile       ? "kernel"
                                : s.destination == RecipeDestination::InitrdFile ? "initrd"
                                                                                 : "image")
                        << '\t' << (s.addressFromSearch ? QStringLiteral("<found>") : s.address) << '\n';
                else if (s.kind == RecipeStep::Memdisk)
                    out << "memdisk\n";
            }
        }
    }
    return 0;
}
