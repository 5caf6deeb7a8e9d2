#pragma once

#include <span>
#include <string>

class CListCtrl;
class CPeripheralPage;
class CWnd;

// What a page uses of the window that owns it: the peripheral set-up page for the
// peripheral pages, the MCU selection page for the two clock pages.
class CPageOwner {
public:
    // The parameter list (control 1054) that the page fills.
    virtual CListCtrl& GetParamList() = 0;
    // The list draws the row whose text equals this one as the current row; "" none.
    virtual void SetCurrentText(const std::string& text) = 0;
    // The interrupt-level choices of the page's own list position (entries 1 to 4 the
    // level lists, 5 to 20 the source boxes); empty when the owner uses no panel. The
    // page lists and generates these, whatever the panel window shows or whether it
    // exists yet.
    virtual std::span<const int> GetPanelRow(const CPeripheralPage& page) = 0;
    // The owner's Back command.
    virtual void OnBack() = 0;
    // Where Ctrl sends the focus: the Generate button, or the Next button of the MCU
    // selection page.
    virtual CWnd* GetCtrlTarget() = 0;
    // Whether the page's mode radios open and close the interrupt-level panel: set while
    // the owner uses the panel for the page shown.
    virtual bool IsPanelForPage() const { return false; }
    // Fills the interrupt-level panel for the page's own list position with the lines of
    // the kind, and keeps the kind for the position's next selection; "" fills nothing and
    // forgets the kind.
    virtual void FillPanelFor(const CPeripheralPage&, const std::string& /*kind*/) {}
    // Resets the interrupt-level choices of the page's position: each level list to its
    // first item, each source box unchecked.
    virtual void ResetPanelChoices(const CPeripheralPage&) {}
    // After the user changed a control of the page: the page shown is brought up to date as
    // selecting it again would, so that it shows what Generate writes.
    virtual void OnPageChangedByUser(CPeripheralPage&) {}

    // What a page asks of the interrupt-level panel; an owner without the panel keeps
    // these answers. The panel control whose handler runs now (1 to 4 a level list, 5 to
    // 20 a source check box), -1 for none.
    virtual int GetPanelActiveControl() { return -1; }
    // Opens (1) or closes (0) the panel.
    virtual void ShowPanelForPage(int /*mode*/) {}
    // Where Ctrl sends the focus while the panel is open: its first level list when that
    // is shown, else its first source check box; null while the panel is closed.
    virtual CWnd* GetPanelFocusTarget() { return nullptr; }

protected:
    ~CPageOwner() = default;
};
