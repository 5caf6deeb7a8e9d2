#include "generate/ShippedGroupTest.h"

#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "support/AwayFromDefaults.h"
#include "support/PageModeWalk.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kUsed = 1009;
constexpr int kModeList = 1080;

bool CarriesMarker(const std::string& statement)
{
    const std::size_t equals = statement.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string value = statement.substr(equals + 1);
    for (const char* marker : {"NULL", "INVALID_MIN", "INVALID_MAX"})
        if (value.find(marker) != std::string::npos)
            return true;
    return false;
}

std::string KeyOf(const std::string& statement)
{
    return statement.substr(0, statement.find('='));
}

std::string Joined(const Texts& cells, const std::string& between = " | ")
{
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : between) + cell;
    return line;
}

bool Contains(const Rows& rows, const Texts& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The editable drop-downs the user can type into right now, in id order, with their presets.
std::vector<std::pair<int, Texts>> OfferedValueBoxes(CWnd& page)
{
    std::vector<std::pair<int, Texts>> boxes;
    ForEachOfferedControl(page, [&](int id, const QWidget* widget, const ControlState& state) {
        if (const auto* combo = qobject_cast<const QComboBox*>(widget);
            combo && combo->isEditable())
            boxes.push_back({id, state.items});
    });
    return boxes;
}

bool IsOffered(CWnd& page, int id)
{
    const ControlState state = TestDriver::ReadControl(page, id);
    return state.exists && state.visible && state.enabled;
}

// The page of the list position, shown; null for a position without one.
CPeripheralPage* ShowPage(CPeripheralSetupPage& setup, int position)
{
    return TestDriver::PickItem(setup, kPeripheralList, position) ? setup.PageOf(position)
                                                                  : nullptr;
}

// A state of a page, by what put the page in it.
using VisitState = std::function<void(const std::string& state, bool further)>;

// Picks each item of each list the page offers but its mode list, in id order, as long as the
// list is offered; the boxes these picks enable are `further` ones.
void VisitListItems(CWnd& page, const std::string& prefix, const VisitState& visit)
{
    std::vector<int> lists;
    ForEachOfferedControl(page, [&](int id, const QWidget* widget, const ControlState&) {
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        if (combo && !combo->isEditable() && id != kModeList)
            lists.push_back(id);
    });
    // A pick may change another list's items: each list offers what it offers when reached.
    for (int id : lists) {
        for (std::size_t k = 0; IsOffered(page, id); ++k) {
            const Texts items = TestDriver::ReadControl(page, id).items;
            if (k >= items.size())
                break;
            EXPECT_TRUE(TestDriver::PickItem(page, id, static_cast<int>(k)));
            visit(prefix + "list " + std::to_string(id) + " \"" + items[k] + "\"", true);
        }
    }
}

// Puts the page in each state its head controls give it, one after the other: as it opens,
// put to use, and in each item of its mode list. In its first mode (or its last state, without
// a mode list) each item of its other lists as well, for the boxes only those enable.
void ForEachState(CWnd& page, const VisitState& visit)
{
    visit("as it opens", false);
    const CWnd* used = page.GetDlgItem(kUsed);
    if (IsOffered(page, kUsed) && qobject_cast<const QRadioButton*>(used->GetSafeHwnd())) {
        EXPECT_TRUE(TestDriver::Click(page, kUsed));
        visit("used", false);
    }
    const CWnd* list = page.GetDlgItem(kModeList);
    const auto* mode =
        IsOffered(page, kModeList) ? qobject_cast<const QComboBox*>(list->GetSafeHwnd()) : nullptr;
    if (!mode || mode->isEditable()) {
        VisitListItems(page, "", visit);
        return;
    }
    const Texts modes = TestDriver::ReadControl(page, kModeList).items;
    for (std::size_t m = 0; m < modes.size(); ++m) {
        const std::string state = "\"" + modes[m] + "\"";
        EXPECT_TRUE(TestDriver::PickItem(page, kModeList, modes[m]));
        visit(state, false);
        if (m == 0)
            VisitListItems(page, state + ", ", visit);
    }
}

int MarkerCount(const Rows& rows)
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const Texts& row) { return CarriesMarker(row.at(0)); }));
}

// A statement an empty text changed: its row for the valid text (none when it had none) and
// its row for the empty one.
struct Change {
    Texts valid;
    Texts empty;
    bool operator==(const Change&) const = default;
};

std::vector<Change> ChangesOf(const Rows& valid, const Rows& empty)
{
    std::vector<Change> changes;
    for (const Texts& row : empty) {
        if (Contains(valid, row))
            continue;
        const auto before = std::find_if(valid.begin(), valid.end(), [&](const Texts& v) {
            return KeyOf(v.at(0)) == KeyOf(row.at(0));
        });
        changes.push_back({before == valid.end() ? Texts{} : *before, row});
    }
    return changes;
}

// What one box gave, the same in the states of its page that it names.
struct BoxResult {
    int box = 0;
    std::string text;
    std::vector<Change> changes;
    std::string lines; // as the expectation file writes them
    std::vector<std::string> states;
};

class ValueBoxStatementsTest : public ShippedGroupTest {
protected:
    Rows Listed(CPeripheralSetupPage& setup)
    {
        return TestDriver::ReadControl(setup, kParameterList).rows;
    }

    // Generates into a folder of its own: Config.c when the set-up is valid, else the Error
    // Report's rows.
    std::pair<std::string, Rows> GenerateNow(CPeripheralSetupPage& setup)
    {
        return GenerateOrReport(setup, Folder("out" + std::to_string(++m_generated)));
    }

    // Each box takes its first preset, or where that leaves a marker in the list, the first
    // preset that leaves the fewest; the texts typed.
    std::vector<std::string> TypeValidTexts(CPeripheralSetupPage& setup, CWnd& page,
                                            const std::vector<std::pair<int, Texts>>& boxes)
    {
        std::vector<std::string> texts;
        for (const auto& [box, presets] : boxes) {
            texts.push_back(presets.empty() ? "1" : presets.front());
            EXPECT_TRUE(TestDriver::TypeText(page, box, texts.back()));
        }
        for (std::size_t b = 0; b < boxes.size() && MarkerCount(Listed(setup)) > 0; ++b) {
            int fewest = MarkerCount(Listed(setup));
            for (const std::string& preset : boxes[b].second) {
                EXPECT_TRUE(TestDriver::TypeText(page, boxes[b].first, preset));
                if (const int markers = MarkerCount(Listed(setup)); markers < fewest) {
                    fewest = markers;
                    texts[b] = preset;
                }
            }
            EXPECT_TRUE(TestDriver::TypeText(page, boxes[b].first, texts[b]));
        }
        return texts;
    }

    // The rows an empty text changed, each with its valid row and that one's Config.c line,
    // and the Error Report of the empty text.
    static std::string Describe(const BoxResult& result, const std::string& configC,
                                const Rows& report)
    {
        std::string lines = std::to_string(result.box) + " \"" + result.text + "\"\n";
        for (const Change& change : result.changes) {
            if (change.valid.empty()) {
                ADD_FAILURE() << "no valid statement of " << Joined(change.empty);
                continue;
            }
            EXPECT_FALSE(CarriesMarker(change.valid.at(0))) << Joined(change.valid);
            lines += "    listed: " + Joined(change.valid) + "\n";
            const std::string key = KeyOf(change.valid.at(0));
            int written = 0;
            for (const std::string& line : LinesOf(configC)) {
                if (line.starts_with("\t" + key + "=")) {
                    lines += "    Config.c: " + line + "\n";
                    ++written;
                }
            }
            EXPECT_EQ(written, 1) << "Config.c lines of " << key;
            lines += "    empty: " + Joined(change.empty) + "\n";
        }
        for (const Texts& row : report)
            lines += "    report: " + Joined(row) + "\n";
        return lines;
    }

    // The page's value boxes as they stand: all given valid texts, then each one emptied and
    // given its text again. A box that changes what it changed in an earlier state is not
    // generated again; in a further state only the boxes no earlier state offered are.
    void SweepState(CPeripheralSetupPage& setup, CWnd& page, const std::string& state, bool further,
                    std::vector<BoxResult>& results)
    {
        SCOPED_TRACE(state);
        const auto boxes = OfferedValueBoxes(page);
        const auto seen = [&](int box) {
            return std::any_of(results.begin(), results.end(),
                               [&](const BoxResult& r) { return r.box == box; });
        };
        if (boxes.empty() || (further && std::all_of(boxes.begin(), boxes.end(),
                                                     [&](const auto& b) { return seen(b.first); })))
            return;
        const std::vector<std::string> texts = TypeValidTexts(setup, page, boxes);
        const Rows valid = Listed(setup);
        std::vector<BoxResult> fresh;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const int box = boxes[b].first;
            if (further && seen(box))
                continue;
            SCOPED_TRACE("box " + std::to_string(box) + " \"" + texts[b] + "\"");
            EXPECT_TRUE(TestDriver::TypeText(page, box, ""));
            const Rows empty = Listed(setup);
            EXPECT_TRUE(TestDriver::PasteText(page, box, texts[b]));
            EXPECT_EQ(Listed(setup), valid) << "the valid text typed again";
            EXPECT_GT(MarkerCount(empty), MarkerCount(valid)) << "an empty text writes no marker";
            BoxResult result{box, texts[b], ChangesOf(valid, empty), {}, {state}};
            const auto same = std::find_if(results.begin(), results.end(), [&](const BoxResult& r) {
                return r.box == box && r.text == result.text && r.changes == result.changes;
            });
            if (same != results.end())
                same->states.push_back(state);
            else
                fresh.push_back(std::move(result));
        }
        if (fresh.empty())
            return;
        const auto [configC, validReport] = GenerateNow(setup);
        ASSERT_EQ(validReport, Rows{}) << "the valid texts do not generate";
        for (BoxResult& result : fresh) {
            SCOPED_TRACE("box " + std::to_string(result.box) + " \"" + result.text + "\"");
            EXPECT_TRUE(TestDriver::TypeText(page, result.box, ""));
            const auto [emptyConfigC, report] = GenerateNow(setup);
            EXPECT_TRUE(TestDriver::PasteText(page, result.box, result.text));
            EXPECT_EQ(emptyConfigC, "") << "an empty text generates";
            EXPECT_FALSE(report.empty()) << "an empty text is not reported";
            for (const Texts& row : report)
                EXPECT_NE(row.at(1), kValueMissingText) << "reported by no row of the database";
            result.lines = Describe(result, configC, report);
            results.push_back(std::move(result));
        }
    }

    // Every value box of the page in every state its head controls give it; the expectation
    // lines of each box.
    std::string SweepPage(CPeripheralSetupPage& setup, int position)
    {
        CPeripheralPage* page = ShowPage(setup, position);
        if (!page)
            return {};
        const std::string entry =
            TestDriver::ReadControl(setup, kPeripheralList).items.at(position);
        SCOPED_TRACE(entry);
        std::vector<BoxResult> results;
        ForEachState(*page, [&](const std::string& state, bool further) {
            SweepState(setup, *page, state, further, results);
        });
        std::string expectations;
        for (const BoxResult& r : results)
            expectations += entry + " (" + Joined(r.states, ", ") + ") " + r.lines;
        return expectations;
    }

    // Each box not refused before, in turn, given each refused text beside the valid texts of
    // the others: a text that puts a marker in the list generates nothing, and every row of its
    // Error Report is a row of the database; the rows of the validator's fallback are noted.
    void RefuseState(CPeripheralSetupPage& setup, CWnd& page, const std::string& state,
                     std::set<int>& refused, Texts& fallbacks)
    {
        SCOPED_TRACE(state);
        const auto boxes = OfferedValueBoxes(page);
        if (std::all_of(boxes.begin(), boxes.end(),
                        [&](const auto& b) { return refused.count(b.first) > 0; }))
            return;
        const std::vector<std::string> texts = TypeValidTexts(setup, page, boxes);
        const int valid = MarkerCount(Listed(setup));
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const int box = boxes[b].first;
            if (!refused.insert(box).second)
                continue;
            for (const std::string& text : kRefusedTexts) {
                SCOPED_TRACE("box " + std::to_string(box) + " \"" + text + "\"");
                EXPECT_TRUE(TestDriver::TypeText(page, box, text));
                if (MarkerCount(Listed(setup)) <= valid)
                    continue;
                const auto [configC, report] = GenerateNow(setup);
                EXPECT_EQ(configC, "") << "a refused text generates";
                EXPECT_FALSE(report.empty()) << "a refused text is not reported";
                for (const Texts& row : report)
                    if (row.size() > 1 && row[1] == kValueMissingText)
                        fallbacks.push_back(state + " " + std::to_string(box) + " \"" + text +
                                            "\": " + Joined(row));
            }
            EXPECT_TRUE(TestDriver::PasteText(page, box, texts[b]));
        }
    }

    // Texts a value box may refuse: nothing, zero, a sign, a fraction, hexadecimal and binary
    // digits, an exponent, the largest byte and word, more than any register holds, a word;
    // a number written another way: a plus, a prefix, a decimal comma, a blank inside, digits
    // of another script, a non-breaking space, one past 32 bits.
    inline static const Texts kRefusedTexts = {"",
                                               "0",
                                               "-1",
                                               "1.5",
                                               "1F",
                                               "15F",
                                               "0b101",
                                               "1e1",
                                               "255",
                                               "65535",
                                               "99999999999",
                                               "x",
                                               "+5",
                                               "0x10",
                                               "1,5",
                                               "5 5",
                                               "\xD9\xA5\xD9\xA9",
                                               "5\xC2\xA0",
                                               "4294967296"};

    int m_generated = 0;
};

// The expected lines of a group: what each value box of its pages writes, by page, state and
// box.
std::string ExpectationPath(const std::string& groupFile)
{
    return std::string(VARNETTO_SOURCE_DIR) + "/tests/fixtures/generate/ValueBoxStatements/" +
           groupFile.substr(0, groupFile.find('.')) + ".txt";
}

// Every value box a user can type into, on every page of the group, in each state the page's
// head controls give it (and, in its first mode, the states its other lists give it): given a
// valid text (its first preset, or the first that leaves no marker in the list) it has its
// statement in the parameter list and in Config.c; given an empty text its statement carries
// a marker, Generate writes no file and the Error Report names the box. The lines the sweep
// sees are compared whole with the group's expectation file; KEEP_GOLDEN_OUT names a folder
// that receives them, to review a change by hand.
TEST_P(ValueBoxStatementsTest, EveryValueBoxWritesItsStatementOrItsMarker)
{
    std::string expectations;
    // A run of its own for each page, so that Generate writes that page alone.
    int positions = 1;
    for (int p = 0; p < positions; ++p) {
        Run([&](CPeripheralSetupPage& setup) {
            positions = setup.GetPositionCount();
            expectations += SweepPage(setup, p);
        });
    }
    EXPECT_EQ(Host().m_messages, Texts{});
    const std::filesystem::path path = ExpectationPath(GetParam());
    if (const char* keep = std::getenv("KEEP_GOLDEN_OUT"))
        std::ofstream(std::filesystem::path(keep) / path.filename(), std::ios::binary)
            << expectations;
    std::string expected;
    EXPECT_TRUE(ReadFileBytes(path.string(), expected)) << path;
    EXPECT_EQ(expectations, expected);
}

// Every value box a user can type into, in every state of its page, given texts it may refuse:
// whatever it refuses is reported by a row of the database, never by the validator's fallback
// row, which names a register but not what to do.
TEST_P(ValueBoxStatementsTest, EveryRefusedTextIsReportedByARowOfTheDatabase)
{
    Texts fallbacks;
    int positions = 1;
    for (int p = 0; p < positions; ++p) {
        Run([&](CPeripheralSetupPage& setup) {
            positions = setup.GetPositionCount();
            CPeripheralPage* page = ShowPage(setup, p);
            if (!page)
                return;
            const std::string entry = TestDriver::ReadControl(setup, kPeripheralList).items.at(p);
            std::set<int> refused;
            ForEachState(*page, [&](const std::string& state, bool) {
                RefuseState(setup, *page, entry + " (" + state + ")", refused, fallbacks);
            });
            // The boxes only a radio button or check box offers, as the page's heads walk.
            WalkPageModes(*page, [&](const std::string& mode) {
                RefuseState(setup, *page, entry + " [" + mode + "]", refused, fallbacks);
            });
        });
    }
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(Joined(fallbacks, "\n"), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ValueBoxStatementsTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
