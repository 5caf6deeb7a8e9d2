#include "pages/serial/SsuPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate199 = {199, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CSsuPage::CSsuPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate199, {}, pOwner) {}
