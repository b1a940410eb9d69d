#include "shell/korvalinth.h"

bool korvalinth::initializeMainWindow(OptionPairs optionPairs)
{
    Q_UNUSED(optionPairs);
    // placeholder until the window initialisation is built
    secondlayer->setEnabled(false);
    secondlayer->hide();
    return false;
}
