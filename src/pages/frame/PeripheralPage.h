#pragma once

#include "pages/frame/CellTable.h"
#include "pages/frame/ErrorTable.h"
#include "pages/frame/PageControls.h"
#include "pages/frame/PageOwner.h"
#include "pages/frame/PagePolicy.h"
#include "platform/Dialog.h"
#include "platform/ToolTipCtrl.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CClock2Page;
class CClockPage;
class CDataExchange;

// The page's tables, next to its class: its controls, its settings-line fields and the
// ordered dependents of its enable and show masks (control ids).
struct PageTables {
    std::span<const PageControl> controls;
    std::span<const SettingField> settings;
    std::span<const int> enableDependents;
    std::span<const int> showDependents;
};

// The shape every peripheral page shares, the clock pages included: a modeless child
// dialog whose texts, options, register texts, masks, code rules and tooltips come from
// the database. It keeps the page's register statements in K slots, shows them in its
// owner's parameter list, turns its code rules into statements and writes and reads its
// settings line. A page class adds its policy, its tables and what is its own.
class CPeripheralPage : public CDialog {
public:
    CPeripheralPage(const PagePolicy& policy, const DialogTemplate& dialogTemplate,
                    const PageTables& tables, CPageOwner* pOwner = nullptr);

    const PagePolicy& GetPolicy() const { return m_policy; }
    // The settings-line tag, "Interrupt3:" for instance 3 of a numbered tag.
    std::string GetSettingsTag(int instance = 0) const;

    // Empties the definition the builder filled, so that the next build starts afresh.
    virtual void ClearPageData();
    // Stores caption, "=" and the value's register name in the first free default pair;
    // dropped when all K are used.
    void AddParameterLine(const std::string& name, const std::string& value);
    void SetClockPage(CClockPage* page) { m_pClockPage = page; }
    void SetClock2Page(CClock2Page* page) { m_pClock2Page = page; }

    // Rebuilds the owner's parameter list and highlights the register's row ("" none).
    virtual void RefreshParameterList(const std::string& name);
    // Runs the page's head handler, so that masks, statements and the list follow the
    // controls.
    virtual void RefreshPage();

    void BuildExtraComment(std::string& out);
    void BuildExtraParameter(std::string& out) const;
    virtual void SaveSettingsLine(std::string& text);
    virtual void RestoreSettingsLine(std::string text, int instance = 0);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnKillFocus(CWnd* pNewWnd) override;

    // Members filled by the builder and read by the set-up page, the generator and the
    // validators.
    std::map<int, std::string> m_strRadioboxCaption; // by group number
    std::map<int, std::vector<std::string>> m_strRadioText;
    std::map<int, std::string> m_strComboboxCaption;
    std::map<int, std::string> m_strCheckboxText;
    std::map<int, std::string> m_strComboEditboxCaption;
    std::map<int, std::vector<std::string>> m_strComboEditboxText;
    std::map<int, std::string> m_strLabelText;
    std::map<int, std::string> m_strComboboxText;         // a list's second text
    std::map<int, std::string> m_strCheckboxGroupCaption; // by check-box group number
    // Item texts of list n that the page keeps to fill its box from again later.
    std::map<int, std::vector<std::string>> m_strComboItems;
    std::string m_strTitle;

    CCellTable m_dbTable;
    std::vector<std::string> m_paramLines;
    std::vector<std::string> m_paramComments;
    std::vector<std::string> m_activeParamNames;
    std::vector<std::string> m_defaultParams;

    std::string m_strHeading;
    // Entry 0 holds the key without number ("File_Pragma"), entries 1 to 3 those ending
    // in 2 to 4.
    std::array<std::string, 4> m_strFilePragma;
    std::array<std::string, 4> m_strFileFunctionDecl;
    std::array<std::string, 4> m_strFileFunction;
    int m_useFunctionTexts = 0;

    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    std::vector<std::string> m_tooltipTexts;
    std::string m_strExtraComment;
    std::string m_strExtraParameter;
    std::string m_strParameterSort;
    CPageOwner* m_pParent = nullptr;

    // The interrupt-level panel's rows: entries 1 to 4 for the level lists, 1 to 16 for
    // the source check boxes; the page writes column 0 of its statement rows.
    std::array<int, 5> m_levelSel;
    std::array<std::string, 5> m_extraSettingCombo;
    std::vector<std::vector<std::string>> m_levelStatements;
    std::vector<std::vector<std::string>> m_levelComments;
    std::array<int, 17> m_sourceChecked;
    std::array<std::string, 17> m_extraSettingCheck;
    std::vector<std::vector<std::string>> m_sourceStatements;
    std::vector<std::vector<std::string>> m_sourceComments;

    CErrorTable m_errNull;
    CErrorTable m_errMin;
    CErrorTable m_errMax;

    CClockPage* m_pClockPage = nullptr;
    CClock2Page* m_pClock2Page = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void CreateToolTips();

    // Stores option k (from 0) of radio group g in its slot and refreshes the list.
    virtual void ApplyRegisterSetting(int k, int g);
    // The slot a statement of the register takes; -1 when none may.
    int FindSlot(const std::string& name) const;
    // Stores the statement and its comment by the slot rule; the slot, or -1 when the
    // statement is empty or no slot may take it.
    int StoreStatement(const std::string& text, const std::string& comment);

    // '0' resets a dependent to its default and disables it, '1' enables it; then the
    // dependents' handlers run once each.
    void ApplyEnableMask(const std::string& mask);
    void ApplyEnableMask(std::span<const int> dependents, const std::string& mask);
    // 'H' hides a dependent, 'S' shows it.
    void ApplyShowHideMask(const std::string& mask);
    void ApplyShowHideMask(std::span<const int> dependents, const std::string& mask);

    // A code rule: control key, optionally "," condition key "(" digit ")", then "=" and
    // one text per option. `equals` is the position of the item's first "=".
    virtual void EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                          std::string& result);
    virtual BOOL IsOptionSelected(const std::string& key, int n);
    // The rules of value boxes and check boxes, which each page gives; by default they
    // yield nothing and no option of theirs is selected.
    virtual bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                                 std::string& candidate);
    virtual bool IsBoxOptionSelected(const PageControl& control, int n);

    // The settings line from and into other fields than the page's table, for pages
    // whose fields depend on more than the page itself.
    void WriteSettingFields(std::string& text, std::span<const SettingField> fields);
    void ReadSettingFields(std::string text, int instance, std::span<const SettingField> fields);

    void EmptyHandler() {}
    // The shared handlers of radio group, list and check box n; the page's message map
    // binds them with ON_PAGE_RADIOBOX, ON_PAGE_COMBOBOX and ON_PAGE_CHECKBOX.
    void RadioboxClicked(int n);
    void ComboboxSelChange(int n);
    void CheckboxClicked(int n);
    // The control's own handler, or the shared one of its kind.
    void RunHandler(const PageControl& control);

    const PageControl* FindControl(PageControlKind kind, int number) const;
    const PageControl* FindControl(const std::string& key) const;
    // The control whose ids hold the id.
    const PageControl* FindControlOf(int id) const;
    static std::string KeyOf(const PageControl& control);
    std::string CaptionOf(const PageControl& control) const;
    // The control's row (rows firstRow to R-1), -1 when none.
    int FindControlRow(const PageControl& control, int firstRow = 1) const;
    // The column of the list's selected item text in its row: the item number; 0 when the
    // list has no selection or no column holds the text.
    int ItemColumnOf(const PageControl& control) const;
    // Radios: the first checked radio (from 0), -1 when none.
    int CheckedOptionOf(const PageControl& control) const;
    bool IsAnyEnabled(const PageControl& control) const;

    int m_maskDepth = 0;

private:
    CIntLevelPanel* GetPanel() const;
    void MirrorPanel(CListCtrl& list);
    void Highlight(CListCtrl& list, const std::string& name);
    void MoveCtrlFocus();
    void ApplyStartFlags(const PageControl& control, int row);
    void ShowWithFrame(const PageControl& control, bool show);
    int SlotOf(const std::string& name) const;

    const PagePolicy& m_policy;
    PageTables m_tables;
};

// Message-map entries of the shared handlers, one line per control:
//   ON_PAGE_RADIOBOX(1008, 1)  radio 1008 of group 1
#define ON_PAGE_HANDLER(code, id, call)                                                            \
    {WM_COMMAND, code, id,                                                                         \
     [](CWnd& window, NMHDR*, LRESULT*) { static_cast<ThisClass&>(window).call; }},
#define ON_PAGE_RADIOBOX(id, n) ON_PAGE_HANDLER(BN_CLICKED, id, RadioboxClicked(n))
#define ON_PAGE_COMBOBOX(id, n) ON_PAGE_HANDLER(CBN_SELCHANGE, id, ComboboxSelChange(n))
#define ON_PAGE_CHECKBOX(id, n) ON_PAGE_HANDLER(BN_CLICKED, id, CheckboxClicked(n))
