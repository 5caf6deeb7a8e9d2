#pragma once

#include "definitions/TestBuilderOwner.h"
#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <string>

class CBuilderOwner;
class CPeripheralPage;

using PageBuild = void (*)(CPeripheralPage& page, int c, CBuilderOwner& owner);

// A page of the analog fixture group, built as the set-up page builds it on its first
// selection: builder, restore of the loaded settings, the page's refresh.
template <class Page> class AnalogPageFixture : public ::testing::Test {
protected:
    AnalogPageFixture(PageBuild build, const char* configuration)
        : m_build(build), m_configuration(configuration)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }

    void Build(Page& page, const std::string& settings = "")
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        m_build(page, m_group.ConfigurationIndex(m_configuration), m_owner);
        page.RestoreSettingsLine(settings);
        if (m_refreshPage)
            page.RefreshPage();
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    std::string Rules()
    {
        std::string out;
        m_page.BuildExtraComment(out);
        return out;
    }

    static std::string SettingsOf(Page& page)
    {
        std::string line = page.GetSettingsTag();
        page.SaveSettingsLine(line);
        return line;
    }

    PageBuild m_build;
    const char* m_configuration;
    bool m_refreshPage = true;
    CFixtureGroup m_group{"AnalogSetupPages.ini"};
    CTestBuilderOwner m_owner;
    Page m_page;
};
