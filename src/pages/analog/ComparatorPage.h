#pragma once

#include "pages/analog/AnalogValues.h"
#include "pages/analog/GridLayout.h"
#include "pages/frame/PeripheralPage.h"

#include <span>

// The comparator page: a mode group whose masks rule the page and open or close the
// interrupt-level panel, two-option groups and two lists that each write a register
// statement, and two check boxes of one block that write theirs and enable, while
// checked, the controls their masks name. The voltage-detection comparator page has the
// same shape with more groups.
class CComparatorPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 273,
        .width = GridWidth(),
        .height = 118,
        .tag = "Comparator",
        .slotCount = 10,
        .namePartLength = 49,
        .backOnKillFocus = false,
    };

    explicit CComparatorPage(CPageOwner* pOwner = nullptr);

    // The condition of the comparator pages' code rules, read from the controls of the
    // window: option n of groups 1 to 3 checked, or for "ComboEditbox_1" list 1080
    // enabled, whatever it shows. A control the window lacks is neither.
    static BOOL IsOptionSelected(const CWnd& window, const std::string& key, int n);

protected:
    // What sets the comparator pages apart.
    struct Shape {
        std::span<const MaskDependent> enableMask;
        // The check boxes' masks rule this many first positions of the enable mask.
        int boxMaskPositions = 0;
        // Positions whose controls are enabled while either box is checked.
        std::span<const int> eitherBoxPositions;
        // ApplyRegisterSetting finds the groups' rows among rows 0 to this - 1.
        int registerRows = 20;
    };

    CComparatorPage(const PagePolicy& policy, std::span<const PageControl> controls,
                    const Shape& shape, CPageOwner* pOwner);

    BOOL OnInitDialog() override;
    void ApplyRegisterSetting(int k, int g) override;
    BOOL IsOptionSelected(const std::string& key, int n) override;
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;

    void OnRadiobox1Clicked();
    void OnCombobox1SelChange() { ApplyListSetting(1); }
    void OnCombobox2SelChange() { ApplyListSetting(2); }
    void OnCheckbox1Clicked() { OnCheckboxClicked(1); }
    void OnCheckbox2Clicked() { OnCheckboxClicked(2); }

    // Stores a register text with its comment unless it has no "="; refreshes the list
    // with its name once stored.
    void StoreRegisterText(const std::string& text, const std::string& comment);
    // The row of group g among the rows ApplyRegisterSetting searches, -1 when none.
    int RegisterRowOf(int g) const;
    // Runs the handlers of groups 2 on and of the lists, in declaration order, with the
    // parameter list held.
    void RerunDependents();

    // The statement tables of a declaration: a group's register texts from column 3, its
    // comments from column 5.
    static constexpr int kRegisterColumn = 3;
    static constexpr int kCommentColumn = 5;

private:
    // The mode group's mask over the page's positions, then the dependents' handlers.
    void ApplyModeMask(const std::string& mask);
    void OnCheckboxClicked(int box);
    void ApplyCheckboxMask(const std::string& mask, int state);
    void ApplyCheckboxSetting(int box);
    void ApplyListSetting(int n);

    Shape m_shape;

    static const PageControl kControls[];
};
