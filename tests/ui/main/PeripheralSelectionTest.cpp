#include "ui/main/PeripheralSelection.h"

#include "platform/ComboBox.h"
#include "platform/TestDriver.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"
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
        EXPECT_TRUE(listed.insert(rule.type).second) << PageTypeLiteral(rule.type);
        EXPECT_EQ(FindSelectionRule(rule.type), &rule);
        if (rule.build)
            built.insert(rule.type);
    }
    for (int t = 0; t <= static_cast<int>(PageType::ComparatorB); ++t) {
        const auto type = static_cast<PageType>(t);
        const bool clock = type == PageType::Clock || type == PageType::Clock2;
        EXPECT_EQ(listed.count(type), clock ? 0u : 1u) << PageTypeLiteral(type);
    }
    EXPECT_EQ(FindSelectionRule(PageType::Clock), nullptr);
    EXPECT_EQ(built, (std::set<PageType>{PageType::Port, PageType::Interrupt,
                                         PageType::KeyInputInterrupt, PageType::Wkp}));
}

using PeripheralSelectionProgramTest = SettingsProgramTest;

TEST_F(PeripheralSelectionProgramTest, ASelectionRunsTheHeadHandlerOfThePagesThatHaveOne)
{
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // A list changed without its notification: the next selection of the
            // external interrupt runs its head handler, which follows the list.
            CInterruptPage& interrupt = setup.m_interruptPages[0];
            static_cast<CComboBox*>(interrupt.GetDlgItem(1080))->SetCurSel(3);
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
            TestDriver::PickItem(setup, kPeripheralList, "TX0");
            EXPECT_EQ(setup.m_curSel, 4);
            EXPECT_EQ(setup.m_visitedFlags, Flags("10001"));
            EXPECT_EQ(setup.m_timerXPages[0].GetSafeHwnd(), nullptr);
            // The tab area keeps the page it showed.
            EXPECT_TRUE(TestDriver::ReadControl(setup.m_interruptPages[0]).visible);
            EXPECT_EQ(TestDriver::FocusedControlId(), kPeripheralList);
        });
    });
}

} // namespace
