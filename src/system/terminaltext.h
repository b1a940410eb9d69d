// Outside text made safe for a terminal or a page, and a box's text as plain text.
#ifndef TERMINALTEXT_H
#define TERMINALTEXT_H

#include <QByteArray>
#include <QString>

// The box's text as plain text: tags dropped, line breaks kept.
QString plainBoxText(const QString &text);

// Text from outside (paths, entry names, addresses, server replies) made safe
// for a terminal or a page: every control character becomes \xHH, so that it
// cannot move the cursor, clear the screen or set the title.  With
// keepLineBreaks the line end and the tab stay.
QString escapeControlCharacters(const QString &text, bool keepLineBreaks = false);
// The same for standard error, line ends and tabs kept, in the locale's
// encoding.
QByteArray terminalText(const QString &text);

#endif
