/*
 * Drives the LIN page through the serial-page fixture, with a CClock2Page wired into the owner to
 * supply the clock from which the page computes its counts. Tests pick mode, role, break time and
 * bit rate by control id. They check the owner's rows, the saved line, the code section and the
 * error report, including break prescalers and baud counts at several clocks. Tests that need
 * another clock or configuration set it before building their own page.
 */
#include "pages/serial/LinPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/system/Clock2Page.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

class LinPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        // At 20 MHz the expected baud counts agree with clock / (16 × rate) − 1, rounded: 20 000
        // 000 / (16 × 9600) − 1 ≈ 129.2 gives u0brg=129.
        m_clock2.m_paramLines[0] = "clk=20000000";
        // The clock page must be linked before Build; later tests change m_paramLines[0] and then
        // build a new page so that it sees the new clock.
        m_owner.m_pClock2Page = &m_clock2;
        Build(m_page);
    }

    // Other configuration names select databases that write the same bit-rate limits in another
    // number form.
    void Build(CLinPage& page, const std::string& configuration = "LIN")
    {
        SerialPageFixture::Build(page, BuildLinParamList, configuration);
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CClock2Page m_clock2;
    CLinPage m_page;
};

// Rows of the first choice of each option; the steps reuse them and swap only the role rows.
const Texts kMaster = {"LINCR.MST=1", "//Master"};
const Texts kNoSyncBreak = {"LINCR.SBE=0", "//Sync break off"};
const Texts kBreak13 = {"LINCT.BL=0", "//13-bit break"};
const Texts kNoWake = {"LINCR.WKE=0", "//No wake-up"};
const Texts kNoParity = {"LINCR.PE=0", "//No parity"};
const Texts kNoResponse = {"LINCR.RSP=0", "//No response"};
const Texts kNoTimeout = {"LINCR.TO=0", "//No timeout"};
// Rows the master mode lists, in order, before the computed prescaler and rate rows.
const Rows kMasterMode = {{"LINCR.EN=1", "//LIN on"},
                          {"TRAMR=0x12", "//Timer RA break"},
                          {"TRBMR=0x12", "//Timer RB break"},
                          {"U0MR=0x05", "//UART0 8 bits"},
                          {"U0C0=0x10", "//UART0 clock f1"}};
// Rows listed under the first mode, whose mask switches everything off.
const Rows kOff = {{"LINCR.EN=0", "//LIN off"},
                   {"TRAMR=0x00", "//Timer RA off"},
                   {"TRBMR=0x00", "//Timer RB off"},
                   {"U0MR=0x00", "//UART0 off"},
                   {"U0C0=0x00", "//UART0 clock off"}};
// Fifteen option numbers, then the rate text 9600 and a blank.
const std::string kFresh = "LIN:0 1 0 1 0 0 1 0 1 0 1 0 1 0 0 9600 \n";

// Joins row groups in order, so that expectations read as the sections the page lists.
Rows Concat(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

TEST_F(LinPageTest, TheBuildAppliesTheFirstModeWhoseMaskSwitchesEverythingOff)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Role"},       {1073, "15 bits"}, {1168, "Mode"}, {1080, "LIN off"},
        {1285, "Break Time"}, {1121, "ms"},      {1222, "1"},    {1290, "Bit Rate"},
        {1196, "bps"},        {1305, "9600"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1222).items, (Texts{"1", "2", "5"}));
    for (const auto& [id, tip] : std::vector<std::pair<int, std::string>>{{1080, "Mode"},
                                                                          {1222, "Break time"},
                                                                          {1305, "Bit rate"},
                                                                          {1009, "Role"},
                                                                          {1073, "Break length"},
                                                                          {1096, "Timeout"}})
        EXPECT_EQ(Read(id).toolTip, tip) << id;
    // The first mode's mask leaves these five controls disabled straight after the build.
    for (int id : {1008, 1073, 1096, 1222, 1305})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(m_owner.Rows(), kOff);
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    // The page keeps its code rule but never evaluates it.
    EXPECT_EQ(m_page.m_strExtraComment, "Combobox_1=NEVER()");
    EXPECT_EQ(Rules(m_page), "");
}

TEST_F(LinPageTest, TheUserSetsUpTheInterface)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    const Rows choices = {kMaster,   kNoSyncBreak, kBreak13,  kNoWake,
                          kNoParity, kNoResponse,  kNoTimeout};
    // Builds a master-mode row list from the fixed option rows plus the two prescaler rows and the
    // rate row.
    const auto master = [&](Texts first, Texts second, Texts rate) {
        return Concat({choices, kMasterMode, {first, second, rate}});
    };
    // A break time of 1 ms at 20 MHz is 20 000 clock counts, split as (249 + 1) × (79 + 1).
    const Texts pre249 = {"tlin0pre=249", "//Break prescalers"};
    const Texts rejected = {"u0brg=INVALID_MIN", "//Bit rate out of range"};
    // 2 000 000 bps gives 20 000 000 / (16 × 2 000 000) − 1 = −0.375, below the register's lowest
    // count.
    const Texts tooHigh = {"u0brg=INVALID_MAX", "//Bit rate out of range"};
    // The steps share one page, so the rate stays at 2 000 000, and too high, while the break time
    // changes. Break time 2 doubles the second prescaler to 159 + 1 = 160. Break time 5 would need
    // 100 000 counts, above 65 536, and the rows show 255 and 0.
    const std::vector<Step> steps = {
        {"the master mode enables every control and computes both boxes", Pick(1080, "Master"),
         master(pre249, {"tlin1pre=79", "//Break prescalers"}, {"u0brg=129", "//Bit rate"})},
        {"19200 bps at 20 MHz", Type(1305, "19200"),
         master(pre249, {"tlin1pre=79", "//Break prescalers"}, {"u0brg=64", "//Bit rate"})},
        {"below the lowest rate", Type(1305, "1200"),
         master(pre249, {"tlin1pre=79", "//Break prescalers"}, rejected)},
        {"a rate so high the register would go below 0", Type(1305, "2000000"),
         master(pre249, {"tlin1pre=79", "//Break prescalers"}, tooHigh)},
        {"a break time of 2", Pick(1222, "2"),
         master(pre249, {"tlin1pre=159", "//Break prescalers"}, tooHigh)},
        {"a break time beyond 256 x 256 counts", Pick(1222, "5"),
         master({"tlin0pre=255", "//Break prescalers"}, {"tlin1pre=0", "//Break prescalers"},
                tooHigh)},
        {"the slave role writes cells 4 and 5", Click(1009),
         Concat({{{"LINCR.MST=0", "//Slave"}, {"LINCR.SBE=0", "//Sync break off"}},
                 {kBreak13, kNoWake, kNoParity, kNoResponse, kNoTimeout},
                 kMasterMode,
                 {{"tlin0pre=255", "//Break prescalers"},
                  {"tlin1pre=0", "//Break prescalers"},
                  tooHigh}})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The master mode's mask keeps the 15-bit break off.
    EXPECT_FALSE(Read(1073).enabled);
}

// The bit-rate limits are database numbers: plain, "H'" or "D'" (either case) give the same
// range of 1,200 to 19,200 bps at 20 MHz.
TEST_F(LinPageTest, TheBitRateLimitsReadAsDatabaseNumbers)
{
    struct Case {
        const char* rate;
        const char* statement;
    };
    const std::vector<Case> cases = {
        {"1199", "u0brg=INVALID_MIN"}, {"1200", "u0brg=1041"},         {"9600", "u0brg=129"},
        {"19200", "u0brg=64"},         {"19201", "u0brg=INVALID_MAX"},
    };
    for (const char* configuration : {"LIN hex limits", "LIN decimal limits"}) {
        CLinPage page;
        Build(page, configuration);
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Master")) << configuration;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(configuration) + ", " + c.rate);
            ASSERT_TRUE(TestDriver::TypeText(page, 1305, c.rate));
            // Index 6 is the first character after "u0brg=", which is 'I' only for the INVALID_
            // results.
            const bool valid = c.statement[6] != 'I';
            EXPECT_EQ(m_owner.Rows(),
                      (Rows{{"LINCR.EN=1", "//LIN on"},
                            {c.statement, valid ? "//Bit rate" : "//Bit rate out of range"}}));
        }
    }
}

// At 125 kHz no count reaches 7812.5 bps or more: the offered rates beyond are too high,
// and the comment of each refused rate names the highest this clock reaches.
TEST_F(LinPageTest, AtASlowClockTheOfferedRatesBeyondItsReachAreTooHigh)
{
    // 125 000 / 16 = 7812.5, so 7812 gives a count of about 0 and 7813 falls below 0. 2400 gives
    // 125 000 / 38 400 − 1 ≈ 2.26, hence u0brg=2.
    m_clock2.m_paramLines[0] = "clk=125000";
    CLinPage page;
    Build(page);
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Master"));
    const std::string reach = "//Bit rate out of range; at this clock up to 7812 bps";
    Rows rates;
    // The three offered, then three typed.
    for (const char* rate : {"9600", "19200", "1200"}) {
        EXPECT_TRUE(TestDriver::PickItem(page, 1305, rate));
        rates.push_back(m_owner.Rows().back());
    }
    for (const char* rate : {"2400", "7812", "7813"}) {
        EXPECT_TRUE(TestDriver::TypeText(page, 1305, rate));
        rates.push_back(m_owner.Rows().back());
    }
    EXPECT_EQ(rates, (Rows{{"u0brg=INVALID_MAX", reach},
                           {"u0brg=INVALID_MAX", reach},
                           {"u0brg=INVALID_MIN", reach},
                           {"u0brg=2", "//Bit rate"},
                           {"u0brg=0", "//Bit rate"},
                           {"u0brg=INVALID_MAX", reach}}));
}

// The Error Report's row for a rate too high names the limit the clock reaches, as the
// rate's comment does: the range's own where the clock reaches it, else the highest rate
// the clock reaches or, where that lies below the range, that the clock is too slow.
TEST_F(LinPageTest, TheTooHighRowNamesTheLimitTheClockReaches)
{
    struct Case {
        const char* clock;
        const char* reach;
        const char* limitLine;
    };
    const Case cases[] = {
        {"clk=20000000", "", "Type 19200 bps or less"},
        {"clk=125000", "; at this clock up to 7812 bps", "Type 7812 bps or less"},
        {"clk=16000", "; this clock is too slow: up to 999 bps",
         "This clock is too slow: up to 999 bps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        m_clock2.m_paramLines[0] = c.clock;
        CLinPage page;
        Build(page);
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Master"));
        // 20 000 bps lies above the range's top of 19 200 at every clock in the cases, so each
        // case reports the rate as too high.
        ASSERT_TRUE(TestDriver::TypeText(page, 1305, "20000"));
        EXPECT_EQ(m_owner.Rows().back(),
                  (Texts{"u0brg=INVALID_MAX", std::string("//Bit rate out of range") + c.reach}));
        EXPECT_EQ(ErrorRows(page, PageType::Lin), (Rows{{"E503", "Bit rate too high", c.limitLine},
                                                        {"", "", "A slow clock reaches less"}}));
    }
}

// Switching to the slave mode returns the break-time box to its first entry and disables it, while
// the prescaler from break time 2 stays in the page's slots. With the 15-bit break the clock is
// halved: 10 000 000 / (16 × 9600) − 1 ≈ 64.1 gives u0brg=64.
TEST_F(LinPageTest, TheSlaveModeDisablesTheBreakTimeAndTheLongBreakDividesTheRate)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1222, "2"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Slave"));
    // Box 1222 is back on its first entry and disabled: its lines keep their values,
    // unlisted.
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_EQ(Read(1222).text, "1");
    // Slots returns every row the page holds, listed or not, so the kept tlin1pre=159 can be found
    // there.
    const Rows kept = Slots(m_page);
    EXPECT_NE(std::find(kept.begin(), kept.end(), Texts{"tlin1pre=159", "//Break prescalers"}),
              kept.end());
    ASSERT_TRUE(TestDriver::Click(m_page, 1073));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "9600"));
    // "div=2" of the 15-bit break halves the clock; the divider line is not listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{kMaster,
                                    kNoSyncBreak,
                                    {"LINCT.BL=2", "//15-bit break"},
                                    kNoWake,
                                    kNoParity,
                                    kNoResponse,
                                    kNoTimeout,
                                    {"LINCR.EN=1", "//LIN on"},
                                    {"TRAMR=0x13", "//Timer RA sync"},
                                    {"TRBMR=0x13", "//Timer RB sync"},
                                    {"U0MR=0x05", "//UART0 8 bits"},
                                    {"U0C0=0x11", "//UART0 clock f1"},
                                    {"u0brg=64", "//Bit rate"}}));
}

// RefreshPage must not apply the master mode again; doing so would replace the 14-bit break chosen
// by the click. Row 2 is the break-length row, after role and sync break.
TEST_F(LinPageTest, TheModeInForceIsNotAppliedAgain)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    m_page.RefreshPage();
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows()[2], (Texts{"LINCT.BL=1", "//14-bit break"}));
}

TEST_F(LinPageTest, APageBuiltAgainAppliesItsFirstModeAgain)
{
    // A separate fresh page supplies the rows master mode should list, to compare against the
    // rebuilt m_page.
    CLinPage fresh;
    Build(fresh);
    ASSERT_TRUE(TestDriver::PickItem(fresh, 1080, "Master"));
    const Rows master = m_owner.Rows();
    // The page window stays; the mode applied for the part before must not gate the new one.
    m_page.ClearPageData();
    Build(m_page);
    EXPECT_EQ(m_owner.Rows(), kOff);
    EXPECT_FALSE(Read(1222).enabled);
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    EXPECT_EQ(m_owner.Rows(), master);
}

// In the section, LINCR.EN comes first and parity follows the rate count, unlike in the listed
// rows. Under this configuration 1200 falls below the lowest rate and yields E502, and an empty
// rate yields E501.
TEST_F(LinPageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "19200"));
    EXPECT_EQ(Section(m_page, PageType::Lin),
              "\n\n\tLIN Interface"
              "\n\tLINCR.EN=1;                              //LIN on"
              "\n\tLINCR.MST=1;                             //Master"
              "\n\tLINCR.SBE=0;                             //Sync break off"
              "\n\tLINCT.BL=0;                              //13-bit break"
              "\n\tLINCR.WKE=0;                             //No wake-up"
              "\n\tLINCR.RSP=0;                             //No response"
              "\n\tLINCR.TO=0;                              //No timeout"
              "\n\tTRAMR=0x12;                              //Timer RA break"
              "\n\tTRBMR=0x12;                              //Timer RB break"
              "\n\tU0MR=0x05;                               //UART0 8 bits"
              "\n\tU0C0=0x10;                               //UART0 clock f1"
              "\n\ttlin0pre=249;                            //Break prescalers"
              "\n\ttlin1pre=79;                             //Break prescalers"
              "\n\tu0brg=64;                                //Bit rate"
              "\n\tLINCR.PE=0;                              //No parity"
              "\n\tLIN_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::Lin), Rows{});
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "1200"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Lin), (Rows{{"E502", "Bit rate too low", ""}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, ""));
    EXPECT_EQ(ErrorRows(m_page, PageType::Lin), (Rows{{"E501", "Bit rate missing", ""}}));
}

TEST_F(LinPageTest, SavedLinesComeBackByteForByte)
{
    const auto roundTrip = [this](const std::string& line) {
        // The "LINX:1" line ahead of the saved one must not be taken for the page's tag.
        return RoundTrip<CLinPage>(BuildLinParamList, "LIN", "LINX:1\n", line, m_page);
    };
    EXPECT_EQ(roundTrip(kFresh), kOff);

    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1222, "5"));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "4800"));
    const std::string changed = SettingsLine(m_page);
    // Break time "5" is saved as its item index, 2, in the fifteenth position, and the typed rate
    // follows as text.
    EXPECT_EQ(changed, "LIN:1 1 0 0 1 0 1 0 0 1 1 0 1 0 2 4800 \n");
    const Rows shown = m_owner.Rows();
    EXPECT_EQ(roundTrip(changed), shown);
}

// The restored rate text is cut at the first blank, colon or equals sign. 4800 then gives 20 000
// 000 / 76 800 − 1 ≈ 259.4, so u0brg=259, and saving writes back only "4800".
TEST_F(LinPageTest, ARestoredRateTextEndsAtABlankAColonOrAnEqualsSign)
{
    for (const char* saved : {"4800 00", "4800:1", "4800=1"}) {
        SCOPED_TRACE(saved);
        CLinPage page;
        Build(page);
        page.RestoreSettingsLine("LIN:1 1 0 1 0 0 1 0 1 0 1 0 1 0 0 " + std::string(saved) + " \n");
        EXPECT_EQ(SerialPageFixture::Read(page, 1305).text, "4800");
        const Rows rows = m_owner.Rows();
        EXPECT_EQ(rows.back(), (Texts{"u0brg=259", "//Bit rate"}));
        EXPECT_EQ(SettingsLine(page), "LIN:1 1 0 1 0 0 1 0 1 0 1 0 1 0 0 4800 \n");
    }
}

// Neither "LINX:" nor "SIO0:" is the page's tag, so the mode and the rows stay as the pick left
// them.
TEST_F(LinPageTest, ARestoreWithoutItsTagLeavesThePage)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    const Rows rows = m_owner.Rows();
    m_page.RestoreSettingsLine("LINX:2 0 1\nSIO0:1 0\n");
    EXPECT_EQ(m_owner.Rows(), rows);
    EXPECT_EQ(Read(1080).text, "Master");
}

TEST_F(LinPageTest, ThePageDrawsItsControls)
{
    // The master mode enables the controls the first mode disabled, so the image shows them.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Master"));
    EXPECT_GE(SavePageScreenshot(m_page, "LinPage", "serial"), 4);
}

} // namespace
