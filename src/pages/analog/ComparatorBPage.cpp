#include "pages/analog/ComparatorBPage.h"

CComparatorBPage::CComparatorBPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
