#pragma once

#include "pages/frame/PeripheralPage.h"

// The voltage-detection comparator page.
class CComparatorVdcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 256,
        .tag = "ComparatorVDC",
        .slotCount = 20,
        .tooltipCount = 20,
        .backOnKillFocus = false,
        .emptyMaskReruns = false,
    };

    explicit CComparatorVdcPage(CPageOwner* pOwner = nullptr);
};
