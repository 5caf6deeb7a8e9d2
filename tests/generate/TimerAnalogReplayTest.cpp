#include "generate/GenerateProgram.h"

#include "app/PageTypes.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "platform/TestDriver.h"
#include "platform/Wnd.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

namespace {

using Texts = std::vector<std::string>;

// The classic timer, Timer R, analog, transfer and display pages.
const std::set<PageType> kTimerAndAnalogPages = {
    PageType::TimerA,
    PageType::TimerA2,
    PageType::TimerC,
    PageType::TimerC2,
    PageType::TimerF,
    PageType::TimerG,
    PageType::TimerS,
    PageType::TimerX,
    PageType::TimerY,
    PageType::TimerZ,
    PageType::Pwm,
    PageType::TimerRa,
    PageType::TimerRc,
    PageType::TimerRd,
    PageType::TimerRe,
    PageType::TimerRf,
    PageType::ThreePhaseMotorTimer,
    PageType::Adc,
    PageType::Adc2,
    PageType::Adc3,
    PageType::Adc4,
    PageType::Aec,
    PageType::Comparator,
    PageType::ComparatorB,
    PageType::ComparatorVdc,
    PageType::Dac,
    PageType::Dma,
    PageType::Dtc,
    PageType::Lcd,
};

bool Offered(CWnd& page, int id)
{
    const ControlState state = TestDriver::ReadControl(page, id);
    return state.exists && state.visible && state.enabled;
}

// The statements of the page that hold a marker of an invalid value.
int MarkedStatements(const CPeripheralPage& page)
{
    return int(std::count_if(page.m_paramLines.begin(), page.m_paramLines.end(),
                             [](const std::string& line) {
                                 return line.find("=NULL") != std::string::npos ||
                                        line.find("INVALID_") != std::string::npos;
                             }));
}

// Types the last preset the box offers that the page takes as valid, else a figure it
// takes, else the last preset.
void TypeValidValue(CPeripheralPage& page, int id, const Texts& presets)
{
    Texts candidates(presets.rbegin(), presets.rend());
    for (const char* figure : {"1", "10", "100", "1000", "10000", "100000", "1000000"})
        candidates.push_back(figure);
    std::string best;
    int fewest = std::numeric_limits<int>::max();
    for (const std::string& text : candidates) {
        ASSERT_TRUE(TestDriver::TypeText(page, id, text)) << id;
        const int marked = MarkedStatements(page);
        if (marked < fewest) {
            fewest = marked;
            best = text;
        }
    }
    EXPECT_TRUE(TestDriver::TypeText(page, id, best)) << id;
}

// A user takes the page away from its defaults, walking its controls in id order as each
// stands when reached: every offered radio and check box not yet checked is clicked and
// each offered list gets its last item; then each offered value box, as the modes now
// stand, gets its last preset the page takes as valid.
void SetAwayFromDefaults(CPeripheralPage& page)
{
    const auto each = [&page](const std::function<void(int, const QWidget*)>& act) {
        for (int id = 1000; id < 1600; ++id) {
            const CWnd* control = page.GetDlgItem(id);
            if (control && Offered(page, id))
                act(id, control->GetSafeHwnd());
        }
    };
    each([&page](int id, const QWidget* widget) {
        const ControlState state = TestDriver::ReadControl(page, id);
        if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
            if (state.check != BST_CHECKED) {
                EXPECT_TRUE(TestDriver::Click(page, id)) << id;
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            if (!list->isEditable() && !state.items.empty()) {
                EXPECT_TRUE(TestDriver::PickItem(page, id, int(state.items.size()) - 1)) << id;
            }
        }
    });
    const auto typeValues = [&] {
        each([&page](int id, const QWidget* widget) {
            const auto* box = qobject_cast<const QComboBox*>(widget);
            if (box && box->isEditable())
                TypeValidValue(page, id, TestDriver::ReadControl(page, id).items);
        });
    };
    typeValues();
    // Where no value fits the last choices (a period too short for the slowest clock), the
    // user steps a list back until the page holds valid values.
    each([&](int id, const QWidget* widget) {
        const auto* list = qobject_cast<const QComboBox*>(widget);
        if (!list || list->isEditable())
            return;
        for (int item = list->count() - 2; item >= 0 && MarkedStatements(page) > 0; --item) {
            EXPECT_TRUE(TestDriver::PickItem(page, id, item)) << id;
            typeValues();
        }
    });
}

// The first line where the two texts differ, both versions, for the report.
std::string FirstDifference(const std::string& first, const std::string& again)
{
    const Texts a = LinesOf(first);
    const Texts b = LinesOf(again);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ":\n  saved:    " + x + "\n  reloaded: " + y;
    }
    return {};
}

// Each page of these families on each shipped group that has it, used and set away from
// its defaults, generated and saved: a fresh program that loads the file generates the
// same files.
class TimerAnalogReplayTest : public GenerateProgramTest,
                              public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + GetParam(),
                                  bytes));
        WriteDatabase({{GetParam(), bytes}});
    }

    // The list positions of the group's pages of these families, with their entries.
    std::vector<std::pair<int, std::string>> FamilyPositions()
    {
        std::vector<std::pair<int, std::string>> positions;
        Run([&](CPeripheralSetupPage& setup) {
            const Texts entries = TestDriver::ReadControl(setup, 1006).items;
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                const std::optional<PageType> type = setup.PageTypeAt(p);
                if (type && kTimerAndAnalogPages.count(*type))
                    positions.emplace_back(p, entries[size_t(p)]);
            }
        });
        return positions;
    }

    void ExpectSameFiles(const std::string& out, const std::string& reloaded,
                         const std::string& entry)
    {
        const Texts files = SortedFileNames(out);
        ASSERT_NE(std::find(files.begin(), files.end(), "Config.c"), files.end()) << entry;
        EXPECT_EQ(SortedFileNames(reloaded), files) << entry;
        for (const std::string& file : files) {
            std::string first;
            std::string again;
            EXPECT_TRUE(ReadFileBytes(out + file, first) && ReadFileBytes(reloaded + file, again));
            EXPECT_EQ(again, first) << entry << ": " << file << "\n"
                                    << FirstDifference(first, again);
        }
    }
};

TEST_P(TimerAnalogReplayTest, EachPageSetAwayFromItsDefaultsComesBackFromItsFile)
{
    for (const auto& [position, entry] : FamilyPositions()) {
        const std::string name = std::to_string(position);
        const std::string out = Folder("out" + name);
        const std::string reloaded = Folder("reloaded" + name);
        const std::string settings = Folder("saved") + name + ".vto";
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            SetAwayFromDefaults(*setup.PageOf(position));
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        // A page the user left invalid generates nothing, and the file dialogs' answers would
        // go to the next runs.
        ASSERT_TRUE(Exists(settings) && Exists(out + "Config.c")) << entry << ": not generated";
        RunWithSettingsFile(
            settings, [&](CPeripheralSetupPage& setup) { Generate(setup, reloaded + "Config.c"); });
        EXPECT_EQ(Host().m_messages, Texts{}) << entry;
        Host().m_messages.clear();
        ExpectSameFiles(out, reloaded, entry);
    }
}

// What the user sees of a page: the parameter list's rows, then each of the page's
// controls' id with its enabled flag.
struct PageState {
    std::vector<Texts> listed;
    std::vector<std::pair<int, bool>> enabled;
    bool operator==(const PageState&) const = default;
};

PageState StateOf(CPeripheralSetupPage& setup, int position)
{
    CPeripheralPage& page = *setup.PageOf(position);
    PageState state{TestDriver::ReadControl(setup, 1054).rows, {}};
    for (int id = 1000; id < 1600; ++id) {
        if (page.GetDlgItem(id))
            state.enabled.emplace_back(id, TestDriver::ReadControl(page, id).enabled);
    }
    return state;
}

void PrintTo(const PageState& state, std::ostream* out)
{
    for (const Texts& row : state.listed)
        *out << "\n  " << row[0] << " " << row[1];
    for (const auto& [id, enabled] : state.enabled)
        *out << (enabled ? " +" : " -") << id;
}

// A page as it opens on its first selection shows what the same page replayed from its
// saved line shows: listed statements and enabled controls.
TEST_P(TimerAnalogReplayTest, EachPageOpensAsItsSavedLineReplaysIt)
{
    for (const auto& [position, entry] : FamilyPositions()) {
        const std::string settings = Folder("opened") + std::to_string(position) + ".vto";
        PageState fresh;
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            fresh = StateOf(setup, position);
            Save(setup, settings);
        });
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            EXPECT_EQ(StateOf(setup, position), fresh) << entry;
        });
    }
}

// Each page of these families visited and left as it opened: the saved set-up gives the
// same files in a fresh program.
TEST_P(TimerAnalogReplayTest, EachPageLeftAsFoundComesBackFromItsFile)
{
    for (const auto& [position, entry] : FamilyPositions()) {
        const std::string name = std::to_string(position);
        const std::string out = Folder("found" + name);
        const std::string reloaded = Folder("foundAgain" + name);
        const std::string settings = Folder("foundSaved") + name + ".vto";
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        ASSERT_TRUE(Exists(settings) && Exists(out + "Config.c")) << entry << ": not generated";
        RunWithSettingsFile(
            settings, [&](CPeripheralSetupPage& setup) { Generate(setup, reloaded + "Config.c"); });
        EXPECT_EQ(Host().m_messages, Texts{}) << entry;
        Host().m_messages.clear();
        ExpectSameFiles(out, reloaded, entry);
    }
}

// The VDC page: whether the user ticks Filter Enable before or after taking the level
// from the list, the page generates the same lines, and so does its saved set-up.
TEST_P(TimerAnalogReplayTest, TheVdcLinesFollowNoClickOrder)
{
    if (GetParam() != "Morrik_13T.ini")
        GTEST_SKIP() << "the VDC page is on the 13T group";
    const auto positions = FamilyPositions();
    const auto vdc = std::find_if(positions.begin(), positions.end(),
                                  [](const auto& p) { return p.second == "VDC"; });
    ASSERT_NE(vdc, positions.end());
    const int position = vdc->first;
    // Used, digital filter on, a level from the list: 1041 is Filter Enable, 1077 takes the
    // level from the list 1080, 1096 turns the filter on.
    const std::vector<std::vector<int>> orders = {{1009, 1041, 1077, 1096},
                                                  {1009, 1077, 1041, 1096}};
    std::vector<std::string> generated;
    for (size_t n = 0; n < orders.size(); ++n) {
        const std::string out = Folder("order" + std::to_string(n));
        const std::string settings = Folder("orderSaved") + std::to_string(n) + ".vto";
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            CPeripheralPage& page = *setup.PageOf(position);
            for (const int id : orders[n])
                ASSERT_TRUE(TestDriver::Click(page, id)) << id;
            ASSERT_TRUE(TestDriver::PickItem(page, 1080, 3));
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        const std::string reloaded = Folder("orderReloaded" + std::to_string(n));
        RunWithSettingsFile(
            settings, [&](CPeripheralSetupPage& setup) { Generate(setup, reloaded + "Config.c"); });
        ExpectSameFiles(out, reloaded, "VDC");
        generated.push_back(Read(out + "Config.c"));
    }
    EXPECT_EQ(generated[1], generated[0]);
}

Texts SampleGroupFiles()
{
    Texts names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Groups, TimerAnalogReplayTest, ::testing::ValuesIn(SampleGroupFiles()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
