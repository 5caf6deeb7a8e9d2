/*
 * Runs a builder table from start to finish. BuildParamList empties the owner's parameter list,
 * reads configuration c's definition lines from the current series group, parses them into the
 * page, shows each collected message, adds each initial_value row to the list, then runs the
 * table's closing steps in order until End. In the Items step, FillBoxes and FillBox move the
 * run's item lists into the page's combo boxes under each list's mask and selection. FillBoxes
 * looks each box up by id in the page and skips ids it does not find, so the clock tables run
 * Window before Items.
 */
#include "definitions/PageBuilder.h"

#include "app/VarnettoApp.h"
#include "definitions/BuilderOwner.h"
#include "definitions/DefinitionParser.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "platform/ComboBox.h"
#include "platform/ListCtrl.h"
#include "platform/UiHost.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A refilled box takes at most this many texts.
constexpr std::size_t kRefillLimit = 20;

void CreatePageWindow(CPeripheralPage& page, CBuilderOwner& owner)
{
    // An existing window is reused; the parent pointer is set on every build.
    if (!page.GetSafeHwnd())
        page.Create(owner.GetPageParentWnd());
    page.m_pParent = &owner.GetPageOwner();
}

void FillBoxes(const BuilderTable& table, CPeripheralPage& page, const BuildRun& run)
{
    // A page rebuilt on its existing window (another part, another group) would otherwise
    // keep the previous build's items before the new ones.
    std::set<int> emptied;
    // All boxes are emptied before any is filled, so two fills that name one id both add to one
    // emptied box; the set empties each id only once.
    for (const BoxFill& fill : table.boxes) {
        auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(fill.id));
        if (box && emptied.insert(fill.id).second)
            box->ResetContent();
    }
    // Where the next counted stretch of each list begins.
    std::map<int, int> counted;
    // Each fill is a copy because counted fills rewrite its first and count.
    for (BoxFill fill : table.boxes) {
        const auto found = run.lists.find(fill.list);
        ItemList list = found == run.lists.end() ? ItemList{} : found->second;
        // Page-stored texts replace the run's texts, while the run's mask, selection and counts
        // are kept.
        if (fill.store == ItemStore::Page) {
            const auto kept = page.m_strComboItems.find(fill.list);
            list.texts =
                kept == page.m_strComboItems.end() ? std::vector<std::string>() : kept->second;
        }
        // Counted fills of one list take consecutive stretches: two fills with first 0 and
        // counters 0 and 1, where the counts are 3 and 2, take items 0 to 2 and then 3 to 4.
        if (fill.countOf >= 0) {
            const auto next = counted.try_emplace(fill.list, fill.first).first;
            const auto count = list.counts.find(fill.countOf);
            fill.first = next->second;
            fill.count = count == list.counts.end() ? 0 : count->second;
            next->second += fill.count;
        }
        if (auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(fill.id))) {
            std::vector<int> entries = FillBox(*box, &list, fill);
            // A box whose positions count only its entries has no places of its own.
            const bool placed =
                fill.emptyItemsCounted &&
                std::any_of(entries.begin(), entries.end(), [](int entry) { return entry < 0; });
            // The page gets the entries only when the fill counts empty items and some text was
            // empty; otherwise it gets an empty vector.
            page.SetItemEntries(fill.id, placed ? std::move(entries) : std::vector<int>());
        }
    }
}

void HandOverClockPages(ClosingStep step, CPeripheralPage& page, CBuilderOwner& owner)
{
    // Only ClockPage and Clock2Page reach this call, so any other step here is Clock2Page.
    if (step == ClosingStep::ClockPage)
        page.SetClockPage(owner.GetClockPage());
    else
        page.SetClock2Page(owner.GetClock2Page());
}

} // namespace

std::vector<std::string> ReadDefinitionLines(const SeriesRecord& group, int c, int lastLine)
{
    std::vector<std::string> lines;
    for (int j = 1; j <= lastLine; ++j) {
        const std::string& line = group.DefLine(c, j);
        // Reading stops at the first empty line or at lastLine, so index j-1 of the result is
        // definition line j.
        if (line.empty())
            break;
        lines.push_back(line);
    }
    return lines;
}

std::vector<int> FillBox(CComboBox& box, const ItemList* list, const BoxFill& fill)
{
    static const std::vector<std::string> none;
    const std::vector<std::string>& texts = list ? list->texts : none;
    const int size = static_cast<int>(texts.size());
    // first and end are clamped into the texts, so a stretch past the list is empty rather than
    // out of range, and a negative count runs to the end. Example: with 5 texts, first 3 and count
    // 4 take items 3 and 4.
    const int first = std::clamp(fill.first, 0, size);
    const int end = fill.count < 0 ? size : std::clamp(first + fill.count, first, size);
    const std::span<const std::string> stretch =
        std::span(texts).subspan(std::size_t(first), std::size_t(end - first));
    // The mask of the box's stretch; a fill without mask admits every text of it.
    const bool masked = fill.mode == FillMode::Selected || fill.mode == FillMode::Masked;
    // The mask is cut at the same first, so its position 0 lines up with the stretch's first text;
    // a list whose mask is too short gives an empty mask.
    const std::string mask = !masked ? std::string(stretch.size(), '1')
                             : list && std::size_t(first) < list->mask.size()
                                 ? list->mask.substr(std::size_t(first))
                                 : std::string();
    // Refilled and Selected add at most 20 texts; Selected then selects the parsed selection
    // index, while Refilled, being unmasked, selects 0.
    if (fill.mode == FillMode::Refilled || fill.mode == FillMode::Selected) {
        box.ResetContent();
        for (const std::string& text : MaskedItems(stretch, mask, kRefillLimit, EmptyItems::End))
            box.AddString(text);
        box.SetCurSel(masked && list ? list->selection : 0);
        return {};
    }
    // An empty list selects item 0 only when asked to; otherwise the box's selection is not
    // touched.
    if (texts.empty()) {
        if (fill.whenEmpty == WhenEmpty::SelectFirst)
            box.SetCurSel(0);
        return {};
    }
    // An empty piece of a line is no item: a list never offers an entry without text. It
    // keeps its place among the items all the same.
    std::vector<int> entries;
    for (const std::string& text : MaskedItems(stretch, mask, SIZE_MAX, EmptyItems::Keep))
        entries.push_back(text.empty() ? -1 : box.AddString(text));
    box.SetCurSel(0);
    return entries;
}

void BuildParamList(const BuilderTable& table, CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    CListCtrl& list = owner.GetPageOwner().GetParamList();
    list.DeleteAllItems();

    const CVarnettoApp& app = theApp();
    const SeriesRecord& group = app.m_Series[static_cast<std::size_t>(app.m_nSeries)];
    // A c outside 1 to kMaxConfigurations reads no lines and an empty title, so the gate never
    // opens and the page keeps its cleared data while the closing steps still run.
    const bool known = c >= 1 && c <= kMaxConfigurations;
    const std::vector<std::string> lines =
        known ? ReadDefinitionLines(group, c, table.lastLine) : std::vector<std::string>();
    const BuildRun run = ParseDefinition(
        table, lines, known ? group.szConfiguration[static_cast<std::size_t>(c)] : "", page);
    // Every message is shown, one box each, before any row is added.
    for (const std::string& message : run.messages)
        AfxMessageBox(message);
    for (const ParamRow& row : run.rows) {
        const int item = list.InsertItem(list.GetItemCount(), row.statement);
        list.SetItemText(item, 1, row.comment);
    }

    // Steps run in table order; End returns at once, so steps listed after it never run.
    for (const ClosingStep step : table.closing) {
        switch (step) {
        case ClosingStep::End:
            return;
        case ClosingStep::Window:
            CreatePageWindow(page, owner);
            break;
        case ClosingStep::Refresh:
            page.RefreshParameterList("");
            break;
        case ClosingStep::Items:
            FillBoxes(table, page, run);
            break;
        case ClosingStep::RefreshPage:
            page.RefreshPage();
            break;
        case ClosingStep::Hook:
            if (table.closingHook)
                table.closingHook(page, run, owner);
            break;
        case ClosingStep::Show:
            owner.ShowPeripheralPage(owner.GetCurSel());
            break;
        case ClosingStep::ClockPage:
        case ClosingStep::Clock2Page:
            HandOverClockPages(step, page, owner);
            break;
        }
    }
}
