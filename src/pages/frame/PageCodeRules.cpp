/*
 * Builds the extra comment from the page's code rules and the extra parameter from its comma list.
 * A rule list holds ';'-separated items of the form key[,condition]=text1,text2. For each item,
 * FindRuleControl finds the control its key names, and one text is picked by that control's state:
 * the checked radio, the selected list item, or a box's first text. The text is kept only when the
 * condition's control has the named option selected. m_policy decides how many items and texts are
 * read, whether conditions need apostrophes, and how boxes and conditions without parentheses are
 * judged.
 */
#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Only this much of a code-rule list is read.
constexpr std::size_t kRuleListLength = 1023;

// The texts of a code rule's right side: empty texts are skipped, at most `limit` count.
std::vector<std::string> SplitRuleTexts(const std::string& right, int limit)
{
    std::vector<std::string> texts;
    std::size_t start = 0;
    // Empty texts take no number: "a,,b" gives ["a","b"], so "b" is text 2. The last text runs to
    // the string's end, and start then passes the size, which stops the loop.
    while (start <= right.size() && static_cast<int>(texts.size()) < limit) {
        const std::size_t comma = std::min(right.find(',', start), right.size());
        if (comma > start)
            texts.push_back(right.substr(start, comma - start));
        start = comma + 1;
    }
    return texts;
}

// Text n (from 1) of a rule, or nothing.
bool RuleText(const std::vector<std::string>& texts, int n, std::string& candidate)
{
    // -1 from CheckedOptionOf (no radio checked) arrives here as 0 and fails.
    if (n < 1 || n > static_cast<int>(texts.size()))
        return false;
    candidate = texts[n - 1];
    return true;
}

} // namespace

void CPeripheralPage::BuildExtraComment(std::string& out)
{
    if (m_strExtraComment.empty()) {
        out.clear();
        return;
    }
    // Items past the first 1023 characters, or past m_policy.ruleItems, are never read. The empty
    // item after a final ';' has no '=' and yields nothing.
    const std::string rules = m_strExtraComment.substr(0, kRuleListLength);
    std::size_t start = 0;
    for (int items = 0; items < m_policy.ruleItems && start <= rules.size(); ++items) {
        const std::size_t end = std::min(rules.find(';', start), rules.size());
        const std::string item = rules.substr(start, end - start);
        start = end + 1;
        std::string result;
        EvaluateExtraCommentItem(item.find('='), item, result);
        if (result.empty())
            continue;
        // Results are joined by a line feed and a tab. With out empty, "A" gives "\t\n\tA", which
        // is trimmed to "A"; "B" then gives "A\n\tB". Text out already held stays in front.
        out = "\t" + out + "\n\t" + result;
        out.erase(0, out.find_first_not_of(" \t\r\n"));
    }
}

void CPeripheralPage::EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                               std::string& result)
{
    // Without an '=' the item yields nothing, and result keeps what the caller passed.
    if (equals == std::string::npos || equals >= item.size())
        return;
    std::string left = item.substr(0, equals);
    // Under this policy, a left side with a comma but no apostrophe drops the item; the
    // apostrophes are then removed wherever they stand.
    if (m_policy.ruleConditionNeedsApostrophe) {
        if (left.find('\'') == std::string::npos && left.find(',') != std::string::npos)
            return;
        std::erase(left, '\'');
    }
    const std::size_t comma = left.find(',');
    const std::string key = left.substr(0, comma);
    std::string conditionKey;
    int conditionOption = 0;
    if (comma != std::string::npos) {
        // The condition is the text between the first and second comma; anything after a second
        // comma is not read.
        const std::string condition = left.substr(comma + 1, left.find(',', comma + 1) - comma - 1);
        const std::size_t paren = condition.find('(');
        // Only the one character after '(' is read as the option: "Checkbox_2(1)" asks for option
        // 1 of Checkbox_2.
        if (paren != std::string::npos) {
            conditionKey = condition.substr(0, paren);
            conditionOption =
                static_cast<int>(ParseNumber(condition.substr(paren + 1, 1).c_str(), 10));
        } else if (m_policy.parenlessCondition == ParenlessCondition::NeverHolds) {
            return;
        } else if (m_policy.parenlessCondition == ParenlessCondition::OptionZero) {
            conditionKey = condition;
        }
    }
    const std::vector<std::string> texts =
        SplitRuleTexts(item.substr(equals + 1), m_policy.ruleTexts);

    const std::optional<RuleControl> rule = FindRuleControl(key);
    if (!rule)
        return;
    const PageControl* control = rule->control;
    std::string candidate;
    switch (rule->kind) {
    case PageControlKind::RadioGroup: {
        const int checked = CheckedOptionOf(*control);
        // The texts follow the radios: with radio index 1 checked, the item takes text 2. The item
        // is dropped if none of the active radios is enabled, if the checked radio lies past them,
        // or if there are too few texts.
        if (!IsAnyEnabled(*control) ||
            (control->activeOptions > 0 && checked >= control->activeOptions) ||
            !RuleText(texts, checked + 1, candidate))
            return;
        break;
    }
    case PageControlKind::List: {
        const std::string fixed = control->ruleCaption;
        // With ruleCaption set, the texts follow the item columns of that fixed row, searched from
        // row 1 to the last row. The column number is the text number, so an item in column 2
        // takes text 2.
        const int row = fixed.empty() ? FindControlRow(*control)
                                      : m_dbTable.FindRow(fixed, 1, m_dbTable.GetRowCount() - 1);
        if (!IsAnyEnabled(*control) || !RuleText(texts, ItemColumnIn(*control, row), candidate))
            return;
        break;
    }
    default:
        if (!EvaluateBoxRule(*control, texts, candidate))
            return;
        break;
    }
    // The condition is tested only after the control has given a candidate, and result is written
    // only when both pass.
    if (!conditionKey.empty() && !IsOptionSelected(conditionKey, conditionOption))
        return;
    result = candidate;
}

BOOL CPeripheralPage::IsOptionSelected(const std::string& key, int n)
{
    const std::optional<RuleControl> rule = FindRuleControl(key);
    if (!rule)
        return FALSE;
    const PageControl* control = rule->control;
    switch (rule->kind) {
    case PageControlKind::RadioGroup: {
        // Radios past the ones the code rules look at are no option a rule can ask for.
        const int options = control->activeOptions > 0
                                ? std::min(control->activeOptions, OptionCount(*control))
                                : OptionCount(*control);
        // n counts from 1, so n = 2 asks whether the second radio is checked.
        return n >= 1 && n <= options && IsDlgButtonChecked(control->ids[n - 1]) == BST_CHECKED;
    }
    case PageControlKind::List:
        // A list's option is its selected item's column in the list's own row.
        return n >= 1 && ItemColumnOf(*control) == n;
    default:
        return IsBoxOptionSelected(*control, n);
    }
}

std::optional<CPeripheralPage::RuleControl>
CPeripheralPage::FindRuleControl(const std::string& key) const
{
    for (const PageControl& control : m_controls) {
        // Layout windows and controls outside the rules are never found; the first match in
        // m_controls wins.
        if (control.layout || !control.inRules)
            continue;
        const std::string ruleKey = control.ruleKey;
        if (ruleKey.empty()) {
            if (EqualsNoCase(KeyOf(control), key))
                return RuleControl{&control, control.kind};
            continue;
        }
        if (!EqualsNoCase(ruleKey, key))
            continue;
        // A rule key is read as the kind its prefix names, so a value box keyed "Combobox_4" is
        // judged as a list. A rule key with none of these four prefixes matches nothing.
        for (PageControlKind kind : {PageControlKind::RadioGroup, PageControlKind::List,
                                     PageControlKind::CheckBox, PageControlKind::ValueBox})
            if (StartsWithNoCase(ruleKey, KeyPrefixOf(kind)))
                return RuleControl{&control, kind};
    }
    return std::nullopt;
}

bool CPeripheralPage::EvaluateBoxRule(const PageControl& control,
                                      const std::vector<std::string>& texts, std::string& candidate)
{
    // boxRulesWhileListed makes every box act as FirstText, whatever its own boxRule.
    const BoxRule rule = m_policy.boxRulesWhileListed ? BoxRule::FirstText : control.boxRule;
    if (rule == BoxRule::None || !IsBoxOptionSelected(control, 1) || !RuleText(texts, 1, candidate))
        return false;
    if (rule == BoxRule::FirstTextTwice)
        candidate += "\n" + texts[0];
    return true;
}

bool CPeripheralPage::IsBoxOptionSelected(const PageControl& control, int)
{
    // Under boxRulesWhileListed, only value boxes count, and only while IsActiveControl finds them
    // active.
    if (m_policy.boxRulesWhileListed)
        return control.kind == PageControlKind::ValueBox && IsActiveControl(control);
    if (control.boxRule == BoxRule::None)
        return false;
    // Boxes that share a key count as one, and so do the boxes of a block.
    return std::any_of(m_controls.begin(), m_controls.end(), [&](const PageControl& other) {
        return other.kind == control.kind &&
               (other.number == control.number || InOneCheckBlock(other, control)) &&
               !other.layout && IsAnyEnabled(other);
    });
}

void CPeripheralPage::BuildExtraParameter(std::string& out) const
{
    // Each part that a comma ends is written with a line feed and tab after it: "a,b," gives
    // "a\n\tb\n\t".
    out.clear();
    std::size_t start = 0;
    for (std::size_t comma = m_strExtraParameter.find(','); comma != std::string::npos;
         comma = m_strExtraParameter.find(',', start)) {
        out += m_strExtraParameter.substr(start, comma - start) + "\n\t";
        start = comma + 1;
    }
}
