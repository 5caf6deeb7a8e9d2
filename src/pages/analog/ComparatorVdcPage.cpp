#include "pages/analog/ComparatorVdcPage.h"

CComparatorVdcPage::CComparatorVdcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
