/*
 * Drives a Timer RA page, built from the fixture group's configurations, through user actions and
 * checks what it lists, saves, restores and generates. SetUp builds the group's Clock page first
 * and hands it to the owner, so the period's prescaler and counter are counted at 20 MHz. Most
 * tests compare the owner's rows with kFresh or a changed copy from ChangedRows, and compare the
 * saved line with kFreshLine. Steps and cases run in order on one page, and each starts from the
 * state the one before it left.
 */
#include "pages/timers_r/TimerRaPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/system/ClockPage.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer RA page of the fixture group, with the group's Clock page at 20 MHz.
class TimerRaPageTest : public TimerRPageFixture<CTimerRaPage> {
protected:
    // Builds the standard layout. The tests that need another configuration destroy this page and
    // rebuild it through BuildWithClock.
    void SetUp() override { BuildWithClock("Timer RA"); }

    // Builds the clock list and then the page from the named configuration of the fixture group.
    // The owner must exist first, because the clock list is built into it. m_pClockPage must be
    // set before Build, because the page's period rows are counted from the Clock page's
    // frequency.
    void BuildWithClock(const std::string& configuration)
    {
        // Ends the build here if the owner could not be made, so nothing is built into a missing
        // owner.
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        BuildClockParamList(m_clock, m_group.ConfigurationIndex("clock"), m_owner);
        m_owner.m_pClockPage = &m_clock;
        Build(BuildTimerRaParamList, configuration);
    }

    // Lives as long as the fixture, so the pointer held by the owner stays valid for the whole
    // test.
    CClockPage m_clock;
};

// The list of a fresh page: the groups (those at the shared place too, while enabled),
// the period's prescaler and counter for 1 ms at 20 MHz, the register boxes, the lists.
const Rows kFresh = {
    {"TRAMR.TMOD=0", "//timer"},      {"TRACR.TSTART=0", "//stopped"},
    {"TRAIOC.TOPCR=0", "//low"},      {"TRAIOC.TEDGSEL=0", "//rising"},
    {"TRAIOC.TIPF=0", "//no gate"},   {"TRAIOC.TOENA=0", "//no output"},
    {"TRAIR.EN=0", "//no interrupt"}, {"TRAPRE=249", "//period"},
    {"TRA=79", "//period"},           {"TRARL=0", "Registers"},
    {"TRACNT=16", "Registers"},       {"TRAMR.MODE=0", "//timer mode"},
    {"TRAMR.TCK=0", "//f1"},          {"TRAFLT=0", "//no filter"},
    {"TRAIOSEL=0", "//pin p1_0"},
};

// The tag followed by the saved fields of a fresh page. It is restored in a later test, and saving
// must give back exactly these bytes.
const std::string kFreshLine = "TimerRA:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 16 0 0  \n";

} // namespace

TEST_F(TimerRaPageTest, AFreshPageListsItsRegistersAndSavesItsLine)
{
    // Captions, list items and tool tips all come from the "Timer RA" configuration of the fixture
    // group.
    EXPECT_EQ(Read(1152).text, "Mode");
    EXPECT_EQ(Read(1138).text, "Reload");
    EXPECT_EQ(Read(1142).text, "Count");
    EXPECT_EQ(Read(1121).text, "ms");
    EXPECT_EQ(Read(1086).items, (Texts{"f1", "f8", "fOCO", "f20", "fC32", "f32", "f64", "f128"}));
    EXPECT_EQ(Read(1222).items, (Texts{"1", "10", "100", "1000"}));
    EXPECT_EQ(Read(1288).items, (Texts{"16", "255"}));
    EXPECT_EQ(Read(1009).toolTip, "mode");
    EXPECT_EQ(Read(1107).toolTip, "interrupt");
    EXPECT_EQ(Read(1288).toolTip, "count");
    EXPECT_EQ(Read(1321).toolTip, "in pin");
    // Groups 4 to 6 share group 3's place and stay hidden; the output's list is off.
    for (int id : {1076, 1077, 1081, 1083, 1095, 1096, 1151, 1155, 1172})
        EXPECT_FALSE(Read(id).visible) << id;
    // Group 3's own controls keep the shared place while the groups stacked there stay hidden.
    EXPECT_TRUE(Read(1068).visible);
    EXPECT_TRUE(Read(1154).visible);
    EXPECT_FALSE(Read(1321).enabled);
    // At 20 MHz, 1 ms is 20000 counts, split as 250 x 80. Each register holds one less than its
    // factor, so the rows are TRAPRE=249 and TRA=79.
    EXPECT_EQ(m_owner.Rows(), kFresh);
    // GetSettingsTag gives the prefix and Settings the fields, and together they must equal the
    // saved line.
    EXPECT_EQ(m_page.GetSettingsTag() + Settings(), kFreshLine);
    EXPECT_EQ(Comment(), "stopped\n\tR\nR\n\tperiod used");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    // The extra parameter sets TRACR.TSTART to 1, although the fresh page lists TSTART=0.
    EXPECT_EQ(parameters, "TRACR.TSTART=1\n\t");
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRaPage", "timers_r"), 4);
}

TEST_F(TimerRaPageTest, TheCountSourceAndThePeriodGiveThePrescalerAndTheCounter)
{
    // One step: its description, the action performed and the rows the owner must list after it.
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // The steps build on each other. At 20 MHz, f20 counts 1 MHz, so 1 ms is 1000 counts = 250 x
    // 4, giving TRAPRE=249 and TRA=3. 1000 ms of f20 would need a million counts, more than 256 x
    // 256, so only the largest prescaler is kept. fOCO at 125 kHz makes 1 ms 125 counts = 125 x 1,
    // giving TRAPRE=124 and TRA=0. For fC32, 1000 ms gives TRAPRE=255 and TRA=3, which is 256 x 4
    // = 1024 counts.
    const std::vector<Step> steps = {
        {"fC32: 1 ms is about one count", Pick(1086, "fC32"),
         ChangedRows(kFresh,
                     {{"TRAPRE=0", "//period"}, {"TRA=0", "//period"}, {"TRAMR.TCK=4", "//fC32"}})},
        {"1000 ms of fC32 counts: 256 x 4", Pick(1222, "1000"),
         ChangedRows(
             kFresh,
             {{"TRAPRE=255", "//period"}, {"TRA=3", "//period"}, {"TRAMR.TCK=4", "//fC32"}})},
        {"a million microseconds are beyond reach", Pick(1086, "f20"),
         ChangedRows(
             kFresh,
             {{"TRAPRE=255", "//period"}, {"TRA=0", "//period"}, {"TRAMR.TCK=3", "//f20"}})},
        {"1 ms of them: 250 x 4", Pick(1222, "1"),
         ChangedRows(
             kFresh,
             {{"TRAPRE=249", "//period"}, {"TRA=3", "//period"}, {"TRAMR.TCK=3", "//f20"}})},
        {"fOCO without a Clock2 page counts 125 kHz", Pick(1086, "fOCO"),
         ChangedRows(
             kFresh,
             {{"TRAPRE=124", "//period"}, {"TRA=0", "//period"}, {"TRAMR.TCK=2", "//fOCO"}})},
        // 156.25 counts: every pair of product 156 is as near, and the best distance kept in
        // single precision lies above the next one's, so the last of them, 1 x 156, stays.
        {"the eighth item of the long layout", Pick(1086, "f128"),
         ChangedRows(
             kFresh,
             {{"TRAPRE=0", "//period"}, {"TRA=155", "//period"}, {"TRAMR.TCK=7", "//f128"}})},
    };
    // RunSteps performs each step's action and then calls the check with that step.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The eighth item's second register (column 24) takes the count source's slot with
    // the item's comment (column 32).
    EXPECT_EQ(Slots(m_page)[4], (Texts{"div=128", "//f128"}));
}

TEST_F(TimerRaPageTest, TheRegisterBoxesTakeDecimalValuesWithinTheirLimits)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows boxes; // the rows of the two registers
    };
    // The reload box 1286 has a minimum of 0, and the count box 1288 has a minimum of 16 and a
    // maximum of 255. A bad entry puts a marker in the row and an out-of-range comment:
    // INVALID_MAX above the range, INVALID_MIN below it, and NULL for text that reads as no
    // number.
    const std::vector<Step> steps = {
        {"blanks go", Type(1286, " 12 "), {{"TRARL=12", "Registers"}, {"TRACNT=16", "Registers"}}},
        {"leading zeros go",
         Type(1286, "0012"),
         {{"TRARL=12", "Registers"}, {"TRACNT=16", "Registers"}}},
        {"above the maximum",
         Type(1286, "256"),
         {{"TRARL=INVALID_MAX", "//reload out of range"}, {"TRACNT=16", "Registers"}}},
        {"a minus reads as its two's complement, above the maximum",
         Type(1286, "-5"),
         {{"TRARL=INVALID_MAX", "//reload out of range"}, {"TRACNT=16", "Registers"}}},
        {"a plus sign inside the range is no number",
         Type(1286, "+5"),
         {{"TRARL=NULL", "//reload out of range"}, {"TRACNT=16", "Registers"}}},
        {"no text with a minimum of 0",
         Type(1286, ""),
         {{"TRARL=NULL", "//reload out of range"}, {"TRACNT=16", "Registers"}}},
        {"no text with a minimum of 16",
         Type(1288, ""),
         {{"TRARL=NULL", "//reload out of range"}, {"TRACNT=INVALID_MIN", "//count out of range"}}},
        {"the maximum is inside",
         Type(1288, "255"),
         {{"TRARL=NULL", "//reload out of range"}, {"TRACNT=255", "Registers"}}},
        {"the third mode turns the count box off at its preset; its slot stays",
         Pick(1080, "Event counter"),
         {{"TRARL=NULL", "//reload out of range"}, {"TRACNT=255", "Registers"}}},
        {"a reload value of the third mode takes its comment",
         Type(1286, "7"),
         {{"TRARL=7", "//reload 2"}, {"TRACNT=255", "Registers"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        const Rows rows = m_owner.Rows();
        // Rows 9 and 10 are TRARL and TRACNT, in kFresh's order.
        EXPECT_EQ(Rows(rows.begin() + 9, rows.begin() + 11), step.boxes);
    });
    // After the event-counter pick, the count box is off and shows its preset 16, while its slot
    // still lists 255.
    EXPECT_FALSE(Read(1288).enabled);
    EXPECT_EQ(Read(1288).text, "16");
}

TEST_F(TimerRaPageTest, TheModesListAndGroupsGovernWhatShowsAndWhatCounts)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    const std::vector<Step> steps = {
        {"pulse output: the start group goes off, the level group shows",
         Pick(1080, "Pulse output"),
         ChangedRows(kFresh, {{"TRAMR.MODE=1", "//pulse mode"}}, {"TRACR.TSTART"})},
        {"pulse operation takes the output pin's list away", Click(1064),
         ChangedRows(kFresh, {{"TRAMR.TMOD=1", "//pulse"}, {"TRAMR.MODE=1", "//pulse mode"}},
                     {"TRACR.TSTART", "TRAIOSEL"})},
        {"the output brings the input pin's list", Click(1101),
         ChangedRows(kFresh,
                     {{"TRAMR.TMOD=1", "//pulse"},
                      {"TRAIOC.TOENA=1", "//output"},
                      {"TRAMR.MODE=1", "//pulse mode"},
                      {"TRAISEL=0", "//pin p1_5"}},
                     {"TRACR.TSTART", "TRAIOSEL"})},
        {"the interrupt mode's mask takes the interrupt group away, pulse output's gives it back",
         Click(1009),
         ChangedRows(kFresh,
                     {{"TRAMR.TMOD=1", "//pulse"},
                      {"TRAIOC.TOENA=1", "//output"},
                      {"TRAMR.MODE=1", "//pulse mode"},
                      {"TRAISEL=0", "//pin p1_5"}},
                     {"TRACR.TSTART", "TRAIOSEL"})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // After the pulse-output steps, the groups at the shared place show in place of group 3: 1081
    // is hidden and 1068 is disabled.
    EXPECT_TRUE(Read(1076).visible);
    EXPECT_TRUE(Read(1151).visible);
    EXPECT_FALSE(Read(1081).visible);
    EXPECT_FALSE(Read(1068).enabled);
    // The click on 1009 turns on the interrupt function texts, and the saved line carries every
    // change the steps made.
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_EQ(m_page.GetSettingsTag() + Settings(),
              "TimerRA:0 1 0 1 1 0 1 0 1 0 1 0 0 1 1 0 1 0 0 0 0 16 0 0  \n");
}

TEST_F(TimerRaPageTest, AnAllHidingShowMaskHidesOnlyTheGroupsAtTheSharedPlace)
{
    // The interrupt mode's show mask holds only 'H'; the first mode item adds none.
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // 1154 is shown on a fresh page, and here it is hidden as well.
    for (int id : {1076, 1077, 1081, 1083, 1095, 1096, 1151, 1155, 1172, 1154})
        EXPECT_FALSE(Read(id).visible) << id;
    // Controls away from the shared place stay shown under the same mask.
    for (int id : {1068, 1070, 1062, 1105, 1080, 1168, 1222, 1121, 1285, 1286, 1138, 1288})
        EXPECT_TRUE(Read(id).visible) << id;
    EXPECT_FALSE(Read(1105).enabled);
    EXPECT_FALSE(Read(1107).enabled);
}

TEST_F(TimerRaPageTest, CodeRulesAndConditions)
{
    struct Case {
        std::string what;
        std::vector<UserAction> actions;
        std::string comment;
    };
    // The cases run in turn on one page, and each adds its actions to those before it. The
    // pulse-operation case therefore starts out started, and the third case inherits both earlier
    // clicks.
    const std::vector<Case> cases = {
        {"started", {Click(1070)}, "started\n\tR\nR\n\tperiod used"},
        {"the pulse operation fails the period's condition", {Click(1064)}, "started\n\tR\nR"},
        {"pulse output takes the start group away", {Pick(1080, "Pulse output")}, "R\nR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(m_page, action));
        EXPECT_EQ(Comment(), c.comment);
    }
}

TEST_F(TimerRaPageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    // The lines are restored one after the other. Each must save back exactly as it came, and the
    // checks below see the state left by the second line.
    const std::string lines[] = {
        kFreshLine,
        "TimerRA:0 1 1 0 0 1 1 0 1 0 1 0 0 1 1 0 2 3 1 3 12 200 0 1  \n",
    };
    for (const std::string& line : lines) {
        m_page.RestoreSettingsLine(line);
        EXPECT_EQ(m_page.GetSettingsTag() + Settings(), line);
    }
    // The third mode turned the count box off before its text came: its slot keeps the
    // value the box had; a thousand milliseconds of f20 are beyond reach.
    EXPECT_FALSE(Read(1288).enabled);
    // TRAPRE=255 with TRA=0 is the prescaler-only row that f20 gives for a period beyond its
    // reach.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"TRAMR.TMOD=0", "//timer"},
                                    {"TRACR.TSTART=1", "//started"},
                                    {"TRAIOC.TOPCR=0", "//low"},
                                    {"TRAIOC.TEDGSEL=0", "//rising"},
                                    {"TRAIOC.TIPF=0", "//no gate"},
                                    {"TRAIOC.TOENA=1", "//output"},
                                    {"TRAIR.EN=0", "//no interrupt"},
                                    {"TRAPRE=255", "//period"},
                                    {"TRA=0", "//period"},
                                    {"TRARL=12", "//reload 2"},
                                    {"TRACNT=16", "Registers"},
                                    {"TRAMR.MODE=2", "//event mode"},
                                    {"TRAMR.TCK=3", "//f20"},
                                    {"TRAFLT=1", "//filter f1"},
                                    {"TRAIOSEL=0", "//pin p1_0"},
                                    {"TRAISEL=1", "//pin p1_7"}}));
}

TEST_F(TimerRaPageTest, TheFiveItemLayoutReadsItsShorterRowAndOnlyTheTimerRaTitleCounts)
{
    // Destroys the window and clears the page data, so the page can be built again from another
    // configuration of the group.
    m_page.DestroyWindow();
    m_page.ClearPageData();
    ASSERT_NO_FATAL_FAILURE(BuildWithClock("Timer RA short"));
    EXPECT_EQ(m_page.m_bV131Layout, 0);
    EXPECT_EQ(Read(1086).items, (Texts{"f1", "f8", "fC32", "f2"}));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f2")));
    // The mode list never ran and has no initial value: no row of its own.
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"TRAPRE=0", "//period"}, {"TRA=0", "//period"}, {"TRAMR.TCK=4", "//f2"}}));
    // The count source's slot follows, unlisted, with the item's comment.
    EXPECT_EQ(Slots(m_page), (Rows{{"TRAMR.TCK=4", "//f2"},
                                   {"div=2", "//f2"},
                                   {"TRAPRE=0", "//period"},
                                   {"TRA=0", "//period"}}));
}

TEST_F(TimerRaPageTest, ValidatorSnippetsAndInitBlock)
{
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::TimerRa), 3);
    EXPECT_EQ(InitBlockOf(PageType::TimerRa), 10);
    const PresentPages present = [this](PageType type) { return Present(PageType::TimerRa, type); };
    // The header body is empty until 1009 is clicked. After the click, it declares the interrupt
    // handler, and the function bodies give its empty definition.
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(BuildHeaderBodyOf(present),
              "\n\n#pragma interrupt _tra_isr(vect=22)\n\nvoid _tra_isr(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid _tra_isr(void)\n{\n\t\n}");

    InitBodySource source;
    source.presentPages = present;
    std::string extra;
    // The active registers in slot order; the count source and the interrupt group, off
    // in the interrupt mode, are not generated.
    const std::string lines[][2] = {
        {"TRAMR.TMOD=0", "//timer"},       {"TRACR.TSTART=0", "//stopped"},
        {"TRAMR.MODE=0", "//timer mode"},  {"TRAMR.TCK=0", "//f1"},
        {"TRAPRE=249", "//period"},        {"TRA=79", "//period"},
        {"TRARL=0", "Registers"},          {"TRACNT=16", "Registers"},
        {"TRAIOSEL=0", "//pin p1_0"},      {"TRAIOC.TOPCR=0", "//low"},
        {"TRAIOC.TEDGSEL=0", "//rising"},  {"TRAIOC.TIPF=0", "//no gate"},
        {"TRAIOC.TOENA=0", "//no output"}, {"TRAFLT=0", "//no filter"},
    };
    // The expected body is the title and the rule comments, then each active register line as
    // AppendCodeLine formats it, then the extra start statement.
    std::string expected = "\n\n\tTimer RA\n\tstopped\n\tR\nR\n\tperiod used\n";
    for (const auto& [statement, comment] : lines)
        AppendCodeLine(statement, comment, expected);
    EXPECT_EQ(AssembleInitBody(source, extra), expected + "\n\tTRACR.TSTART=1\n\t");
}

// Rows whose caption two controls share belong, at opening, to the first of them in the
// order groups 1 to 8, lists 1 to 3, the period list: a list or the register boxes that
// share a group's caption never take that group's flags. The register boxes still take
// theirs from every row of their caption.
TEST_F(TimerRaPageTest, ATwinCaptionsRowsGiveTheirFlagsToTheGroupFirst)
{
    // Rebuilds from the "Timer RA twins" configuration after discarding the standard page.
    m_page.DestroyWindow();
    m_page.ClearPageData();
    ASSERT_NO_FATAL_FAILURE(BuildWithClock("Timer RA twins"));
    // Enabled states expected at opening, one per control id.
    const struct {
        int id;
        bool enabled;
    } expected[] = {
        {1062, true}, {1064, false}, {1080, true},  {1105, false},
        {1107, true}, {1286, true},  {1288, false},
    };
    for (const auto& [id, enabled] : expected)
        EXPECT_EQ(Read(id).enabled, enabled) << id;
}
