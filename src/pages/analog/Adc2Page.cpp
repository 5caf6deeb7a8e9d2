#include "pages/analog/Adc2Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate208 = {208, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CAdc2Page::CAdc2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate208, {}, pOwner) {}
