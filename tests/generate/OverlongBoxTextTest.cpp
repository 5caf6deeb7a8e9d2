#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/StdioFile.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kErrorReportList = 1284;
// A short text no preset holds, so that the saved line keeps it as typed.
constexpr const char* kShortText = "777";

// A value box of a shipped group and a text of twenty characters whose first nineteen would
// make a valid value.
struct OverlongBox {
    std::string group;
    std::string entry;
    std::vector<UserAction> steps;
    int box;
    std::string registerName;
    std::string text;
    // The box's parameter row and the Error Report's rows.
    Texts row;
    Rows report;
};

enum class Came { Typed, Pasted, Loaded };

// What the user sees of the box: its text, its parameter row and, after Generate, the
// Error Report's rows and the Config.c lines of its register (none when nothing is written).
struct Seen {
    std::string text;
    Rows rows;
    Rows report;
    Texts configLines;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os)
{
    *os << "text \"" << seen.text << "\", rows " << ::testing::PrintToString(seen.rows)
        << ", report " << ::testing::PrintToString(seen.report) << ", Config.c "
        << ::testing::PrintToString(seen.configLines);
}

const std::vector<OverlongBox> kBoxes = {
    {"Tavrel_26.ini",
     "Timer RF",
     {Click(1009)},
     1222,
     "trfpr",
     "00000000000000000100",
     {"trfpr=NULL", "//Period out of range"},
     {{"E310", "No period given", "Type the period again"}}},
    {"Morrik_10K.ini",
     "Timer RC",
     {Click(1009), Pick(1080, "PWM")},
     1315,
     "TRCGRA",
     "0.500000000000000000",
     {"TRCGRA=NULL", "//PWM Period out of range, 0.000 <= Value <= 3.2768"},
     // The wait and PWM times below the period have no period to count within either.
     {{"E705", "No PWM period given", "Type the PWM period again"},
      {"", "", ""},
      {"E749", "The wait time is above the maximum", "Type the wait time again"},
      {"", "", ""},
      {"E710", "No PWM time given", "Type the PWM time again"}}},
    {"Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous")},
     1223,
     "SCI32.BRR",
     "00000000000000048000",
     {"SCI32.BRR=NULL", "//Asynchronous bit rate out of range. Min. Asynchronous 1953bps, Max. "
                        "Asynchronous 500000bps"},
     {{"E321", "Asynchronous bit rate missing", "Type a bit rate in bits per second"}}},
};

class OverlongBoxTextTest : public GenerateProgramTest {
protected:
    Seen Look(CPeripheralSetupPage& setup, const OverlongBox& b, const std::string& out)
    {
        Seen seen;
        EXPECT_TRUE(TestDriver::PickItem(setup, kPeripheralList, b.entry));
        seen.text = TestDriver::ReadControl(*setup.PageOf(setup.m_curSel), b.box).text;
        for (const Texts& row : TestDriver::ReadControl(setup, kParameterList).rows)
            if (row.at(0).starts_with(b.registerName + "="))
                seen.rows.push_back({row.at(0), row.at(1)});
        const std::size_t asked = Host().m_fileDialogRequests.size();
        Generate(setup, out + "Config.c");
        // Generate that stops at the Error Report asks for no path: the answer scripted for it
        // must not answer a later dialog.
        if (Host().m_fileDialogRequests.size() == asked)
            Host().FileDialog({});
        if (TestDriver::ReadControl(setup.m_errorReportDlg).visible)
            seen.report = TestDriver::ReadControl(setup.m_errorReportDlg, kErrorReportList).rows;
        if (Exists(out + "Config.c"))
            for (const std::string& line : LinesOf(Read(out + "Config.c")))
                if (line.starts_with("\t" + b.registerName + "="))
                    seen.configLines.push_back(line);
        return seen;
    }

    // A settings file whose line holds the over-long text, as a hand edit or another
    // program may write it.
    std::string FileHolding(const OverlongBox& b)
    {
        const std::string path = Folder("short-" + b.registerName) + "set-up.vto";
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, b.entry));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& step : b.steps)
                ASSERT_TRUE(Perform(page, step));
            ASSERT_TRUE(TestDriver::TypeText(page, b.box, kShortText));
            Save(setup, path);
        });
        std::string settings = SplitSettingsFile(TranslateTextMode(Read(path))).settings;
        const std::string field = std::string(" ") + kShortText + " ";
        const std::size_t at = settings.find(field);
        EXPECT_NE(at, std::string::npos) << settings;
        EXPECT_EQ(settings.find(field, at + 1), std::string::npos) << settings;
        if (at != std::string::npos)
            settings.replace(at, field.size(), " " + b.text + " ");
        return m_program.m_folder.Write("edited-" + b.registerName + ".vto",
                                        MakeSettingsFileBytes(settings));
    }
};

// A text of twenty characters or more is more than a value computation takes whole: however
// it came, the box keeps it, its statement is its page's marker for a text it cannot read, the
// Error Report names the box, Generate writes no file, and the set-up saved comes back so.
TEST_F(OverlongBoxTextTest, AnOverlongTextIsInvalidHoweverItCame)
{
    int run = 0;
    for (const OverlongBox& b : kBoxes) {
        for (const Came came : {Came::Typed, Came::Pasted, Came::Loaded}) {
            const char* how = came == Came::Typed    ? "typed"
                              : came == Came::Pasted ? "pasted"
                                                     : "loaded";
            SCOPED_TRACE(b.entry + ", " + how);
            UseShippedGroup(b.group);
            const Seen expected = {b.text, {b.row}, b.report, {}};
            const std::string folder = "run" + std::to_string(++run);
            const std::string saved = Folder(folder) + "set-up.vto";
            const std::string out = Folder(folder + "/out");
            Seen first;
            const auto work = [&](CPeripheralSetupPage& setup) {
                Save(setup, saved);
                first = Look(setup, b, out);
            };
            if (came == Came::Loaded) {
                RunWithSettingsFile(FileHolding(b), work);
            } else {
                Run([&](CPeripheralSetupPage& setup) {
                    ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, b.entry));
                    CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
                    for (const UserAction& step : b.steps)
                        ASSERT_TRUE(Perform(page, step));
                    ASSERT_TRUE(Perform(page, came == Came::Typed ? Type(b.box, b.text)
                                                                  : Paste(b.box, b.text)));
                    work(setup);
                });
            }
            EXPECT_EQ(first, expected);
            Seen reloaded;
            RunWithSettingsFile(saved, [&](CPeripheralSetupPage& setup) {
                reloaded = Look(setup, b, Folder(folder + "/reloaded"));
            });
            EXPECT_EQ(reloaded, expected);
            EXPECT_EQ(Host().m_messages, Texts{});
        }
    }
}

} // namespace
