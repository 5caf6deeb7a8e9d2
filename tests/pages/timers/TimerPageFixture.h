#pragma once

#include "definitions/ClockBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A classic timer page built from its configuration of a fixture group, as the set-up page
// builds it when its entry is selected, with the group's clock pages where the page reads
// them and readers of what the user and the generator see.
template <class Page> class TimerPageFixture : public ::testing::Test {
protected:
    using Builder = void (*)(CPeripheralPage&, int, CBuilderOwner&);

    TimerPageFixture(Builder build, const char* configuration, const char* group, int position = 1)
        : m_build(build), m_configuration(configuration), m_position(position), m_group(group)
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        Build(m_page);
    }

    void CreateOwner()
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
    }

    // A page of the type at its list position, built from the configuration (the fixture's
    // own without one); a new part's page is cleared first where the test says so.
    void Build(CPeripheralPage& page, const std::string& configuration = "")
    {
        m_owner.m_curSel = m_position;
        m_owner.m_pages[m_position] = &page;
        if (m_clearPage)
            page.ClearPageData();
        m_build(page,
                m_group.ConfigurationIndex(configuration.empty() ? m_configuration : configuration),
                m_owner);
        if (m_refreshPage)
            page.RefreshPage();
    }

    // The group's Clock page from its configuration, as the owner's clock page.
    void UseClockPage(const std::string& configuration, bool refresh = true)
    {
        BuildClockParamList(m_clock, m_group.ConfigurationIndex(configuration), m_owner);
        if (refresh)
            m_clock.RefreshPage();
        m_owner.m_pClockPage = &m_clock;
    }

    // The group's Clock2 page from its configuration, as the owner's Clock2 page.
    void UseClock2Page(const std::string& configuration)
    {
        BuildClock2ParamList(m_clock2, m_group.ConfigurationIndex(configuration), m_owner);
        m_owner.m_pClock2Page = &m_clock2;
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    std::string Rules()
    {
        std::string rules;
        m_page.BuildExtraComment(rules);
        return rules;
    }

    // The items of a list of the page.
    Texts Items(int id)
    {
        Texts texts;
        const auto* list = dynamic_cast<const CComboBox*>(m_page.GetDlgItem(id));
        for (int i = 0; list && i < list->GetCount(); ++i)
            texts.push_back(list->GetLBText(i));
        return texts;
    }

    // The init body with the page as the generator's only page of its type.
    std::string InitBody(PageType kind)
    {
        InitBodySource source;
        source.presentPages = [this, kind](PageType type) {
            return type == kind ? std::vector<CPeripheralPage*>{&m_page}
                                : std::vector<CPeripheralPage*>{};
        };
        std::string extra;
        return AssembleInitBody(source, extra);
    }

    Builder m_build;
    const char* m_configuration;
    int m_position;
    bool m_clearPage = false;
    bool m_refreshPage = false;
    CFixtureGroup m_group;
    CTestBuilderOwner m_owner;
    CClockPage m_clock;
    CClock2Page m_clock2;
    Page m_page;
};
