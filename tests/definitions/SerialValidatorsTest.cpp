/*
 * Checks, for each serial page type, that every value box named by the type's validator exists as
 * a control on the page built for that type, and that the named box ids match an expected list in
 * order. Each case builds a fresh page through the fixture's Build, using the page's builder and a
 * configuration name. It then reads ValidatorOf(type).boxes. The owner's page map is emptied
 * before the next case.
 */
#include "definitions/SerialBuilders.h"
#include "definitions/Validation.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/serial/SioPage.h"
#include "pagetypes/PageTypeOrders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using SerialValidatorsTest = SerialPageFixture;

template <class Page> std::unique_ptr<CPeripheralPage> Make()
{
    return std::make_unique<Page>();
}

TEST_F(SerialValidatorsTest, EveryBoxTheValidatorsNameIsOnItsPage)
{
    // One row per page type: its validator key, page factory, builder, configuration name and the
    // box ids expected in validator order.
    struct Case {
        PageType type;
        std::function<std::unique_ptr<CPeripheralPage>()> make;
        BuildFunction build;
        const char* configuration;
        std::vector<int> boxes;
    };
    const Case cases[] = {
        {PageType::Sci, Make<CSciPage>, BuildSciParamList, "SCI3_1", {1223, 1302}},
        {PageType::Sio, Make<CSioPage>, BuildSioParamList, "SIO3", {1222, 1305}},
        {PageType::Lin, Make<CLinPage>, BuildLinParamList, "LIN", {1222, 1305}},
        {PageType::MultiMasterI2c,
         Make<CMultiMasterI2cPage>,
         BuildMultiMasterI2cParamList,
         "IIC",
         {1222, 1305}},
        // Pages without value boxes: their markers alone are reported.
        {PageType::Can, Make<CCanPage>, BuildCanParamList, "CAN0", {}},
        {PageType::Sci1, Make<CSci1Page>, BuildSci1ParamList, "SCI1", {}},
    };
    for (const Case& c : cases) {
        // Each pass gets a new page, destroyed when the pass ends.
        const std::unique_ptr<CPeripheralPage> page = c.make();
        Build(*page, c.build, c.configuration);
        std::vector<int> named;
        for (const ValueBox& box : ValidatorOf(c.type).boxes) {
            named.push_back(box.id);
            // The configuration and id go into the failure text, so a missing control can be
            // traced to its case.
            EXPECT_NE(page->GetDlgItem(box.id), nullptr) << c.configuration << " " << box.id;
        }
        // Vector equality also checks order, so the validator must list its boxes in the expected
        // sequence.
        EXPECT_EQ(named, c.boxes) << c.configuration;
        // The owner's map holds raw page pointers, and this pass's page is destroyed at the end of
        // the pass.
        m_owner.m_pages.clear();
    }
}

} // namespace
