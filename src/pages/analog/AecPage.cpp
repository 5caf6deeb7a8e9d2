#include "pages/analog/AecPage.h"

CAecPage::CAecPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
