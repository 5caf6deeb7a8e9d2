#include "pages/serial/CanPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate214 = {214, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CCanPage::CCanPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate214, {}, pOwner) {}
