#include "pages/serial/Sci1Page.h"

CSci1Page::CSci1Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
