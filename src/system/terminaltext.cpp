// Outside text made safe for a terminal or a page, and a box's text as plain text.
#include "system/terminaltext.h"

#include <QRegExp>
#include <QTextDocumentFragment>

// Reduces text to characters that are harmless to show. Box text loses its HTML, while outside
// text gets its control characters spelled out, and terminalText runs that same escaping before it
// encodes for the locale.
QString plainBoxText(const QString &text)
{
    // Text without a tag skips the HTML parser, which would fold its line breaks into spaces.
    if (!text.contains(QLatin1Char('<')))
        return text;
    QString t = text;
    t.replace(QRegExp(QStringLiteral("<br\\s*/?>"), Qt::CaseInsensitive), QStringLiteral("\n"));
    return QTextDocumentFragment::fromHtml(t).toPlainText();
}

QString escapeControlCharacters(const QString &text, bool keepLineBreaks)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\t');
        // An escape character (0x1b) comes out as the four characters \x1b.
        if (c.category() == QChar::Other_Control && !(keepLineBreaks && lineBreak))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QByteArray terminalText(const QString &text)
{
    return escapeControlCharacters(text, true).toLocal8Bit();
}
