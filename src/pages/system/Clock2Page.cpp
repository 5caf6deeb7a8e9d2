#include "pages/system/Clock2Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate204 = {204, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CClock2Page::CClock2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate204, {}, pOwner) {}
