/*
 * Reads the panel's definition lines, then applies the result to the panel. PanelLineNumber finds
 * the control a line is for, and the line's tag and the variant decide whether it is used.
 * ReadIntLevelPanelLines collects each control's label and items. FillIntLevelPanelFromLines then
 * writes them to the panel's controls, shows or hides each control, and places the shown check
 * boxes with CheckOffset. It closes an open panel that has nothing to show.
 */
#include "ui/controls/PanelLines.h"

#include "ui/controls/IntLevelPanel.h"

#include "app/Helpers.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Static.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>

namespace {

struct PanelLineKind {
    PanelControl kind;
    const char* keyWord;
    std::vector<std::string> variantWords;
};

// Level lists know four variant words and check boxes two, so a tag holding "SIO" is passed over
// for a level list but counts as untagged, and is used, for a check box.
const PanelLineKind kLineKinds[] = {
    {PanelControl::LevelList, "ExtraSetting_Combobox_", {"SSU", "IIC", "SIO", "I2C"}},
    {PanelControl::SourceCheck, "ExtraSetting_Checkbox_", {"SSU", "IIC"}},
};

const PanelLineKind& KindOf(PanelControl kind)
{
    // Every kind other than LevelList gets the check-box entry.
    return kind == PanelControl::LevelList ? kLineKinds[0] : kLineKinds[1];
}

constexpr int kMaxLevelItems = 8;
constexpr int kCheckPitch = 18;
constexpr int kMissingListOffset = -30;

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

enum class LineUse { PassedOver, ForVariant, Untagged };

struct TaggedLine {
    std::vector<std::string> pieces;
    std::string tag;
    std::string label;
};

// False for a first piece without "=": such a line changes nothing.
bool CutTaggedLine(const std::string& line, TaggedLine& out)
{
    out.pieces = SplitValueList(line);
    // An empty line gives no pieces, so its first piece is empty and has no "=".
    const std::string& first = out.pieces.empty() ? std::string() : out.pieces[0];
    const size_t equals = first.find('=');
    if (equals == std::string::npos)
        return false;
    out.tag = first.substr(0, equals);
    // Only the first "=" cuts the piece: "SSU=Level=2" gives the tag "SSU" and the label
    // "Level=2".
    out.label = first.substr(equals + 1);
    return true;
}

LineUse UseOf(const std::string& tag, const std::string& variant, const PanelLineKind& kind)
{
    // The variant is tested first, so a tag holding the variant is used even when it also holds
    // another variant word. An empty variant never matches.
    if (!variant.empty() && tag.find(variant) != std::string::npos)
        return LineUse::ForVariant;
    const bool tagged =
        std::any_of(kind.variantWords.begin(), kind.variantWords.end(),
                    [&](const std::string& word) { return tag.find(word) != std::string::npos; });
    // With the variant "SSU", a level tag "IIC1" is passed over and a tag "Common" is untagged.
    return tagged ? LineUse::PassedOver : LineUse::Untagged;
}

std::span<const std::string> UpToFirstEmpty(std::span<const std::string> lines)
{
    // Only the lines before the first empty one count.
    const auto end = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.empty(); });
    return lines.first(static_cast<size_t>(end - lines.begin()));
}

} // namespace

int PanelLineNumber(const std::string& line, PanelControl kind)
{
    const std::string key = GetKeyPart(line);
    const std::string keyWord = KindOf(kind).keyWord;
    if (!StartsWithNoCase(key, keyWord))
        return 0;
    size_t end = keyWord.size();
    while (end < key.size() && IsDigit(key[end]))
        ++end;
    const std::string digits = key.substr(keyWord.size(), end - keyWord.size());
    // A leading zero is not the way a number is written in a key.
    if (digits.empty() || digits[0] == '0' || digits.size() > 3)
        return 0;
    // "ExtraSetting_Combobox_2_SSU" gives the digits "2" and so 2.
    return std::stoi(digits);
}

bool IntLevelPanelContent::AnyFound() const
{
    return std::any_of(levels.begin(), levels.end(),
                       [](const PanelLevelList& list) { return list.found; }) ||
           std::any_of(sources.begin(), sources.end(),
                       [](const PanelSourceCheck& check) { return check.found; });
}

int IntLevelPanelContent::CheckOffset() const
{
    // levels.begin() + 1 skips the unused entry 0, so this counts the lists among 1 to 4 that were
    // not found.
    const int missing = static_cast<int>(std::count_if(
        levels.begin() + 1, levels.end(), [](const PanelLevelList& list) { return !list.found; }));
    // For example, with lists 1 and 2 found and two level lines: 2 * -30 - 5 = -65, so box n
    // stands at the first box's top + 18n - 65.
    int offset = kMissingListOffset * missing;
    if (levelLineCount == 2)
        offset -= 5;
    else if (levelLineCount == 3)
        offset -= 10;
    else if (levelLineCount == 4)
        offset -= kCheckPitch; // check box 1 back at its template place
    return offset;
}

IntLevelPanelContent ReadIntLevelPanelLines(std::span<const std::string> allLines,
                                            const std::string& variant)
{
    const std::span<const std::string> lines = UpToFirstEmpty(allLines);
    IntLevelPanelContent content;
    const PanelLineKind& levelKind = KindOf(PanelControl::LevelList);
    const PanelLineKind& sourceKind = KindOf(PanelControl::SourceCheck);
    TaggedLine tagged;
    for (const std::string& line : lines) {
        // Only lines for lists 1 to 4 count. Each one raises levelLineCount before it is filtered,
        // so lines without "=" and passed-over lines count too.
        if (const int n = PanelLineNumber(line, PanelControl::LevelList);
            n >= 1 && n <= CIntLevelPanel::kLevelCount) {
            content.linesCounted = true;
            ++content.levelLineCount;
            if (!CutTaggedLine(line, tagged) ||
                UseOf(tagged.tag, variant, levelKind) == LineUse::PassedOver)
                continue;
            // A later used line overwrites an earlier one, so each list takes the last line that
            // is used.
            PanelLevelList& list = content.levels[size_t(n)];
            list.found = true;
            list.label = tagged.label;
            list.items.clear();
            // Items are pieces 1 to 8 and stop at the first empty piece: "t=L;a;;b" gives only
            // "a".
            for (size_t i = 1; i <= kMaxLevelItems && i < tagged.pieces.size(); ++i) {
                if (tagged.pieces[i].empty())
                    break;
                list.items.push_back(tagged.pieces[i]);
            }
        }
    }
    // Each box scans every line again; a line counts only when its number is exactly n.
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n) {
        PanelSourceCheck& check = content.sources[size_t(n)];
        for (const std::string& line : lines) {
            if (!PanelLineCounts(line, PanelControl::SourceCheck, n))
                continue;
            content.linesCounted = true;
            if (!CutTaggedLine(line, tagged))
                continue;
            const LineUse use = UseOf(tagged.tag, variant, sourceKind);
            if (use == LineUse::PassedOver)
                continue;
            check.found = true;
            check.label = tagged.label;
            if (use == LineUse::Untagged)
                break;
        }
    }
    return content;
}

IntLevelPanelContent FillIntLevelPanelFromLines(CIntLevelPanel& panel,
                                                std::span<const std::string> lines,
                                                const std::string& variant,
                                                const ExtraSettingsRow* row)
{
    const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, variant);
    // Without a window the result is still returned, but the panel is not touched.
    if (!panel.GetSafeHwnd())
        return content;
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
        const PanelLevelList& list = content.levels[size_t(n)];
        CComboBox* combo = panel.GetLevelCombo(n);
        CStatic* label = panel.GetLevelLabel(n);
        // A list that is not found keeps its old items and label but is hidden.
        if (list.found) {
            combo->ResetContent();
            for (const std::string& item : list.items)
                combo->AddString(item);
            if (row)
                combo->SetCurSel((*row)[size_t(n)]);
            label->SetWindowText(list.label);
        }
        combo->ShowWindow(list.found ? SW_SHOW : SW_HIDE);
        label->ShowWindow(list.found ? SW_SHOW : SW_HIDE);
    }
    // This is box 1's place in the template, stored by the panel's OnInitDialog.
    const WINDOWPLACEMENT& first = panel.m_pSetupPage->GetCheckPlacement();
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n) {
        const PanelSourceCheck& source = content.sources[size_t(n)];
        CButton* check = panel.GetSourceCheck(n);
        if (source.found)
            check->SetWindowText(source.label);
        check->ShowWindow(source.found ? SW_SHOW : SW_HIDE);
        if (source.found) {
            WINDOWPLACEMENT placement;
            check->GetWindowPlacement(&placement);
            const CRect& rect = placement.rcNormalPosition;
            // Each shown box keeps its size. With the offset -18 that four lists and four level
            // lines give, box 1 stands back at its template top, and box n is 18(n - 1) pixels
            // below it.
            check->MoveWindow(first.rcNormalPosition.left,
                              first.rcNormalPosition.top + kCheckPitch * n + content.CheckOffset(),
                              rect.Width(), rect.Height());
        }
    }
    // ShowPanel(-1) only reports the state. Closing also clears the row's panel entries.
    if (!content.AnyFound() && panel.ShowPanel(-1) == 1)
        panel.ShowPanel(0);
    return content;
}
