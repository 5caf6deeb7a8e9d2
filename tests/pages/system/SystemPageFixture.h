#pragma once

#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

class CBuilderOwner;

// A clock, port, interrupt or wake-up page built from its configuration of a fixture group,
// as the set-up page builds it, with a reader of its controls.
template <class Page> class SystemPageFixture : public ::testing::Test {
protected:
    using Builder = std::function<void(Page&, int, CBuilderOwner&)>;

    // The clock pages have no list position: the set-up window clears, builds and opens
    // them itself.
    static constexpr int kClockPage = -1;

    SystemPageFixture(Builder build, const char* configuration, const char* group, int position = 1)
        : m_build(std::move(build)), m_configuration(configuration), m_position(position),
          m_group(group)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }

    // The page built from the configuration (the fixture's own without one); the texts the
    // owner was shown while building are forgotten where the test says so.
    void Build(Page& page, const std::string& configuration = "")
    {
        if (m_position == kClockPage) {
            page.ClearPageData();
        } else {
            m_owner.m_curSel = m_position;
            m_owner.m_pages[m_position] = &page;
        }
        m_build(page,
                m_group.ConfigurationIndex(configuration.empty() ? m_configuration : configuration),
                m_owner);
        if (m_position == kClockPage) {
            // The dialog's own entry: the list pages keep theirs to themselves.
            static_cast<CDialog&>(page).OnInitDialog();
            page.RefreshPage();
            page.RefreshParameterList("");
            page.ShowWindow(SW_SHOW);
        }
        if (m_forgetShownTexts)
            m_owner.m_currentTexts.clear();
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    Builder m_build;
    const char* m_configuration;
    int m_position;
    bool m_forgetShownTexts = true;
    CFixtureGroup m_group;
    CTestBuilderOwner m_owner;
    Page m_page;
};
