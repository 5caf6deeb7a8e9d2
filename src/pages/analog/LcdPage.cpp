#include "pages/analog/LcdPage.h"

CLcdPage::CLcdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
