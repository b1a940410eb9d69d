// Fuzz target: the removal records on a disk.  A line of "kvlfilel.txt" or
// "kvlpathl.txt" that the readers accept names a path below the root and
// writes back as the same line; the installation record reads back as it is
// written.
#include "bootloader/removal.h"
#include "fuzzsupport.h"

#include <QDir>

namespace {

// Puts one input through three readers: its lines as text paths, its lines as raw placed items,
// and the whole as an installation record. Paths that come out must pass checkBelowRoot, and
// parsed items and records must survive being written and parsed again. A line that a reader
// refuses is skipped, not a failure.
const QString root = QStringLiteral("/kvlroot");

void checkBelowRoot(const QString &relative, const QString &line)
{
    FUZZ_CHECK(!relative.isEmpty() && !relative.startsWith(QLatin1Char('/')), line);
    FUZZ_CHECK(!relative.contains(QChar(0)), line);
    for (const QString &part : relative.split(QLatin1Char('/')))
        FUZZ_CHECK(!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."), line);
    // cleanPath works on the text alone, so the root need not exist. The "/" in the comparison
    // keeps "/kvlroot2" from passing as below "/kvlroot".
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
    FUZZ_CHECK(path.startsWith(root + QLatin1Char('/')), line);
}

bool sameRecord(const InstallationRecord &a, const InstallationRecord &b)
{
    // Comparing the sizes first keeps b.menus.at(i) in range in the loop.
    if (a.createdFiles != b.createdFiles || a.stagingDirectories != b.stagingDirectories
        || a.menus.size() != b.menus.size())
        return false;
    for (int i = 0; i < a.menus.size(); ++i) {
        const MenuChangeRecord &x = a.menus.at(i), &y = b.menus.at(i);
        if (x.menu != y.menu || x.created != y.created || x.writtenSha256 != y.writtenSha256
            || x.backupSha256 != y.backupSha256 || x.added != y.added || x.replacedLines != y.replacedLines)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        QString relative;
        if (checkedRecordPath(line, &relative))
            checkBelowRoot(relative, line);
    }
    // Split as bytes, since decoding would replace invalid UTF-8 before the reader saw it.
    for (const QByteArray &line : bytes.split('\n')) {
        PlacedItem item;
        if (!parsePlacedLine(line, &item))
            continue;
        checkBelowRoot(item.path, QString::fromUtf8(line));
        PlacedItem again;
        const QByteArray written = formatPlacedLine(item);
        // The newline is cut off again because the reader gets its lines without one, as from the
        // split above.
        FUZZ_CHECK(written.endsWith('\n') && parsePlacedLine(written.left(written.size() - 1), &again) && again == item,
                   QString::fromUtf8(line));
    }

    InstallationRecord record;
    // The result is not looked at: whatever the record holds, even after a refusal, must pass the
    // checks below and read back equal.
    parseInstallationRecord(bytes, &record);
    for (const PlacedItem &f : record.createdFiles + record.stagingDirectories)
        checkBelowRoot(f.path, f.path);
    for (const MenuChangeRecord &m : record.menus) {
        FUZZ_CHECK(m.menu == QLatin1String("grub/grub.cfg") || m.menu == QLatin1String("grub/menu.lst"), m.menu);
        QByteArray result;
        // The same input also serves as the menu's content.
        if (removeAppendedEntries(bytes, m, &result))
            FUZZ_CHECK(!m.added.isEmpty() && bytes.contains(m.added), QString());
    }
    InstallationRecord again;
    FUZZ_CHECK(parseInstallationRecord(formatInstallationRecord(record), &again), QString());
    FUZZ_CHECK(sameRecord(record, again), QString::fromUtf8(formatInstallationRecord(record)));
    return 0;
}
