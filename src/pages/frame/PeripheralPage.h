#pragma once

#include "pages/frame/CellTable.h"
#include "pages/frame/ErrorTable.h"
#include "pages/frame/PageControls.h"
#include "pages/frame/PageOwner.h"
#include "pages/frame/PagePolicy.h"
#include "pages/frame/PageValues.h"
#include "platform/Dialog.h"
#include "platform/ToolTipCtrl.h"

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CComboBox;
class CDataExchange;

// The shape every peripheral page shares, the clock pages included: a modeless child
// dialog whose texts, options, register texts, masks, code rules and tooltips come from
// the database. It keeps the page's register statements in K slots, shows them in its
// owner's parameter list, turns its code rules into statements and writes and reads its
// settings line. A page class adds its policy, its declaration (one PageControl per
// control, PageControls.h) and what is its own: its template, settings fields, mask
// dependents and notification routing all come from the declaration.
class CPeripheralPage : public CDialog {
public:
    CPeripheralPage(const PagePolicy& policy, std::span<const PageControl> controls,
                    CPageOwner* pOwner = nullptr);
    // A page on a template of its own, for pages whose windows no declaration gives.
    CPeripheralPage(const PagePolicy& policy, const DialogTemplate& dialogTemplate,
                    std::span<const PageControl> controls, CPageOwner* pOwner = nullptr);

    const PagePolicy& GetPolicy() const { return m_policy; }
    // The settings-line tag, "Interrupt3:" for instance 3 of a numbered tag.
    std::string GetSettingsTag(int instance = 0) const;

    // Empties the definition the builder filled, so that the next build starts afresh.
    virtual void ClearPageData();
    // Stores caption, "=" and the value's register name in the first free default pair;
    // dropped when all K are used.
    void AddParameterLine(const std::string& name, const std::string& value);
    void SetClockPage(CPeripheralPage* page) { m_pClockPage = page; }
    void SetClock2Page(CPeripheralPage* page) { m_pClock2Page = page; }

    // Rebuilds the owner's parameter list and highlights the register's row ("" none).
    virtual void RefreshParameterList(const std::string& name);
    // Runs the page's head handler, so that masks, statements and the list follow the
    // controls.
    virtual void RefreshPage();

private:
    // The states of the page's saved controls, each with whether the user can set it now
    // (shown and enabled).
    struct UserChoice {
        int state = 0;    // a button's check state, a list's selected item
        std::string text; // the selected item's text, a value box's text
        bool settable = false;
    };
    using UserChoices = std::vector<UserChoice>;
    UserChoices TakeUserChoices() const;
    // After the page ran its handlers again (a selection of it): each control whose choice
    // they changed, although the user had made it and can still make it, takes it back and
    // runs its handler, as a replayed settings line does. A head handler re-applies its
    // masks in its own order, not in the order of the user's clicks.
    void KeepUserChoices(const UserChoices& before);

public:
    // The one way a refresh gives the user's choices back: takes them when made; `Through`
    // runs the handlers and then gives back each choice they changed although the user can
    // still make it. A choice a mask took away stays taken. Giving back runs handlers, so it
    // is a call of its own, never a destructor's.
    class ChoicesKept {
    public:
        explicit ChoicesKept(CPeripheralPage& page) : m_page(page), m_before(page.TakeUserChoices())
        {
        }
        ChoicesKept(const ChoicesKept&) = delete;
        ChoicesKept& operator=(const ChoicesKept&) = delete;

        // Runs `handlers`, then gives the choices back: after whatever return ends them, and
        // before an exception of theirs passes on.
        template <typename Handlers> void Through(Handlers&& handlers)
        {
            try {
                std::forward<Handlers>(handlers)();
            } catch (...) {
                m_page.KeepUserChoices(m_before);
                throw;
            }
            m_page.KeepUserChoices(m_before);
        }

    private:
        CPeripheralPage& m_page;
        const UserChoices m_before;
    };

    // Opens or closes the interrupt-level panel as the page's panel rule asks in its
    // present state (PagePolicy panelGroup, panelAlways); a page without one leaves the
    // panel to its handlers.
    void FollowPanelRule();

    // Whether the definition gives a row to the declared control that owns the window
    // (its own ids, its frame or its statics).
    bool HasDefinitionRow(int id) const;
    // A text of an error row of the page's statement `name` as the Error Report shows it:
    // by default the row's own; a page whose limits follow its present state gives them.
    virtual std::string ErrorReportText(const std::string& /*name*/, const std::string& text) const
    {
        return text;
    }
    // The item mask the list was last filled by (FillListByMask); empty for none.
    std::string ListFillMask(int id) const;

    // The interrupt-level texts the parameter list mirrors and Generate writes: the page's
    // one set, or, on a page with a set per mode, that of its current mode (none in a mode
    // without a panel).
    struct PanelTexts {
        const std::array<std::string, 5>* combos = nullptr;
        const std::array<std::string, 17>* checks = nullptr;
    };
    virtual PanelTexts CurrentPanelTexts() const
    {
        return {&m_extraSettingCombo, &m_extraSettingCheck};
    }
    // Empties the interrupt-level texts of every set the page has.
    virtual void ClearPanelTexts();

    void BuildExtraComment(std::string& out);
    void BuildExtraParameter(std::string& out) const;
    virtual void SaveSettingsLine(std::string& text);
    virtual void RestoreSettingsLine(std::string text, int instance = 0);
    // Where the fields of the page's line begin in a settings text; npos when it holds none.
    std::size_t SettingsFieldsIn(const std::string& text, int instance = 0) const;
    // For a box just filled from an item list whose empty items it leaves out while the
    // list's positions count them: the entry that shows each item, -1 for an empty one.
    // The settings line saves and restores a list's item by its place in the item list.
    // Without them (or once the box holds other entries) an entry's place is its index.
    void SetItemEntries(int id, std::vector<int> entries);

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

    // The clock pages the builder handed over (the Clock and Clock2 pages).
    CPeripheralPage* m_pClockPage = nullptr;
    CPeripheralPage* m_pClock2Page = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The page's own message map first, then the notifications of its declared controls:
    // BN_CLICKED of radios and check boxes and CBN_SELCHANGE of lists run the control's
    // handler, CBN_CLOSEUP of lists does nothing, and the four notifications of a value box
    // take its value to its compute step.
    BOOL OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult) override;
    void CreateToolTips();

    // Steps of OnInitDialog a page may replace: the control whose start flags a row holds
    // (by default the first whose caption is the row's column 0), and how they apply.
    virtual const PageControl* ControlOfRow(int row) const;
    virtual void ApplyStartFlags(const PageControl& control, int row);
    // The first control whose caption is the text, in the start flags' order; radio groups
    // left out unless `radios`.
    const PageControl* ControlCaptioned(const std::string& text, bool radios = true) const;

    // Stores option k (from 0) of radio group g in its slot and refreshes the list.
    virtual void ApplyRegisterSetting(int k, int g);
    // The row of radio group g's register texts for option k, from row `firstRow` on; -1
    // when the page has no group g, k is no option or no row holds the group's caption.
    int OptionRowOf(int k, int g, int firstRow = 0) const;
    // For an override that writes the registers of the groups `own` its own way: the row of
    // option k of group g when g is one of them; any other group the frame's step applies,
    // and -1 follows.
    int OwnGroupOptionRow(int k, int g, std::initializer_list<int> own);
    // The comment stored with option text `text` of radio group g; by default the row's.
    virtual std::string OptionComment(int, const std::string&, std::string comment) const
    {
        return comment;
    }
    // The slot a statement of the register takes; -1 when none may.
    virtual int FindSlot(const std::string& name) const;
    // The same, with the slot recognised as the register's by `match`.
    int FindSlot(const std::string& name, SlotName match) const;
    // The same by a slot rule other than the page's.
    int FindSlot(const std::string& name, SlotName match, SlotRule rule) const;
    // Empties the slots whose text begins with `text` (Prefix) or whose register name equals
    // it (Equal), case ignored; their comments stay.
    void EmptySlots(const std::string& text, SlotName match);
    // Stores the statement and its comment by the slot rule; the slot, or -1 when the
    // statement is empty or no slot may take it.
    int StoreStatement(const std::string& text, const std::string& comment);
    // Stores the statement in its register's slot or, when no slot holds it, in the slot of
    // a register of `alike` (the other choices of its control, which write other
    // registers), else by the slot rule: the control keeps one line, the chosen one's, and
    // leaves no empty slot behind for a later statement to fill.
    void StoreStatementReplacing(const std::string& text, const std::string& comment,
                                 std::span<const std::string> alike);
    // A list item's second register text: into the slot that holds that register or, given
    // the second texts of every item of the list, the first slot that holds any of them
    // ("subdiv" replaces "div"); else the slot after `firstSlot` when it is empty, else the
    // first empty slot; else dropped. Under `statementNeedsEquals` a text without "="
    // stores nothing.
    int StoreSecondStatement(const std::string& text, const std::string& comment, int firstSlot,
                             std::span<const std::string> listSecondTexts = {});

    // '0' resets a dependent to its default and disables it, '1' enables it; then the
    // dependents' handlers run once each. The dependents are those the declaration places
    // in the mask (kEnableMask unless a mask is named), or the ids given.
    void ApplyEnableMask(const std::string& mask) { ApplyEnableMask(kEnableMask, mask); }
    void ApplyEnableMask(int maskIndex, const std::string& mask);
    void ApplyEnableMask(std::span<const int> dependents, const std::string& mask);
    // The enable mask's characters alone, no handler run.
    void SetEnableStates(std::span<const int> dependents, const std::string& mask);

    // 'H' hides a dependent, 'S' shows it.
    void ApplyShowHideMask(const std::string& mask) { ApplyShowHideMask(kShowMask, mask); }
    void ApplyShowHideMask(int maskIndex, const std::string& mask);
    void ApplyShowHideMask(std::span<const int> dependents, const std::string& mask,
                           FrameShow frames = FrameShow::Default);
    // The item a '0' of an enable mask selects in a list.
    virtual int MaskDefaultItem(const PageControl& list) const;
    // The dependents of one of the page's masks, in mask order.
    std::span<const int> MaskDependents(int maskIndex) const;

    // A code rule: control key, optionally "," condition key "(" digit ")", then "=" and
    // one text per option. `equals` is the position of the item's first "=".
    virtual void EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                          std::string& result);
    virtual BOOL IsOptionSelected(const std::string& key, int n);
    // The control a code rule's key names and the kind the rule reads it as; none for a key
    // the rules do not know.
    struct RuleControl {
        const PageControl* control = nullptr;
        PageControlKind kind = PageControlKind::RadioGroup;
    };
    std::optional<RuleControl> FindRuleControl(const std::string& key) const;
    // The rules of value boxes and check boxes: by default they yield nothing and no option
    // of theirs is selected, or, by the policy, a listed value box yields its first text.
    virtual bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                                 std::string& candidate);
    virtual bool IsBoxOptionSelected(const PageControl& control, int n);

    // The page's settings fields, as its declaration gives them.
    std::span<const SettingField> SettingFields() const { return m_settings; }
    // The settings line from and into other fields than the page's own, for pages whose
    // fields depend on more than the page itself.
    void WriteSettingFields(std::string& text, std::span<const SettingField> fields);
    void ReadSettingFields(std::string text, int instance, std::span<const SettingField> fields);
    // Puts `control` back as its fields in the line hold, and runs its handler, when a later
    // field's handler (a preset, a mask) left it otherwise: the line holds the user's last
    // choice. A line too short to hold its fields leaves it as the replay did.
    void ReadControlFieldsAgain(const std::string& text, int instance, const PageControl& control);
    // Whether a settings line is being replayed: its handlers run from ReadSettingFields.
    bool IsRestoring() const { return m_restoreDepth > 0; }
    // Whether a mask or a routine that holds the list back re-runs the handler now.
    bool IsMaskRerun() const { return m_maskDepth > 0; }
    // What a replayed settings line holds beside its controls' fields.
    enum class LineKind {
        FieldsOnly,  // nothing more: the handlers work out the rest as the user's clicks did
        KeptResults, // what the handlers' compositions left too: they compose nothing
        BeforeKept,  // saved before the page kept those results: it replays as it did then
    };
    // The kind of the settings line being replayed; FieldsOnly outside a replay.
    LineKind ReplayedLineKind() const { return m_lineKind; }
    // Replays a settings line as RestoreSettingsLine does, telling its handlers its kind.
    void ReplaySettingsLine(const std::string& text, int instance, LineKind kind);
    // The place of a box's selected entry in its item list (SetItemEntries); the place of
    // an empty item a restored line selected, which the box does not show; -1 for none.
    int SelectedItemPlace(int id) const;
    // The box's entry at the place; -1 when no entry stands there.
    int EntryAtPlace(int id, int place) const;
    // The box's entry whose text is the box's text, the selected one first; -1 for none.
    int EntryOfText(int id) const;
    // Selects the box's entry at the place. A place of an empty item the box does not show
    // leaves it without a selection and text, and stays its selected place until the user
    // picks or types; a negative place clears the selection, and any other place without
    // an entry keeps the entry the box shows.
    void SelectItemPlace(int id, int place);

    // The shared handlers of radio group, list and check box n.
    void RadioboxClicked(int n);
    void ComboboxSelChange(int n);
    void CheckboxClicked(int n);
    // A value box's change: its value (the selected item's text after a pick, else its
    // text) goes through its compute step into the slots, then the list is refreshed.
    void ValueBoxChanged(const PageControl& box, UINT code);
    // The value of a value box whose page handler runs now: the picked item's text after a
    // pick, else its text (also when a mask or a restored line re-runs the handler).
    std::string BoxValue(int id) const;
    // From a value box's page handler: the box's value through its compute step, as the
    // notification that ran the handler gives it.
    void ComputeHandledBox(const PageControl& box) { ValueBoxChanged(box, m_boxNotification); }
    // The notification that ran a value box's page handler (CBN_EDITCHANGE when a mask or a
    // restored line re-runs it).
    UINT HandledBoxNotification() const { return m_boxNotification; }
    // The row a value box's compute step reads (by default the row of its caption).
    virtual int ValueBoxRow(const PageControl& box) const;
    // Sets a value box's text; the box then selects no item but one equal to the text.
    void SetValueBoxText(int id, const std::string& text);
    // The control's own handler, or the shared one of its kind; `set` picks the handler of
    // a radio set. The panel group's handler is followed by the page's panel rule.
    void RunHandler(const PageControl& control, int set = 0);

    std::span<const PageControl> Controls() const { return m_controls; }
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
    // The same in the given row (-1 for none).
    int ItemColumnIn(const PageControl& control, int row) const;
    // The row and the item number of the list's selected item while the list is enabled;
    // none without a row or a selected item found in it.
    struct ListChoice {
        int row = -1;
        int item = 0;
    };
    std::optional<ListChoice> EnabledChoiceOf(const PageControl& list) const;
    // The same whether or not the list is enabled.
    std::optional<ListChoice> ChoiceOf(const PageControl& list) const;
    // The register texts of the list's items in the row but the one of column `item`.
    std::vector<std::string> OtherItemRegisters(const PageControl& list, int row, int item) const;
    // Every window of the control (each radio of a group) hidden on the page and disabled.
    bool IsHiddenAndDisabled(const PageControl& control) const;
    // Radios: the first checked radio (from 0), -1 when none.
    int CheckedOptionOf(const PageControl& control) const;
    // The option a click applies: the first checked radio as the group's RadioApply
    // admits it, -1 when none.
    int AppliedOptionOf(const PageControl& control) const;
    // Not hidden on the page (whatever the page's own visibility); false for a window the
    // page lacks.
    bool IsShown(int id) const;
    // Enabled, and not hidden on the page.
    bool IsShownAndEnabled(int id) const;
    // The set-up page's main and sub clock in hertz, as the handlers and compute steps read
    // them.
    double MainClockHz() const;
    double SubClockHz() const;
    // The slot that holds the register (its name by the policy's slotName), -1 when none.
    int SlotOf(const std::string& name) const;
    int SlotOf(const std::string& name, SlotName match) const;
    // The slot of the register or, when no slot holds it, the first slot that holds the
    // register of one of `alike` (statements of the other choices that write other
    // registers); -1 when none does. A choice that stores there keeps one line.
    int SlotOfAny(const std::string& name, std::span<const std::string> alike) const;
    // The window's own enabled flag; false for a window the page lacks.
    bool IsDlgItemEnabled(int id) const;
    // Checks option k of every set of the radio group and unchecks its other radios.
    void CheckOption(const PageControl& control, int k);
    bool IsAnyEnabled(const PageControl& control) const;
    // Draws the list's row of the changed register as the current one (policy
    // highlightWithEquals: the row that begins with the name and "=").
    virtual void Highlight(CListCtrl& list, const std::string& name);
    // Shows or hides the control with its frame and statics.
    void ShowWithFrame(const PageControl& control, bool show);

    int m_maskDepth = 0;
    int m_restoreDepth = 0;
    LineKind m_lineKind = LineKind::FieldsOnly;

    // Applies one of the page's named mask operations; an empty mask does nothing unless
    // the operation says its reruns still run.
    void ApplyMask(const MaskOperation& operation, const std::string& mask);
    // The mask of a head control's option: an option the user changes to applies it whole;
    // the same option run again (a replay, the page selected again, another mask's rerun)
    // gives back the user's choices it resets and the user can still make.
    void ApplyOptionMask(int head, int option, const MaskOperation& operation,
                         const std::string& mask);
    // Notes `option` as the one head control `head` (its id) applies now; whether it is
    // another than the one noted last, or the first since the window or the part is new. A
    // head whose same option again changes nothing returns on false.
    bool NoteHeadOption(int head, int option);
    // The option head control `head` applied last; -1 for none.
    int NotedHeadOption(int head) const;
    // Fills list `list` again with those of its kept items (m_strComboItems) that `mask`
    // admits (MaskedItems) and selects its first, unless the mask is empty or the one that
    // filled it last: the same mask again keeps the user's item. Whether it filled it.
    bool FillListByMask(const PageControl& list, const std::string& mask, std::size_t limit,
                        EmptyItems empty = EmptyItems::Skip);
    // A mask over positions that re-runs no handler.
    void ApplyMask(std::span<const MaskDependent> positions, const std::string& mask)
    {
        ApplyMask(MaskOperation{.positions = positions, .reruns = {}}, mask);
    }
    // Enables or disables the controls of one position of a mask operation, for a page
    // that decides a position by more than its character.
    void EnableMaskPosition(const MaskDependent& position, bool enable);
    // Runs the handler of the control that holds the id; a value box as if its text changed.
    void RunHandlerOf(int id);
    // Empties the texts a definition block gives (captions, option and box texts, title,
    // heading, file texts, tooltips, panel definitions), so that a part whose block does
    // not give one shows none of the previous part's.
    void ClearDefinitionTexts();
    // Whether the owner's interrupt-level panel is filled for this page.
    bool IsPanelForPage() const;
    // Opens (1) or closes (0) the interrupt-level panel, once the owner has filled it for
    // this page.
    void FollowPanel(int mode);
    // The option of head group n that the page follows: its first checked radio, once the
    // panel has opened (1) or closed (0) by it and the File texts follow it (only option 1
    // uses them); -1 while no radio of it is checked.
    int FollowHeadOption(int n);
    // The enable mask with the dependents' handlers run afterwards in the order of
    // `reruns` (ids; 0 and unknown ids are passed over), whether the mask changed them or not.
    void ApplyEnableMask(std::span<const int> dependents, const std::string& mask,
                         std::span<const int> reruns);
    // Whether a control fills its entries of m_activeParamNames (by default while any of its
    // windows is enabled), and with which caption.
    virtual bool IsActiveControl(const PageControl& control) const;
    virtual std::string ActiveNameOf(const PageControl& control) const;
    // The register name of an entry of m_activeParamNames that no control fills, "" for
    // none: a register the page writes beside a control's own.
    virtual std::string OwnActiveName(int /*entry*/) const { return {}; }
    // Flags of the page that its value boxes' compute steps read (PageValues::flags).
    virtual void AddValueFlags(PageValues& /*values*/) const {}
    // Sets the flag a value box's flagged compute step decided (PageControl::flag).
    virtual void SetValueFlag(const std::string& /*name*/, bool /*value*/) {}
    // Stores a computed statement by the slot rule; without a comment of its own it keeps
    // the comment its register's slot has.
    int StoreRegisterStatement(const RegisterStatement& statement);
    // Gives a member of the page a value for the handlers run in its scope, and the outer
    // value back when the scope ends, however it ends.
    template <typename T> class ScopedValue {
    public:
        ScopedValue(T& member, T value) : m_member(member), m_outer(std::exchange(member, value)) {}
        ~ScopedValue() { m_member = m_outer; }
        ScopedValue(const ScopedValue&) = delete;
        ScopedValue& operator=(const ScopedValue&) = delete;

    protected:
        const T& Outer() const { return m_outer; }

    private:
        T& m_member;
        const T m_outer;
    };
    // One level more of a depth the page counts, for its scope.
    class DepthScope : public ScopedValue<int> {
    public:
        explicit DepthScope(int& depth) : ScopedValue(depth, depth + 1) {}
        // Whether no other scope of the same depth encloses this one.
        bool Outermost() const { return Outer() == 0; }
    };
    // Holds the parameter list back (policy refreshLock) while a routine re-runs other
    // handlers; the routine refreshes once afterwards.
    class RefreshLock : public DepthScope {
    public:
        explicit RefreshLock(CPeripheralPage& page) : DepthScope(page.m_maskDepth) {}
    };
    // Marks the handlers run in its scope as a replay of choices (IsRestoring): a line's, or
    // choices given back.
    class ReplayScope : public DepthScope {
    public:
        explicit ReplayScope(CPeripheralPage& page) : DepthScope(page.m_restoreDepth) {}
    };
    // The head handler of a page whose group n opens the panel: the panel step, the File
    // texts by the checked option, then the group's shared handler (its mask, its
    // register). Nothing while no radio of the group is checked.
    void PanelHeadClicked(int n);
    // The head handler of a page whose group n opens no panel and writes no register: the
    // File texts and the group's mask by the checked option, then the list refreshed
    // without a highlight, also while no radio of the group is checked.
    void MaskHeadClicked(int n);
    // The head handler of a page whose group n opens the panel and writes no register: the
    // panel and the File texts by the checked option, then the option's mask (column
    // `firstMaskColumn` + option of the group's row) as operation `unused` or `used`; the
    // list refreshed without a highlight, also while no radio of the group is checked.
    void HeadMaskOperationClicked(int n, const MaskOperation& unused, const MaskOperation& used,
                                  int firstMaskColumn);

private:
    // The notification to the page's own message map, else to its declared control.
    BOOL DispatchCommand(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult);
    void RunOwnHandler(const PageControl& control, int set);
    // The owner's panel control whose handler runs now; -1 for none or without owner.
    int PanelActiveControl() const;
    void MirrorPanel(CListCtrl& list);
    void MoveCtrlFocus();
    // The windows of the page that a mask position rules.
    std::vector<int> MaskWindowsOf(const MaskDependent& position) const;
    // What a '0' does to one of them before it is disabled.
    void ZeroMaskDependent(MaskZero zero, int id);
    // What a '1' does to one of them before it is enabled; false when it stays disabled.
    bool OneMaskDependent(const MaskStep& step, int id);
    // The steps of a mask over its positions, no handler run.
    void StepMask(std::span<const MaskDependent> positions, const std::string& mask);
    static std::string BoxValueOf(const CComboBox& box, UINT code);
    PageValues SnapshotFor(const PageControl& box, const std::string& text) const;
    // The statement's own comment, else the one its register's slot has.
    std::string CommentOf(const RegisterStatement& statement) const;

    // A box's entries as it was filled, the entry of each item of its item list, and an
    // empty item a restored line selected.
    struct ItemEntries {
        std::vector<std::string> texts;
        std::vector<int> entries;
        int unshown = -1;
    };
    // The box's item entries while it holds the entries they were set for.
    const ItemEntries* CurrentItemEntries(int id) const;
    // The place of the box's entry in its item list.
    int PlaceOfEntry(int id, int entry) const;
    // The place a value box's or list's settings field saves: a value box's value is its
    // text, so its entry is the one equal to the text.
    int SavedItemPlace(const SettingField& field) const;
    // A window's check state, or a box's selected entry and text.
    struct WindowChoice {
        int state = 0;
        std::string text;
        bool operator==(const WindowChoice&) const = default;
    };
    WindowChoice ChoiceIn(int id) const;
    // A mask's '0' that reset a window and disabled it holds it so until a later step of a
    // mask rules it again: what the reset left, and how it reset it.
    struct MaskHold {
        MaskZero zero = MaskZero::Reset;
        WindowChoice left;
    };
    void HoldMaskReset(MaskZero zero, int id);
    // A replayed line's field written into a held window may give back a choice the mask
    // took away: once the line is replayed, each disabled radio the line checked in a group
    // still in use takes the mask's reset again, and its group's handler runs.
    void NoteGivenBack(int id, const WindowChoice& before);
    void ResetGivenBack();

    const PagePolicy& m_policy;
    std::span<const PageControl> m_controls;
    std::map<int, ItemEntries> m_itemEntries;
    std::map<int, MaskHold> m_maskHolds;
    // Per head control, the option it applied last (NoteHeadOption).
    std::map<int, int> m_appliedOptions;
    // Per list, the item mask that filled it last (FillListByMask).
    std::map<int, std::string> m_listFillMasks;
    std::vector<int> m_givenBack;
    std::vector<SettingField> m_settings;
    std::vector<const PageControl*> m_flagOrder;
    std::array<std::vector<int>, kPageMasks> m_maskDependents;
    // The notification that runs a value box's page handler.
    UINT m_boxNotification = CBN_EDITCHANGE;
};
