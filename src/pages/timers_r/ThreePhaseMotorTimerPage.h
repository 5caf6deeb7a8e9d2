#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <cstdint>
#include <string>

// The three-phase motor control timer: five radio groups, two lists each framed with a
// pair of single buttons, and six value boxes. A list picks a part of a register byte
// ("idb0", "idb1"), its button pair the operation on that part.
class CThreePhaseMotorTimerPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 221,
        .width = 304,
        .height = 152,
        .tag = "3PMotorCtrlTimer",
        .slotCount = 35,
        .tooltipCount = 30,
        .ruleTexts = 5,
        .namePartLength = 39,
        .highlightWithEquals = true,
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
        .boxStatementsBySlotRule = true,
        .parenlessCondition = ParenlessCondition::OptionZero,
        .panelGroup = 1,
    };

    explicit CThreePhaseMotorTimerPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox3Clicked();
    void OnRadiobox6Clicked();
    void OnRadiobox7Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    // One list with its button pair and the register byte they compose.
    struct IdbPair {
        int list;
        int first;
        int second;
        const char* name;
    };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int ValueBoxRow(const PageControl& box) const override;
    void ApplyStartFlags(const PageControl& control, int row) override;
    void ApplyRegisterSetting(int k, int g) override;
    bool IsActiveControl(const PageControl& control) const override;
    std::string ActiveNameOf(const PageControl& control) const override;
    void EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                  std::string& result) override;
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;

private:
    void MaskedGroupClicked(int n);
    void PairClicked(const IdbPair& pair);
    void ItemPicked(const IdbPair& pair, std::array<int, 10>& memory);
    void ComposeIdb(const IdbPair& pair, int button, std::array<int, 10>& memory);
    std::array<int, 10>& MemoryOf(const IdbPair& pair);
    void ForgetIdbButtons();
    void SetAppliedButton(const IdbPair& pair, int button);
    // The rows a composition reads: the byte's running value and a button's operations.
    int IdbRegisterRow(const IdbPair& pair) const;
    int IdbButtonRow(const IdbPair& pair, int button) const;
    // Writes a byte's value into its running cell and its slot, with the comment of the
    // item's operation on the button that composed it (the slot's own without one).
    void WriteIdb(const IdbPair& pair, std::uint32_t value, int button, int item);

    bool IsBox3Enabled() const;

    // Per pair: which of its buttons is applied to the item its list shows (0 first, 1
    // second). Each pair has its own, so that a click on the button a pair already shows
    // never composes, whatever the other pair did last.
    std::array<int, 2> m_lastIdbButton{};
    // Per item of list 1080 and 1086: the button checked when the item is picked again.
    std::array<int, 10> m_itemButton1{};
    std::array<int, 10> m_itemButton2{};
    // Per pair: the button and the item of the composition that wrote the byte's slot, -1
    // before any.
    std::array<int, 2> m_composedButton{-1, -1};
    std::array<int, 2> m_composedItem{-1, -1};
    bool m_ruleHasCondition = false;
};
