#pragma once

#include "platform/MessageMap.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QIcon;

struct WINDOWPLACEMENT {
    int showCmd = SW_HIDE;
    CRect rcNormalPosition; // in the parent's client coordinates (screen for windows)
};

class CWnd;

// The object is there and its window exists.
bool HasWindow(const CWnd* window);

// A window object. The window itself is a widget that comes and goes while the
// object lives on: GetSafeHwnd() != nullptr means "the window exists". When a parent
// window is destroyed its child windows end with it, and their objects report no
// window. Every operation on an object without a window does nothing.
//
// The state of a control lives in its widget. Control ids are unique only within
// their window, so every lookup goes through the owning window (GetDlgItem).
class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd.data(); }
    // The object of a window: the one bound to it (DDX_Control), else the object the
    // layer made with the control; null for widgets that are not the layer's.
    static CWnd* FromHandle(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();

    virtual BOOL DestroyWindow();
    // Returns whether the window was visible (own flag) before.
    BOOL ShowWindow(int nCmdShow);
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    // The window's own flag: a control of a disabled window is still "enabled".
    BOOL IsWindowEnabled() const;
    // Its own flag and its parents'.
    BOOL IsWindowVisible() const;
    void SetWindowText(const std::string& text);
    void GetWindowText(std::string& text) const;
    std::string GetWindowText() const;

    // Positions are in the parent's client coordinates; a top-level window's are on the
    // screen and its rectangle includes the frame.
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    // pWndInsertAfter: &wndTop, &wndBottom or a sibling to stand just behind.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(CRect* rect) const; // on the screen
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    // Centres a top-level window on its owner, or on the screen without a visible one,
    // and keeps it on that screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // The part of the screen holding the window that windows may use (the screen less
    // the desktop's panels); empty when there is no screen.
    CRect GetWorkArea() const;

    // Returns the window that had the focus before.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetParent() const;
    void SetIcon(const QIcon& icon, BOOL bBigIcon);
    // The name assistive technology announces for the window, where its text or title
    // does not say what it is.
    void SetAccessibleName(const std::string& name);
    void Invalidate(BOOL bErase = TRUE);
    // Stops repainting the window until UnlockWindowUpdate (one window at a time).
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    // Queues the message; the layer delivers WM_KEYDOWN through PreTranslateMessage
    // and the default dialog keys once control returns to the message loop (in tests:
    // at the test driver's next action). Other messages are refused.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int nID) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void SetDlgItemText(int nID, const std::string& text);
    void GetDlgItemText(int nID, std::string& text) const;

    // The framework's messages. PreTranslateMessage sees every key-down before it is
    // dispatched: first the window the key is addressed to, then its parents up to the
    // top-level window; TRUE eats the key.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The window itself lost the focus (not one of its children).
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnMove(int x, int y);
    // Before the window is shown or hidden by ShowWindow (or shown by a modal run).
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    // The window's close box; by default the window is destroyed.
    virtual void OnClose();
    // The window is being destroyed: it still exists, and its children are told after it.
    virtual void OnDestroy();

    // Runs the handler of a control notification from the message maps, the most
    // derived class's first; FALSE when no map has one.
    virtual BOOL OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult);

    // Places for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Set by the objects that create their windows (dialogs): destroying the object
    // destroys the window.
    bool m_bOwnsWindow = false;

private:
    QPointer<QWidget> m_hWnd;
};

// Holds a window's repainting back for a scope (LockWindowUpdate) and lets it go at the
// scope's end; a lock taken before the scope stays for its own scope to end.
class CWindowUpdateLock {
public:
    explicit CWindowUpdateLock(CWnd& window);
    ~CWindowUpdateLock();
    CWindowUpdateLock(const CWindowUpdateLock&) = delete;
    CWindowUpdateLock& operator=(const CWindowUpdateLock&) = delete;

private:
    CWnd& m_window;
    bool m_taken = false;
};
