/*
 * Builds a CDialog's window and controls from its DialogTemplate and runs it modeless or modal.
 * CreateFromTemplate makes the window, creates one widget per template control through a table
 * keyed by control kind, ties the labels, attaches the window, then calls OnInitDialog. DoModal
 * wraps that in a run on the UI host, which EndDialog or DestroyWindow ends. m_modalState (None,
 * Running, Ended, Closing) decides what those calls do. The OK and Cancel clicks reach OnOK and
 * OnCancel through OnCmdMsg, and UpdateData runs DoDataExchange.
 */
#include "platform/Dialog.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ControlLabels.h"
#include "platform/DataExchange.h"
#include "platform/DialogKeys.h"
#include "platform/DialogUnits.h"
#include "platform/FocusFrame.h"
#include "platform/FocusedFieldHold.h"
#include "platform/ListBox.h"
#include "platform/ListCtrl.h"
#include "platform/ModalRun.h"
#include "platform/QtText.h"
#include "platform/Static.h"
#include "platform/TabCtrl.h"
#include "platform/UiHost.h"
#include "platform/WinApp.h"
#include "platform/WndSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Each row holds, for one control kind, the widget builder, the maker of the CWnd object the
// widget adopts, and the focus policy the kind uses as a tab stop.
struct ControlFactory {
    ControlKind kind;
    QWidget* (*create)(const ControlTemplate&, QWidget*);
    std::unique_ptr<CWnd> (*makeObject)();
    Qt::FocusPolicy focus; // of a control that is a tab stop; others take it by click
};

template <typename T> std::unique_ptr<CWnd> MakeObject()
{
    return std::make_unique<T>();
}

const ControlFactory kFactories[] = {
    {ControlKind::PushButton, &CButton::CreateControl, &MakeObject<CButton>, Qt::StrongFocus},
    {ControlKind::RadioButton, &CButton::CreateControl, &MakeObject<CButton>, Qt::StrongFocus},
    {ControlKind::CheckBox, &CButton::CreateControl, &MakeObject<CButton>, Qt::StrongFocus},
    {ControlKind::GroupBox, &CButton::CreateControl, &MakeObject<CButton>, Qt::NoFocus},
    {ControlKind::Static, &CStatic::CreateControl, &MakeObject<CStatic>, Qt::NoFocus},
    {ControlKind::Picture, &CStatic::CreateControl, &MakeObject<CStatic>, Qt::NoFocus},
    {ControlKind::ComboBox, &CComboBox::CreateControl, &MakeObject<CComboBox>, Qt::StrongFocus},
    {ControlKind::ListBox, &CListBox::CreateControl, &MakeObject<CListBox>, Qt::StrongFocus},
    {ControlKind::ListView, &CListCtrl::CreateControl, &MakeObject<CListCtrl>, Qt::StrongFocus},
    {ControlKind::TabControl, &CTabCtrl::CreateControl, &MakeObject<CTabCtrl>, Qt::NoFocus},
};

const ControlFactory& FactoryOf(ControlKind kind)
{
    for (const ControlFactory& factory : kFactories) {
        if (factory.kind == kind)
            return factory;
    }
    // An unlisted kind is built as a push button.
    return kFactories[0];
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* dialog)
{
    const ControlFactory& factory = FactoryOf(control.kind);
    QWidget* widget = factory.create(control, dialog);
    TagControl(widget, control);
    // The template gives dialog units; MapDialogRect turns them into pixels before the geometry is
    // set.
    CRect rect(control.x, control.y, control.x + control.cx, control.y + control.cy);
    MapDialogRect(rect);
    // A combo box's template height includes its dropped-down list.
    const int height =
        control.kind == ControlKind::ComboBox ? widget->sizeHint().height() : rect.Height();
    widget->setGeometry(rect.left, rect.top, rect.Width(), height);
    // A kind with NoFocus keeps it. Any other control without kTabStop gets ClickFocus: Tab passes
    // it by, but a click still focuses it.
    widget->setFocusPolicy(factory.focus == Qt::NoFocus || (control.style & kTabStop)
                               ? factory.focus
                               : Qt::ClickFocus);
    widget->setEnabled(!(control.style & kDisabled));
    widget->setVisible(!(control.style & kHidden));
    AdoptControlObject(widget, factory.makeObject());
    WatchWidget(widget);
    return widget;
}

Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialog, bool owned)
{
    if (dialog.style == DialogStyle::Popup)
        return Qt::Tool | Qt::FramelessWindowHint;
    // An owned window is a Qt::Dialog, otherwise a Qt::Window. CustomizeWindowHint limits the
    // title bar to the listed buttons, so there is never a maximize button and a minimize button
    // only with kDialogMinimizeBox.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (dialog.flags & kDialogMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The window of a dialog, so that assistive technology can tell it from other widgets.
class DialogWindow final : public QWidget {
public:
    using QWidget::QWidget;
};

// A top-level dialog is announced by its title, as a dialog when another window owns it
// (or it is a pop-up), else as a frame: a main window. Qt's own interface would report
// a plain widget, which a screen reader passes over.
class AccessibleDialogWindow final : public QAccessibleWidget {
public:
    explicit AccessibleDialogWindow(QWidget* window) : QAccessibleWidget(window) {}

    QAccessible::Role role() const override
    {
        const QWidget* window = widget();
        if (!window->isWindow())
            return QAccessibleWidget::role();
        return window->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* AccessibleDialog(const QString&, QObject* object)
{
    auto* window = dynamic_cast<DialogWindow*>(object);
    return window ? new AccessibleDialogWindow(window) : nullptr;
}

// The owner of a top-level dialog without a parent: the application's main window.
CWnd* DefaultOwner(const CWnd* dialog)
{
    const CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    // The main window is excluded when it is this dialog itself or has no window yet.
    return main && main != dialog && main->GetSafeHwnd() ? main : nullptr;
}

} // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_pTemplate(&dialogTemplate)
{
}

CDialog::~CDialog()
{
    // Ends a modal run still in progress before the window goes (see DestroyWindow).
    if (GetSafeHwnd())
        CDialog::DestroyWindow();
}

BOOL CDialog::Create(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    // The given template replaces the one passed to the constructor.
    m_pTemplate = &dialogTemplate;
    return Create(pParentWnd);
}

BOOL CDialog::Create(CWnd* pParentWnd)
{
    return CreateFromTemplate(pParentWnd ? pParentWnd : m_pParentWnd, false);
}

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool modal)
{
    // Refuses a second window, a missing template, or any call while a modal run is active or
    // closing.
    if (GetSafeHwnd() || !m_pTemplate || m_modalState != ModalState::None)
        return FALSE;
    const DialogTemplate& dialog = *m_pTemplate;
    const bool child = dialog.style == DialogStyle::Child;
    // A child dialog never gets a default parent and fails without one. A top-level dialog without
    // a parent is owned by the main window, or by nothing.
    CWnd* parent = pParentWnd ? pParentWnd : (child ? nullptr : DefaultOwner(this));
    // A child is placed inside its parent's client area, while a top-level dialog is only owned by
    // its parent's window.
    QWidget* parentWidget =
        parent ? (child ? ClientAreaOf(parent->GetSafeHwnd()) : parent->GetSafeHwnd()) : nullptr;
    if (child && !parentWidget)
        return FALSE;

    InstallKeyboardHook();
    InstallModalInputFilter();
    InstallFocusFrames();
    // The static initialiser installs the accessibility factory once per process.
    static const bool accessibleDialogs = (QAccessible::installFactory(AccessibleDialog), true);
    (void)accessibleDialogs;
    auto* widget = new DialogWindow(parentWidget);
    if (!child)
        widget->setWindowFlags(WindowFlagsOf(dialog, parentWidget != nullptr));
    widget->setAutoFillBackground(true);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setWindowTitle(ToQString(dialog.caption));
    CRect client(0, 0, dialog.cx, dialog.cy);
    MapDialogRect(client);
    // A child can be resized by its parent; a top-level dialog keeps the template's size.
    if (child)
        widget->resize(client.Width(), client.Height());
    else
        widget->setFixedSize(client.Width(), client.Height());
    std::vector<QWidget*> controls;
    for (const ControlTemplate& control : dialog.controls)
        controls.push_back(CreateControl(control, widget));
    TieLabels(dialog, controls);
    // Group boxes stand behind the controls they frame, wherever the template has them.
    for (QWidget* control : ControlsOf(widget)) {
        if (ControlKindOf(control) == ControlKind::GroupBox)
            control->lower();
    }
    // The window stays hidden through OnInitDialog until ShowWindow, so controls can be set up
    // before anything is drawn.
    widget->setVisible(false);
    Attach(widget);
    m_bOwnsWindow = true;
    WatchWidget(widget);
    if (dialog.flags & kDialogCentered)
        CenterWindow();

    // The state is set before OnInitDialog so that an EndDialog call made there records its
    // result. The state then becomes Ended, and DoModal skips the run.
    if (modal) {
        m_modalState = ModalState::Running;
        m_nModalResult = -1;
    }
    // OnInitDialog may destroy the window or attach another one. Either way creation reports
    // failure.
    const QPointer<QWidget> guard = widget;
    const BOOL setFocus = OnInitDialog();
    if (!guard || GetSafeHwnd() != guard)
        return FALSE;
    // Neither the template nor OnInitDialog placed it: it opens centred on its owner.
    if (!child && !widget->testAttribute(Qt::WA_Moved))
        CenterWindow();
    // When OnInitDialog returns FALSE, the focus stays where it put it.
    if (setFocus) {
        if (QWidget* first = FirstTabStop(widget))
            first->setFocus(Qt::OtherFocusReason);
    }
    // A modal dialog is shown by DoModal instead.
    if (!modal && (dialog.flags & kDialogVisible))
        ShowWindow(SW_SHOW);
    return TRUE;
}

int CDialog::DoModal()
{
    if (GetSafeHwnd() || m_modalState != ModalState::None)
        return -1;
    CFocusedFieldHold::EndBeforeEventLoop();
    // Remembered so that the window that was active before the dialog gets the activation back
    // afterwards.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    if (!CreateFromTemplate(m_pParentWnd, true)) {
        // Creation can fail after the state was set to Running, so the state is reset here.
        m_modalState = ModalState::None;
        return -1;
    }
    // Example: EndDialog(IDOK) from OnInitDialog leaves the state Ended, so nothing blocks or
    // runs, and DoModal returns IDOK.
    if (m_modalState == ModalState::Running) {
        // Blocks the owner only, as Windows disables the owner: the modeless windows of
        // the program stay usable.
        const BlockOwnerDuringRun block(GetSafeHwnd());
        if (!GetSafeHwnd()->isVisible())
            ShowWindow(SW_SHOW);
        GetUiHost().RunModal(*this);
    }
    // The result stays -1 unless EndDialog or DestroyWindow set it.
    const int result = m_nModalResult;
    // While Closing, EndDialog does nothing, and DestroyWindow finds no run left to end.
    m_modalState = ModalState::Closing;
    if (QWidget* widget = GetSafeHwnd())
        widget->hide();
    DestroyWindow();
    m_modalState = ModalState::None;
    if (previouslyActive)
        previouslyActive->activateWindow();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    switch (m_modalState) {
    case ModalState::Running:
        m_nModalResult = nResult;
        m_modalState = ModalState::Ended;
        GetUiHost().EndModal(*this);
        break;
    // A modeless dialog is only hidden; its window and controls remain.
    case ModalState::None:
        ShowWindow(SW_HIDE);
        break;
    default:
        break; // the run has ended already
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // No validation result is reported: with a window this always returns TRUE.
    if (!GetSafeHwnd())
        return FALSE;
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::DestroyWindow()
{
    if (m_modalState == ModalState::Running) {
        // A window destroyed during its modal run ends the run.
        m_nModalResult = IDCANCEL;
        m_modalState = ModalState::Ended;
        GetUiHost().EndModal(*this);
    }
    return CWnd::DestroyWindow();
}

BOOL CDialog::OnInitDialog()
{
    // The default fills the controls from the members.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // UpdateData fails only without a window, so OK ends the dialog whenever one exists.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    // Closing is routed as a Cancel button click, so any handler for IDCANCEL, or an OnCancel
    // override, decides what happens.
    OnCmdMsg(WM_COMMAND, BN_CLICKED, IDCANCEL, nullptr, nullptr);
}

BOOL CDialog::OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult)
{
    // Handlers of the base class come first; only unhandled OK and Cancel clicks reach OnOK and
    // OnCancel.
    if (CWnd::OnCmdMsg(message, code, id, pHeader, pResult))
        return TRUE;
    if (message != WM_COMMAND || code != BN_CLICKED)
        return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

// The default exchanges nothing; a derived dialog overrides it with DDX calls.
void CDialog::DoDataExchange(CDataExchange*) {}
