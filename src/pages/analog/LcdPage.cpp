#include "pages/analog/LcdPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate243 = {243, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CLcdPage::CLcdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate243, {}, pOwner) {}
