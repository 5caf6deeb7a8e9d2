#include "pages/system/PortPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate129 = {129, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CPortPage::CPortPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate129, {}, pOwner) {}
