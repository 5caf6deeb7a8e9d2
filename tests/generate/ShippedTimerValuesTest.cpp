#include "generate/GenerateProgram.h"

#include "platform/Files.h"
#include "platform/TestDriver.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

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
    UseShippedGroup("Morrik_10K.ini");
    Rows rows;
    Rows report;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = PageInUse(setup, "Timer C2");
        TestDriver::PickItem(page, 1086, "f1");
        TestDriver::PickItem(page, 1222, "10");
        rows = RowsOf(setup, "TMRC.TCC");
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        report = TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows;
    });
    EXPECT_EQ(rows, (Rows{{"TMRC.TCC=INVALID_MAX",
                           "//Timer C2 period out of range. 1.0000ms < Period < 0.0128ms"}}));
    EXPECT_EQ(report, (Rows{{"E262", "The Timer C2 period is too long",
                             "Pick a shorter period or a slower source"}}));
}

} // namespace
