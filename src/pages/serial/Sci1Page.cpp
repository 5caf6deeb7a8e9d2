#include "pages/serial/Sci1Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate266 = {266, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CSci1Page::CSci1Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate266, {}, pOwner) {}
