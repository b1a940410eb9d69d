#include "shell/korvalinth.h"

void korvalinth::on_distroselect_currentIndexChanged(int distroselectIndex) { Q_UNUSED(distroselectIndex); }
void korvalinth::on_dverselect_currentIndexChanged() {}
void korvalinth::on_diskimagetypeselect_currentIndexChanged() {}
void korvalinth::on_FloppyFileSelector_clicked() {}
void korvalinth::on_KernelFileSelector_clicked() {}
void korvalinth::on_InitrdFileSelector_clicked() {}
void korvalinth::on_CfgFileSelector_clicked() {}
void korvalinth::on_cancelbutton_clicked() { close(); }
void korvalinth::on_fexitbutton_clicked() { close(); }
