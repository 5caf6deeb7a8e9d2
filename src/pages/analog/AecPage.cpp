#include "pages/analog/AecPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate269 = {269, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CAecPage::CAecPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate269, {}, pOwner) {}
