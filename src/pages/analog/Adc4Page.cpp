#include "pages/analog/Adc4Page.h"

CAdc4Page::CAdc4Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
