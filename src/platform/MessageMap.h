#pragma once

#include "platform/WinTypes.h"

#include <type_traits>

class CWnd;

// One binding of a message map: a control notification (WM_COMMAND with a code, or
// WM_NOTIFY with an NMHDR code) of control `id` to a member handler. The handler is
// a small function that casts the window to the class of the map and calls the
// member; the macros below write it.
struct MessageMapEntry {
    UINT message = 0; // WM_COMMAND or WM_NOTIFY; 0 ends the table
    UINT code = 0;
    int id = 0;
    void (*handler)(CWnd& window, NMHDR* header, LRESULT* result) = nullptr;
};

// The table of one class and the way to its base class's table.
struct MessageMap {
    const MessageMap* (*base)() = nullptr;
    const MessageMapEntry* entries = nullptr;
};

// In the class body.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const MessageMap* GetThisMessageMap();                                                  \
    const MessageMap* GetMessageMap() const override;

// In the source file:
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1004, &CMyDlg::OnBack)
//       ON_NOTIFY(TCN_SELCHANGE, 1021, &CMyDlg::OnSelchangeTab)
//   END_MESSAGE_MAP()
// The handlers may be private: the table is built inside a member function.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const MessageMap* theClass::GetMessageMap() const                                              \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const MessageMap* theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, nullptr                                                                           \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static_assert(std::is_base_of_v<TheBaseClass, ThisClass>);                                     \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

// A handler without arguments for a WM_COMMAND notification code.
#define ON_CONTROL(notifyCode, id, memberFxn)                                                      \
    {WM_COMMAND, notifyCode, id,                                                                   \
     [](CWnd& window, NMHDR*, LRESULT*) { (static_cast<ThisClass&>(window).*(memberFxn))(); }},

// A handler (NMHDR*, LRESULT*) for a WM_NOTIFY code.
#define ON_NOTIFY(notifyCode, id, memberFxn)                                                       \
    {WM_NOTIFY, notifyCode, id, [](CWnd& window, NMHDR* header, LRESULT* result) {                 \
         (static_cast<ThisClass&>(window).*(memberFxn))(header, result);                           \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
