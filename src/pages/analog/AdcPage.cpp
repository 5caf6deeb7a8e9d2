#include "pages/analog/AdcPage.h"

CAdcPage::CAdcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
