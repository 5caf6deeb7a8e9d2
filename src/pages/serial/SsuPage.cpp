#include "pages/serial/SsuPage.h"

CSsuPage::CSsuPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
