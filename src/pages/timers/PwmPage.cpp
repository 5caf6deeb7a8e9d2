#include "pages/timers/PwmPage.h"

CPwmPage::CPwmPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
