#include "pages/analog/DacPage.h"

CDacPage::CDacPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
