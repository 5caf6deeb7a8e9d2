#include "pages/analog/DtcPage.h"

CDtcPage::CDtcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
