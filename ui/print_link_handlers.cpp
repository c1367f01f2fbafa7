// Print and the site link.
#include "Unit_calc_block.h"

void TFormCalc::ButtonPrintClick(QObject*) {}

void TFormCalc::LabelSiteClick(QObject*) {}
