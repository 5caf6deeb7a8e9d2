#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

class CDataExchange;

// A dialog built from its template: modal (DoModal, ended by EndDialog) or modeless
// (Create, as a child window or an owned top-level window).
//
// Creation builds the window and its controls hidden, then runs OnInitDialog (whose
// default exchanges the data into the controls); when it returns TRUE the focus goes
// to the first tab stop. A top-level dialog that neither its template (kDialogCentered)
// nor OnInitDialog placed is centred on its owner. A modeless dialog is then shown when
// its template says so, a modal one always. Buttons IDOK and IDCANCEL run OnOK and
// OnCancel unless the message map binds them; the close box runs OnClose, which cancels.
class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // A pop-up without a parent is owned by the application's main window.
    BOOL Create(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(CWnd* pParentWnd = nullptr);
    // Runs the dialog through the UI host until EndDialog; returns the code given to
    // EndDialog, or -1 when the window could not be created.
    virtual int DoModal();
    // Ends a modal run with the code; hides a modeless dialog.
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    BOOL DestroyWindow() override;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnClose() override;
    BOOL OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult) override;

    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    // For the UI hosts and the dialog keys: a modal run that EndDialog has not ended yet,
    // and its code.
    bool IsModalRunning() const { return m_modalState == ModalState::Running; }
    // Made by Create, not by a modal run.
    bool IsModeless() const { return m_modalState == ModalState::None; }
    int GetModalResult() const { return m_nModalResult; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    CWnd* m_pParentWnd = nullptr;

private:
    enum class ModalState { None, Running, Ended, Closing };

    BOOL CreateFromTemplate(CWnd* pParentWnd, bool modal);

    const DialogTemplate* m_pTemplate = nullptr;
    ModalState m_modalState = ModalState::None;
    int m_nModalResult = -1;
};
