#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// A timer page of a shipped group as the user meets it: every value the page offers is one
// it accepts, and the range hint of a refused value names the figures the check applies.
class ShippedTimerValuesTest : public GenerateProgramTest {
protected:
    // The parameter list's rows of the register, name and comment.
    static Rows RowsOf(CPeripheralSetupPage& setup, const std::string& name)
    {
        Rows rows;
        for (const Texts& row : TestDriver::ReadControl(setup, 1054).rows)
            if (row.at(0).starts_with(name + "="))
                rows.push_back({row.at(0), row.at(1)});
        return rows;
    }

    // The page put to use counting the source, the period preset picked: the register's rows
    // and, after Generate, the Error Report's rows.
    std::pair<Rows, Rows> PeriodPicked(const std::string& group, const std::string& entry,
                                       const std::string& source, const std::string& period,
                                       const std::string& name)
    {
        UseShippedGroup(group);
        Rows rows;
        Rows report;
        Run([&](CPeripheralSetupPage& setup) {
            CPeripheralPage& page = PageInUse(setup, entry);
            TestDriver::PickItem(page, 1086, source);
            TestDriver::PickItem(page, 1222, period);
            rows = RowsOf(setup, name);
            TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
            report = TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows;
        });
        return {rows, report};
    }
};

struct TypedValue {
    int box;
    std::string text;
    std::string registerName;
    Texts row;
};

// At 20 MHz the PWM period's largest count 65535 lasts 3.2768 ms, which the three decimals
// of the period's limits cannot show (3.277 ms counts 65539, more than the 16-bit register
// holds): the hint ends at 3.2768, and every time whose count fits is taken.
TEST_F(ShippedTimerValuesTest, TimerRcOffersAndHintsOnlyPeriodsItsRegisterHolds)
{
    UseShippedGroup("Morrik_10K.ini");
    const std::string periodHint = "//PWM Period out of range, 0.000 <= Value <= 3.2768";
    Rows presets;
    Rows typed;
    const std::vector<TypedValue> steps = {
        {1315, "3.276", "TRCGRA", {"TRCGRA=65519", "//PWM Period count"}},
        {1315, "3.2765", "TRCGRA", {"TRCGRA=65529", "//PWM Period count"}},
        {1315, "3.2768", "TRCGRA", {"TRCGRA=65535", "//PWM Period count"}},
        {1315, "3.277", "TRCGRA", {"TRCGRA=INVALID_MAX", periodHint}},
        // Beyond the period's own limits the wait time is bound by its largest time.
        {1315, "5", "TRCGRA", {"TRCGRA=INVALID_MAX", periodHint}},
        {1230,
         "3.277",
         "TRCWAIT",
         {"TRCWAIT=INVALID_MAX", "//Wait Time out of range, 0.000 <= Value <= 3.2768"}},
        {1230, "3.2768", "TRCWAIT", {"TRCWAIT=65535", "//Wait Time count"}},
        // The PWM time counts on from the wait time's count 19999.
        {1230, "1", "TRCWAIT", {"TRCWAIT=19999", "//Wait Time count"}},
        {1339, "2.276", "TRCPWM", {"TRCPWM=65519", "//PWM Time count"}},
        {1339, "2.2768", "TRCPWM", {"TRCPWM=65535", "//PWM Time count"}},
        {1339,
         "2.277",
         "TRCPWM",
         {"TRCPWM=INVALID_MAX", "//PWM Time out of range, 0.000 <= Value <= 2.2768"}},
    };
    Run([&](CPeripheralSetupPage& setup) {
        TestDriver::PickItem(setup, 1006, "Timer RC");
        CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
        TestDriver::PickItem(page, 1080, "PWM");
        const size_t count = TestDriver::ReadControl(page, 1315).items.size();
        for (size_t i = 0; i < count; ++i) {
            TestDriver::PickItem(page, 1315, int(i));
            const Rows rows = RowsOf(setup, "TRCGRA");
            presets.insert(presets.end(), rows.begin(), rows.end());
        }
        for (const TypedValue& step : steps) {
            TestDriver::TypeText(page, step.box, step.text);
            const Rows rows = RowsOf(setup, step.registerName);
            typed.push_back(rows.size() == 1 ? rows[0]
                                             : Texts{"rows", std::to_string(rows.size())});
        }
    });
    EXPECT_EQ(presets, (Rows{{"TRCGRA=19999", "//PWM Period count"},
                             {"TRCGRA=9999", "//PWM Period count"},
                             {"TRCGRA=65519", "//PWM Period count"}}));
    Rows expected;
    for (const TypedValue& step : steps)
        expected.push_back(step.row);
    EXPECT_EQ(typed, expected);
}

// Timer RD in reset synchronous PWM mode counting the 40 MHz source: the CH0 period's largest
// time, 3 ms, counts beyond 16 bits, so the hint names the largest time that fits.
TEST_F(ShippedTimerValuesTest, TimerRdHintsTheLargestPeriodItsRegisterHolds)
{
    UseShippedGroup("Tavrel_35A.ini");
    Rows rows;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = PageInUse(setup, "Timer RD");
        TestDriver::PickItem(page, 1080, "Reset PWM");
        TestDriver::PickItem(page, 1086, "fOCO40M");
        for (const char* period : {"1", "2"}) {
            TestDriver::PickItem(page, 1230, period);
            const Rows shown = RowsOf(setup, "TRDGRA0");
            rows.insert(rows.end(), shown.begin(), shown.end());
        }
    });
    EXPECT_EQ(rows,
              (Rows{{"TRDGRA0=39999", "//CH0 Period count"},
                    {"TRDGRA0=INVALID_MAX", "//CH0 Period out of range, 0.01 <= Value <= 1.638"}}));
}

// The five value boxes of a Timer A channel all set the channel's count register, each in the
// mode that offers it: the register is listed once, with the comment of the box in use, and
// Config.c writes it; a value out of range is reported as the box's own error.
TEST_F(ShippedTimerValuesTest, EachTimerABoxSetsTheChannelRegisterInTheModeThatOffersIt)
{
    struct ModeCase {
        std::string group;
        std::string entry;
        std::vector<UserAction> steps; // after "Used"
        Texts row;
        std::string configLine;
    };
    const std::vector<ModeCase> cases = {
        {"Quend_3X.ini",
         "Timer A0",
         {Pick(1080, "Timer")},
         {"ta0=240", "//Timer A0 period"},
         "\tta0=240;                                 //Timer A0 period"},
        {"Quend_3X.ini",
         "Timer A0",
         {Pick(1080, "Event counter")},
         {"ta0=10", "//Events counted by Timer A0"},
         "\tta0=10;                                  //Events counted by Timer A0"},
        {"Quend_3X.ini",
         "Timer A0",
         {Pick(1080, "Measurement")},
         {"ta0=80", "//Timer A0 pulse period"},
         "\tta0=80;                                  //Timer A0 pulse period"},
        {"Quend_3X.ini",
         "Timer A0",
         {Pick(1080, "Measurement"), Click(1177)},
         {"ta0=0x7E7D", "//Timer A0 square wave"},
         "\tta0=0x7E7D;                              //Timer A0 square wave"},
        {"Tavrel_35A.ini",
         "Timer A1",
         {Pick(1080, "Event counter"), Type(1309, "100")},
         {"ta1=100", "//Events counted by Timer A1"},
         "\tta1=100;                                 //Events counted by Timer A1"},
        {"Tavrel_35A.ini",
         "Timer A1",
         {Pick(1080, "Measurement"), Pick(1312, "0.02")},
         {"ta1=3", "//Timer A1 pulse period"},
         "\tta1=3;                                   //Timer A1 pulse period"},
        {"Tavrel_35A.ini",
         "Timer A1",
         {Pick(1080, "Measurement"), Click(1177), Pick(1315, "2")},
         {"ta1=0x0F0E", "//Timer A1 square wave"},
         "\tta1=0x0F0E;                              //Timer A1 square wave"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.entry + " " + c.row.at(1));
        UseShippedGroup(c.group);
        const std::string out = Folder("out");
        std::filesystem::remove(out + "Config.c");
        const std::string name = c.row.at(0).substr(0, c.row.at(0).find('='));
        Rows rows;
        Run([&](CPeripheralSetupPage& setup) {
            CPeripheralPage& page = PageInUse(setup, c.entry);
            for (const UserAction& step : c.steps)
                EXPECT_TRUE(Perform(page, step)) << step.id;
            rows = RowsOf(setup, name);
            Generate(setup, out + "Config.c");
        });
        EXPECT_EQ(rows, Rows{c.row});
        Texts written;
        for (const std::string& line : LinesOf(Read(out + "Config.c")))
            if (line.starts_with("\t" + name + "="))
                written.push_back(line);
        EXPECT_EQ(written, Texts{c.configLine});
    }
    // Counting f32, the shortest period preset lies below the period's range.
    const auto [rows, report] = PeriodPicked("Quend_3X.ini", "Timer A0", "f32", "0.001", "ta0");
    EXPECT_EQ(rows, (Rows{{"ta0=INVALID_MIN",
                           "//Timer A0 period out of range. 0.0020ms < Period < 0.5120ms"}}));
    EXPECT_EQ(report, (Rows{{"E2121", "The Timer A0 period is below the minimum",
                             "Type the period again"}}));
    EXPECT_EQ(Host().m_messages, Texts{});
}

class ShippedTimerC2Test : public ShippedTimerValuesTest,
                           public ::testing::WithParamInterface<const char*> {};

// Timer C2 put to use with its defaults generates; each preset period is accepted.
TEST_P(ShippedTimerC2Test, UsedWithItsDefaultsItGeneratesAndTakesEveryPreset)
{
    UseShippedGroup(GetParam());
    const std::string out = Folder("out");
    Rows used;
    Rows presets;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = PageInUse(setup, "Timer C2");
        used = RowsOf(setup, "TMRC.TCC");
        Generate(setup, out + "Config.c");
        EXPECT_FALSE(TestDriver::ReadControl(setup.m_errorReportDlg).visible);
        const size_t count = TestDriver::ReadControl(page, 1222).items.size();
        for (size_t i = 0; i < count; ++i) {
            TestDriver::PickItem(page, 1222, int(i));
            const Rows rows = RowsOf(setup, "TMRC.TCC");
            presets.insert(presets.end(), rows.begin(), rows.end());
        }
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_TRUE(Exists(out + "Config.c"));
    EXPECT_EQ(used.size(), 1u);
    Texts values;
    for (const Texts& row : presets)
        values.push_back(row.at(0));
    const Texts expected = std::string(GetParam()) == "Morrik_10K.ini"
                               ? Texts{"TMRC.TCC=19", "TMRC.TCC=38", "TMRC.TCC=97", "TMRC.TCC=194"}
                               : Texts{"TMRC.TCC=15", "TMRC.TCC=30", "TMRC.TCC=77", "TMRC.TCC=155"};
    EXPECT_EQ(values, expected);
}

INSTANTIATE_TEST_SUITE_P(Groups, ShippedTimerC2Test,
                         ::testing::Values("Morrik_10K.ini", "Quend_3X.ini"));

// Counting f1 of the 20 MHz main clock, no period of a millisecond or more fits the byte:
// the hint says so with the largest period that does fit, and the refused period's report
// row carries its help text.
TEST_F(ShippedTimerValuesTest, TimerC2HintsTheLimitsItsByteHoldsAndReportsWithHelp)
{
    const auto [rows, report] = PeriodPicked("Morrik_10K.ini", "Timer C2", "f1", "10", "TMRC.TCC");
    EXPECT_EQ(rows, (Rows{{"TMRC.TCC=INVALID_MAX",
                           "//Timer C2 period out of range. 1.0000ms < Period < 0.0128ms"}}));
    EXPECT_EQ(report, (Rows{{"E262", "The Timer C2 period is too long",
                             "Pick a shorter period or a slower source"}}));
}

} // namespace
