#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <string>

// The UART3 page: its bit rate and transmit-buffer values.
class CUart3Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 227,
        .width = 340,
        .height = 186,
        .tag = "UART3",
        .rows = 130,
        .columns = 610,
        .maxCellLength = 2500,
        .slotCount = 60,
        .tooltipCount = 40,
        .ruleItems = 130,
        .ruleTexts = 5,
        .namePartLength = 59,
        .emptyMaskReruns = false,
    };

    explicit CUart3Page(CPageOwner* pOwner = nullptr);

    // The level texts of the definition's "ExtraSetting_Combobox_" lines whose key names
    // "SIO": those of the page's SIO modes.
    std::array<std::string, 5> m_extraSettingComboSio;
    // 1 when the definition's first group is laid out as the "v1.31" parts have it.
    int m_bV131Layout = 0;
};
