#include "pages/serial/SciPage.h"

CSciPage::CSciPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
