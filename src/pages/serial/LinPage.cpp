#include "pages/serial/LinPage.h"

CLinPage::CLinPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
