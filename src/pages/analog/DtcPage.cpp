#include "pages/analog/DtcPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate101 = {101, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CDtcPage::CDtcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate101, {}, pOwner) {}
