#pragma once

#include "pages/frame/PeripheralPage.h"

// The comparator page.
class CComparatorPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 273,
        .tag = "Comparator",
        .slotCount = 10,
        .backOnKillFocus = false,
        .emptyMaskReruns = false,
    };

    explicit CComparatorPage(CPageOwner* pOwner = nullptr);
};
