#pragma once

// What sets one page class apart from the shared page shape, one constexpr value per
// class. The fields with defaults hold the behaviour most pages share.

#include <span>

// Which slot a register statement takes.
enum class SlotRule {
    FirstFit,           // the first slot that is empty or holds the register
    ExactThenLastEmpty, // the slot that holds the register wherever it stands, else the last empty
    // The slot that holds the register wherever it stands, else the first empty one: for
    // pages that empty slots, so that a register never gets a second, stale line.
    ExactThenFirstEmpty,
};

// How a slot is recognised as the register's.
enum class SlotName {
    Equal,  // the slot's name (its text before the first "=") equals the register, case ignored
    Prefix, // the slot's text begins with the register name (register families of the port page)
    // The slot's name is the register or one of its parts: it equals the register, or
    // begins with it and "." ("INT0F" takes "INT0F.BIT.SMP=1", never "INT0F1=0")
    Register,
};

// What RefreshParameterList lists.
enum class ListMode {
    ShowAll,  // every non-empty slot, in slot order
    Filtered, // the slots of the enabled controls, by their active names
};

// How an active control's caption is turned into its register name.
enum class CaptionMatch {
    Name,     // the default pair whose name (text before its "=") is the caption
    Contains, // the first default pair that contains the caption anywhere
};

// A code-rule condition written without "(" ("Radiobox_1,Radiobox_2=..."): no condition,
// so the rule gives its text; one that never holds; or one on option 0, which no radio
// and no list item is, so that only a value box whose rule ignores the number meets it.
enum class ParenlessCondition {
    None,
    NeverHolds,
    OptionZero,
};

// How the radio availability flags of OnInitDialog read.
enum class StartFlags {
    PerOption,  // one character per radio; '0' disables that radio
    WholeGroup, // a first character '0' disables every radio of the group
};

struct PagePolicy {
    int templateId = 0;
    // The page's size in dialog units.
    int width = 306;
    int height = 150;
    // The settings-line tag without its ":", and whether the instance number follows it
    // ("Interrupt" gives "Interrupt3:").
    const char* tag = "";
    bool numberedTag = false;

    int rows = 65; // R x C of m_dbTable
    int columns = 65;
    int maxCellLength = 199;
    int slotCount = 10;    // K: parameter slots and default pairs
    int tooltipCount = 10; // T
    int ruleItems = 65;
    int ruleTexts = 20;
    // The longest register-name part that AddParameterLine keeps.
    int namePartLength = 19;

    SlotRule slotRule = SlotRule::FirstFit;
    SlotName slotName = SlotName::Equal;
    ListMode listMode = ListMode::Filtered;
    CaptionMatch captionMatch = CaptionMatch::Name;
    StartFlags startFlags = StartFlags::PerOption;
    bool mirrorPanel = true;     // RefreshParameterList adds the interrupt-level panel's rows
    bool limitTipWidth = true;   // tooltips wrap at 50 pixels
    bool backOnKillFocus = true; // losing the focus takes the user back, as the Back button
    bool ctrlToPanel = true;     // Ctrl focuses the open panel before the owner's target
    // The highlight searches the list for the name followed by "=", so "" finds no row.
    bool highlightWithEquals = false;
    // While masks re-run the dependents' handlers, RefreshParameterList does nothing.
    bool refreshLock = false;
    // An empty enable mask still re-runs the dependents' handlers.
    bool emptyMaskReruns = true;
    // A '1' of an enable mask also checks a radio group's mask option, as a '0' does.
    bool maskOneChecks = false;
    // The page is refilled in place for every part: OnInitDialog first enables and shows
    // every control again, and the start flags may enable as well as disable.
    bool resetOnInit = false;
    // What the settings line ends with after its last field.
    const char* lineEnd = " \n";
    // A register text without "=" stores nothing.
    bool statementNeedsEquals = false;
    // The highlight goes to the changed register also while the panel shows a change of
    // its own (a page without panel rows).
    bool highlightOverPanel = false;
    // An option without register text refreshes the list with no highlight.
    bool emptyRegisterRefreshes = false;
    // A disabled value box computes nothing: its notifications and the reruns of the masks
    // leave its statement as it was.
    bool boxesOnlyEnabled = false;
    // A value box's code rule yields its first text while the box is listed, and so is its
    // option selected; without this a box's rules yield nothing.
    bool boxRulesWhileListed = false;
    // Every statement of a value box's step goes by the slot rule, the second one too (not
    // by the second-text rule).
    bool boxStatementsBySlotRule = false;
    // A value box's list closing up computes it again, as its pick and edit do.
    bool boxesCloseUp = true;
    // A code rule's left side has a condition only when it holds an apostrophe (which is
    // no part of a key); otherwise all of it names the control, so a comma names none.
    bool ruleConditionNeedsApostrophe = false;
    // What a code-rule condition without "(" is.
    ParenlessCondition parenlessCondition = ParenlessCondition::None;
    // The highlighted register text comes from the first this many slots (0: every slot); a
    // register stored further down is listed without a highlight.
    int highlightSlots = 0;
    // For a page whose own handlers leave the interrupt-level panel alone: the radio group
    // whose second option asks for the panel and whose first closes it, whenever its
    // handler runs and when the page is shown (0: none).
    int panelGroup = 0;
    // The page asks for the panel whenever it is shown: its interrupt is always in use.
    bool panelAlways = false;
    // Radio groups that a later field's handler (a list's mask or preset) may check again
    // while a settings line is replayed: the replay then puts each back as the line holds
    // it, since the line holds the user's last choice.
    std::span<const int> groupsReadAgain = {};
};
