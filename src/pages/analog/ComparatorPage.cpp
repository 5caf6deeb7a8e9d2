#include "pages/analog/ComparatorPage.h"

CComparatorPage::CComparatorPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
