// Writes the recipes' note texts as a C++ file of QT_TRANSLATE_NOOP lines, so
// that lupdate finds them: the notes are put together from the recipe table
// and the host table at run time and appear nowhere as one literal.
#include "recipes/recipes.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString cLiteral(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << "// Made by scripts/update-translations from the recipe table; not compiled.\n";
    for (const QString &note : recipeNoteSources())
        out << "QT_TRANSLATE_NOOP(\"korvalinth\", " << cLiteral(note) << ");\n";
    return 0;
}
