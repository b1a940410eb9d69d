// Fuzz target: GRUB environment blocks ("grubenv") read into the variables
// that a GRUB 2 menu of the same image then uses.  The first part of the
// input is the block, a second part (after "#@ grub.cfg") the menu.
#include "fuzzsupport.h"
#include "image/menureaders.h"

#include <QMap>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QPair<QString, QString>> parts = inputParts(inputText(data, size), QStringLiteral("boot/grub/grubenv"));
    QMap<QString, QString> variables;
    readGrubVariablesText(parts.first().second, variables);
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        FUZZ_CHECK(it.key() == it.key().trimmed(), it.key());
        FUZZ_CHECK(!it.key().contains(QLatin1Char('\n')) && !it.value().contains(QLatin1Char('\n')), it.key());
    }
    if (parts.size() > 1) {
        MenuReaderEnv env;
        env.kernelPath = QStringLiteral("/kvlkern");
        env.initrdPath = QStringLiteral("/kvlinit");
        env.grubVariables = &variables;
        for (const BootEntry &e : parseGrub2Text(parts.at(1).second, env, {}))
            FUZZ_CHECK(!e.options.contains(QLatin1Char('\n')), e.options);
    }
    return 0;
}
