/*
 * Checks the table of selection rules and the set-up page's handling of list selections. The first
 * test walks SelectionRules(): each page type must appear once, be found again by
 * FindSelectionRule and be built, with the two clock types left out. The program tests pick
 * entries of the peripheral list on a generated program. One shows that selecting the external
 * interrupt reruns its head handler. Another shows that a position with no buildable page still
 * counts as visited. PanelRowsFromFileTest loads a settings file holding panel levels and compares
 * its results with the same choices made by hand on the panel.
 */
#include "ui/main/PeripheralSelection.h"

#include "driver/TestDriver.h"
#include "generate/GenerateProgram.h"
#include "pages/system/InterruptPage.h"
#include "platform/ComboBox.h"
#include "support/SetupPages.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"
#include "ui/main/SettingsProgram.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::vector<std::string>;

constexpr int kPeripheralList = 1006;

TEST(PeripheralSelectionTest, EveryPageTypeOfTheListHasOneRule)
{
    std::set<PageType> listed;
    std::set<PageType> built;
    for (const SelectionRule& rule : SelectionRules()) {
        // insert(...).second is false for a type already seen, so a duplicate rule fails here with
        // the type's name.
        EXPECT_TRUE(listed.insert(rule.type).second) << PageTypeLiteral(rule.type);
        // The lookup must hand back this very table entry, not another rule of the same type.
        EXPECT_EQ(FindSelectionRule(rule.type), &rule);
        if (rule.build)
            built.insert(rule.type);
    }
    // Every type but the clocks, whose pages belong to the MCU selection page, is listed
    // and built.
    for (int t = 0; t < kPageTypeCount; ++t) {
        // Every value from 0 to kPageTypeCount - 1 is checked, so an enum value without a rule
        // fails this loop.
        const auto type = static_cast<PageType>(t);
        const bool clock = type == PageType::Clock || type == PageType::Clock2;
        EXPECT_EQ(listed.count(type), clock ? 0u : 1u) << PageTypeLiteral(type);
        EXPECT_EQ(built.count(type), clock ? 0u : 1u) << PageTypeLiteral(type);
    }
    EXPECT_EQ(FindSelectionRule(PageType::Clock), nullptr);
}

using PeripheralSelectionProgramTest = SettingsProgramTest;

TEST_F(PeripheralSelectionProgramTest, ASelectionRunsTheHeadHandlerOfThePagesThatHaveOne)
{
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // A list changed without its notification: the next selection of the
            // external interrupt runs its head handler, which follows the list.
            CInterruptPage& interrupt = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            // SetCurSel changes the combo without sending its selection notification, so the
            // page's lines have not followed it yet.
            static_cast<CComboBox*>(interrupt.GetDlgItem(1080))->SetCurSel(3);
            // Leaving for WKP and coming back makes INT0 a new selection. That runs its head
            // handler, which reads index 3 from the combo and writes INT0IC=0x03.
            TestDriver::PickItem(setup, kPeripheralList, "WKP");
            TestDriver::PickItem(setup, kPeripheralList, "INT0");
            EXPECT_EQ(interrupt.m_paramLines[2], "INT0IC=0x03");
        });
    });
}

TEST_F(PeripheralSelectionProgramTest, APositionWhosePageCannotBeBuiltIsStillVisited)
{
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // TRD0 is position 4 of this group; its page cannot be built, as PageOf(4) being null
            // shows.
            TestDriver::PickItem(setup, kPeripheralList, "TRD0");
            EXPECT_EQ(setup.m_curSel, 4);
            // Position 0, selected when the page opened, and position 4 are both recorded as
            // visited.
            EXPECT_EQ(setup.m_visitedFlags, Flags("10001"));
            EXPECT_EQ(setup.PageOf(4), nullptr);
            // The tab area keeps the page it showed.
            EXPECT_TRUE(
                TestDriver::ReadControl(PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0))
                    .visible);
            // Nothing moved the focus to a page, so it stays on the peripheral list.
            EXPECT_EQ(TestDriver::FocusedControlId(), kPeripheralList);
        });
    });
}

} // namespace

// The shipped Tavrel/2A group (list P0, P1, INT0, INT1, WKP, KI) and a settings file that
// chooses level 1 for the wake-up position and level 2 with the wake-up source for the key
// input position, every position recorded as visited.
class PanelRowsFromFileTest : public GenerateProgramTest {
protected:
    // Positions counted from 0 in the list P0, P1, INT0, INT1, WKP, KI.
    static constexpr int kWkp = 4;
    static constexpr int kKeyInput = 5;

    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        WriteDatabase({{"Tavrel_2A.ini", ReadBytes(std::string(VARNETTO_SOURCE_DIR) +
                                                   "/data/IO Files/Tavrel_2A.ini")}});
        // The three entries give WKP level 1, KI level 2 and KI's wake-up source. The six flags
        // record every position as visited.
        const std::string text =
            "Series/Group/PartNo:0 0 0 \n" +
            ExtraSettingsText({{kWkp, 1, 1}, {kKeyInput, 1, 2}, {kKeyInput, 5, 1}}) +
            "Selected_Peripherals:" + Flags("111111") + " \n";
        // Written once per test in SetUp; each test loads it through RunWithSettingsFile.
        m_settings = m_program.m_folder.Write("levels.vto", MakeSettingsFileBytes(text));
    }

    std::string m_settings;
};

// Code line and comment pairs the parameter list must show for each panel page with the file's
// levels.
const std::vector<Names> kWakeUpRows = {
    {"WKPCR.BIT.WKPE=0", "//Wake-up function off"},
    {"WKPIC.BIT.ILVL=1", "//Wake-up interrupt priority level 1"},
};
const std::vector<Names> kKeyInputRows = {
    {"kifr=0x00", "//Key input filter off"},
    {"kien=0x00", "//KI0 to KI3 disabled, falling edges"},
    {"KUPIC.BIT.ILVL=2", "//Key input interrupt priority level 2"},
    {"WKPSR.BIT.KIW=1", "//Key input wakes up from stop mode"},
};

TEST_F(PanelRowsFromFileTest, ALoadedFilesLevelsReachConfigC)
{
    // The same choices made by hand on the panel, every page the file records visited.
    const std::string byHand = Folder("hand");
    // Every position up to KI is selected so that the same pages are visited as in the file.
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p <= kKeyInput; ++p)
            Select(setup, p);
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        Select(setup, kWkp);
        // The panel is opened on the WKP page before its level combo is picked.
        panel.ShowPanel(1);
        TestDriver::PickItem(panel, 1221, "Level 1");
        Select(setup, kKeyInput);
        TestDriver::PickItem(panel, 1221, "Level 2");
        // On the KI page this check sets the wake-up source, the row that becomes WKPSR.BIT.KIW=1.
        TestDriver::Click(panel, 1040);
        Select(setup, 0);
        Generate(setup, byHand + "Config.c");
    });
    const std::string loaded = Folder("loaded");
    RunWithSettingsFile(m_settings,
                        [&](CPeripheralSetupPage& setup) { Generate(setup, loaded + "Config.c"); });
    // Neither run may raise a message.
    EXPECT_EQ(Host().m_messages, Names{});
    // The loaded file must give the same Config.c as the choices made by hand.
    EXPECT_EQ(Read(loaded + "Config.c"), Read(byHand + "Config.c"));
}

TEST_F(PanelRowsFromFileTest, TheListAndThePanelShowThePagesOwnRow)
{
    RunWithSettingsFile(m_settings, [&](CPeripheralSetupPage& setup) {
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        // Each selection, the first and the later ones, whatever page the panel showed
        // before.
        for (const int position : {kWkp, kKeyInput, 0, kWkp, 1, kKeyInput, kWkp}) {
            Select(setup, position);
            // Only the two panel pages are checked; the other selections only change what was
            // shown before.
            if (position != kWkp && position != kKeyInput)
                continue;
            const bool wakeUp = position == kWkp;
            EXPECT_EQ(TestDriver::ReadControl(setup, 1054).rows,
                      wakeUp ? kWakeUpRows : kKeyInputRows)
                << position;
            const ControlState level = TestDriver::ReadControl(panel, 1221);
            ASSERT_GE(level.selection, 0);
            EXPECT_EQ(level.items[size_t(level.selection)], wakeUp ? "Level 1" : "Level 2");
            EXPECT_EQ(TestDriver::ReadControl(panel, 1524).text,
                      wakeUp ? "Wake-up Interrupt Level" : "Key Input Priority Level");
            EXPECT_EQ(TestDriver::ReadControl(panel, 1040).check,
                      wakeUp ? BST_UNCHECKED : BST_CHECKED);
        }
    });
    EXPECT_EQ(Host().m_messages, Names{});
}
