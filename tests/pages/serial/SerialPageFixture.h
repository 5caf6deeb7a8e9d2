#pragma once

#include "definitions/BuilderOwner.h"
#include "definitions/TestBuilderOwner.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PeripheralPage.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The serial page tests' common ground: the owner window, the fixture group with every
// serial page, and the readers of what a page shows, saves, generates and reports.
class SerialPageFixture : public ::testing::Test {
protected:
    using BuildFunction = void (*)(CPeripheralPage&, int, CBuilderOwner&);

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        m_mainClock = g_mainClockHz;
        m_subClock = g_subClockHz;
    }
    void TearDown() override
    {
        g_mainClockHz = m_mainClock;
        g_subClockHz = m_subClock;
    }

    // Builds the page from the configuration as list position `position` shows it.
    void Build(CPeripheralPage& page, BuildFunction build, const std::string& configuration,
               int position = 2)
    {
        m_owner.m_curSel = position;
        m_owner.m_pages[position] = &page;
        build(page, m_group.ConfigurationIndex(configuration), m_owner);
    }

    static ControlState Read(CPeripheralPage& page, int id)
    {
        return TestDriver::ReadControl(page, id);
    }

    static std::string Rules(CPeripheralPage& page)
    {
        std::string out;
        page.BuildExtraComment(out);
        return out;
    }

    // The page's section of the init body, as its code block writes it.
    static std::string Section(CPeripheralPage& page, PageType type)
    {
        const auto kind = std::find_if(InitBlockKinds().begin(), InitBlockKinds().end(),
                                       [type](const InitBlockKind& k) { return k.type == type; });
        return BuildPageSection(page, kind->parts);
    }

    // The Error Report's rows of the page's validator over its statements.
    static Rows ErrorRows(const CPeripheralPage& page, PageType type)
    {
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        CollectPageErrors(ValidatorOf(type), page, table, counter);
        Rows rows;
        for (const ErrorReportRow& row : ErrorReportRows(table))
            rows.push_back({row.begin(), row.end()});
        return rows;
    }

    // A page of the class built afresh from the configuration restores `other` and the line
    // after it: it must save the same line. The rows it lists come back (and `inspect` sees
    // it); the owner shows `shown` again.
    template <class Page>
    Rows RoundTrip(BuildFunction build, const std::string& configuration, const std::string& other,
                   const std::string& line, CPeripheralPage& shown,
                   const std::function<void(Page&)>& inspect = nullptr)
    {
        Page restored;
        Build(restored, build, configuration);
        restored.RestoreSettingsLine(other + line);
        EXPECT_EQ(SettingsLine(restored), line);
        const Rows rows = m_owner.Rows();
        if (inspect)
            inspect(restored);
        m_owner.m_pages[2] = &shown;
        return rows;
    }

    // The panel's state (1 open, 0 closed) after each click of the first choice: off, on,
    // off; the panel opened before, serving the page or not.
    std::vector<int> PanelAfterFirstChoice(CPeripheralPage& page, bool used)
    {
        m_owner.OpenPanel({"Level 0", "Level 1"});
        m_owner.m_panelForPage = used;
        std::vector<int> states;
        for (int id : {1008, 1009, 1008}) {
            EXPECT_TRUE(TestDriver::Click(page, id)) << id;
            states.push_back(m_owner.m_pPanel->m_nState);
        }
        return states;
    }

    CFixtureGroup m_group{"SerialPageSet.ini"};
    CTestBuilderOwner m_owner;

private:
    double m_mainClock = 0;
    double m_subClock = 0;
};
