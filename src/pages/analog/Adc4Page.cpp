#include "pages/analog/Adc4Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate274 = {274, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CAdc4Page::CAdc4Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate274, {}, pOwner) {}
