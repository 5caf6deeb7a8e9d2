#include "pages/analog/DmaPage.h"

CDmaPage::CDmaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
