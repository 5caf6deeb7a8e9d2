#pragma once

#include "definitions/TestBuilderOwner.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/PeripheralPage.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A Timer R family page built from its block of the family's fixture group, as the set-up
// page builds it, with readers of what the user and the generator see.
template <class Page> class TimerRPageFixture : public ::testing::Test {
protected:
    using Builder = void (*)(CPeripheralPage&, int, CBuilderOwner&);

    void Build(Builder build, const std::string& configuration)
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &m_page;
        build(m_page, m_group.ConfigurationIndex(configuration), m_owner);
        m_page.RefreshPage();
    }

    // The set-up page's stand-in, once; pages that read a clock page build it after this.
    void CreateOwner()
    {
        if (m_owner.GetSafeHwnd())
            return;
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    std::string Settings()
    {
        std::string line;
        m_page.SaveSettingsLine(line);
        return line;
    }

    std::string Comment()
    {
        std::string text;
        m_page.BuildExtraComment(text);
        return text;
    }

    // The page as the generator's only page of its type.
    std::vector<CPeripheralPage*> Present(PageType type, PageType asked)
    {
        return asked == type ? std::vector<CPeripheralPage*>{&m_page}
                             : std::vector<CPeripheralPage*>{};
    }

    // The number of value boxes the validator names for the page type; each must be on
    // the page.
    int ValidatedBoxesOnThePage(PageType type)
    {
        int boxes = 0;
        for (const PageValidator& validator : PageValidators())
            if (validator.type == type)
                for (const ValueBox& box : validator.boxes) {
                    EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                    ++boxes;
                }
        return boxes;
    }

    // The init-body block the page type's section goes to.
    static int InitBlockOf(PageType type)
    {
        for (const InitBlockKind& kind : InitBlockKinds())
            if (kind.type == type)
                return kind.block;
        return -1;
    }

    CFixtureGroup m_group{"TimerRPages.ini"};
    CTestBuilderOwner m_owner;
    Page m_page;
};

// The rows with each changed row in place of the row of the same register and the rows of
// the dropped registers left out; a changed row of a register not there is added last.
Rows ChangedRows(Rows rows, const Rows& changed, const Texts& dropped = {});
