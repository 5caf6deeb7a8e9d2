#include "pages/system/WkpPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate263 = {263, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CWkpPage::CWkpPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate263, {}, pOwner) {}
