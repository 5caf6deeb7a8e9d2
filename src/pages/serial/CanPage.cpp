#include "pages/serial/CanPage.h"

CCanPage::CCanPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
