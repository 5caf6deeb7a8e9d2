#pragma once

#include "ui/controls/IntLevelPanelOwner.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CIntLevelPanel;

// The definition lines of the interrupt-level panel: "ExtraSetting_Combobox_<n>=tag=label;
// item;item..." for level list n and "ExtraSetting_Checkbox_<n>=tag=label;..." for
// source check box n.

enum class PanelControl { LevelList, SourceCheck };

// The number of the panel control of that kind that the line is for, 0 for none. The
// key (the text before the first "=") must begin, ignoring case, with the control's
// key word followed by the number, whose digits end there: "ExtraSetting_Checkbox_12"
// is for check box 12 only, "ExtraSetting_Combobox_2_SSU" for level list 2.
int PanelLineNumber(const std::string& line, PanelControl kind);
inline bool PanelLineCounts(const std::string& line, PanelControl kind, int n)
{
    return n > 0 && PanelLineNumber(line, kind) == n;
}

struct PanelLevelList {
    bool found = false;
    std::string label;
    std::vector<std::string> items;
};

struct PanelSourceCheck {
    bool found = false;
    std::string label;
};

// What a configuration's lines make of the panel. Entries 1 to 4 (1 to 16) are the
// controls; entry 0 is not used.
struct IntLevelPanelContent {
    std::array<PanelLevelList, 5> levels;
    std::array<PanelSourceCheck, 17> sources;
    int levelLineCount = 0; // lines that counted for a level list, used or not
    bool linesCounted = false;

    bool AnyFound() const;
    // Shown check box n stands at the top of check box 1 in the template + 18 * n + this.
    int CheckOffset() const;
};

// Reads the lines in order, up to the first empty one. A line's tag (the first piece up
// to its "=") chooses it: a tag containing the variant is used, and so is a tag with no
// variant word ("SSU", "IIC", "SIO", "I2C" for level lists, "SSU", "IIC" for check
// boxes); a level list takes the last line used, a check box the last variant line
// before its first untagged one.
IntLevelPanelContent ReadIntLevelPanelLines(std::span<const std::string> lines,
                                            const std::string& variant);

// Fills the panel from the lines: items, labels and selections from the row (none
// when it is null), visibility, the check boxes' layout; an open panel with nothing to
// show closes. The result tells the set-up page whether the configuration has panel
// lines and whether anything is shown.
IntLevelPanelContent FillIntLevelPanelFromLines(CIntLevelPanel& panel,
                                                std::span<const std::string> lines,
                                                const std::string& variant,
                                                const ExtraSettingsRow* row);
