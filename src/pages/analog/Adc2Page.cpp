#include "pages/analog/Adc2Page.h"

CAdc2Page::CAdc2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
