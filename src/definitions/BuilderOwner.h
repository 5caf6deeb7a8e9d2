#pragma once

class CClock2Page;
class CClockPage;
class CPageOwner;
class CWnd;

// What the builders' window steps use of the window that hosts the pages (the
// peripheral set-up page): where a page window is created, whom the page reports to,
// and how the built page is shown.
class CBuilderOwner {
public:
    // The owner the built page reports to; it becomes the page's m_pParent.
    virtual CPageOwner& GetPageOwner() = 0;
    // The window the page windows are children of: the tab control.
    virtual CWnd* GetPageParentWnd() = 0;
    // The list position whose page is being built (m_curSel).
    virtual int GetCurSel() const = 0;
    // Shows the page window of the list position and hides the other pages.
    virtual void ShowPeripheralPage(int position) = 0;
    // The clock pages the pages that compute with the clock are handed (null: none).
    virtual CClockPage* GetClockPage() const = 0;
    virtual CClock2Page* GetClock2Page() const = 0;

protected:
    ~CBuilderOwner() = default;
};
