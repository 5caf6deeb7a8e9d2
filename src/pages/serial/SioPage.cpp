#include "pages/serial/SioPage.h"

CSioPage::CSioPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
