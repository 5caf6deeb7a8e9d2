#pragma once

#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CBuilderOwner;
class CPeripheralPage;

using PageBuild = void (*)(CPeripheralPage& page, int c, CBuilderOwner& owner);

// A page of the analog fixture group, built as the set-up page builds it on its first
// selection: builder, restore of the loaded settings, the page's refresh.
template <class Page> class AnalogPageFixture : public ::testing::Test {
protected:
    AnalogPageFixture(PageBuild build, const char* configuration,
                      const char* group = "AnalogSetupPages.ini")
        : m_build(build), m_configuration(configuration), m_group(group)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }

    // The configuration's page; a page of several instances restores the line of its own.
    void Build(Page& page, const std::string& settings = "", const char* configuration = nullptr,
               int instance = 0)
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        m_build(page, m_group.ConfigurationIndex(configuration ? configuration : m_configuration),
                m_owner);
        page.RestoreSettingsLine(settings, instance);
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

    // A user's step with the parameter rows and the code rules it leaves.
    struct RuleStep {
        std::string what;
        UserAction action;
        Rows listed;
        std::string rules;
    };
    void RunRuleSteps(const std::vector<RuleStep>& steps)
    {
        RunSteps<RuleStep>(m_page, steps, [&](const RuleStep& step) {
            EXPECT_EQ(m_owner.Rows(), step.listed);
            EXPECT_EQ(Rules(), step.rules);
        });
    }

    // A settings line restored into a freshly built page after another page's line: the
    // page lists `listed` and saves the line again byte for byte.
    struct RestoreCase {
        std::string what;
        std::string line;
        Rows listed;
    };
    void ExpectRestores(const std::vector<RestoreCase>& cases, const std::string& before)
    {
        for (const RestoreCase& c : cases) {
            SCOPED_TRACE(c.what);
            Page restored;
            Build(restored, before + c.line);
            EXPECT_EQ(SettingsLine(restored), c.line);
            EXPECT_EQ(m_owner.Rows(), c.listed);
        }
    }

    // The generator's view of the pages: this page alone, as the kind given.
    PresentPages PresentAs(PageType kind)
    {
        return [this, kind](PageType type) {
            return type == kind ? std::vector<CPeripheralPage*>{&m_page}
                                : std::vector<CPeripheralPage*>{};
        };
    }

    PageBuild m_build;
    const char* m_configuration;
    bool m_refreshPage = true;
    CFixtureGroup m_group;
    CTestBuilderOwner m_owner;
    Page m_page;
};

// The page's controls (ids 1000 to 1599) that its own size does not hold whole, beside the
// number of controls it has.
struct ControlsOutside {
    int controls = 0;
    std::vector<int> outside;
};
inline ControlsOutside ControlsOutsideOf(CWnd& page)
{
    const CRect size = TestDriver::ReadControl(page).rect;
    ControlsOutside found;
    for (int id = 1000; id < 1600; ++id) {
        const ControlState control = TestDriver::ReadControl(page, id);
        if (!control.exists)
            continue;
        ++found.controls;
        if (control.rect.left < 0 || control.rect.top < 0 || control.rect.right > size.Width() ||
            control.rect.bottom > size.Height())
            found.outside.push_back(id);
    }
    return found;
}
