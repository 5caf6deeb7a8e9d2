/*
 * Checks how a configuration's resource id text selects a page type. SetUp fills the ids of group
 * 1 in the application that TestProgramFolder makes. PageTypeOf and the IsIid predicates are then
 * asked about group and configuration pairs. A match needs the whole text, with case ignored, and
 * the last test runs every literal of VARNETTO_PAGE_TYPES against every predicate.
 */
#include "app/PageTypes.h"

#include "pagetypes/PageTypeInfo.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class PageTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CVarnettoApp& app = m_program.MakeApp();
        // Configurations are counted from 1; configuration 8 is left unset and must match nothing.
        auto& ids = app.m_Series[1].szResourceId;
        ids[1] = "IID_DIALOG_CLOCK";
        ids[2] = "iid_dialog_clock2";
        ids[3] = "IID_DIALOG_ADC";
        ids[4] = "IID_DIALOG_ADC2 ";
        ids[5] = "";
        ids[6] = "IID_DIALOG_LCD_QUEND";
        ids[7] = "IID_DIALOG_UNKNOWN";
    }
    TestProgramFolder m_program;
};

TEST_F(PageTypesTest, WholeTextIgnoringCase)
{
    // An empty id, an unknown literal, a literal with a trailing blank and the unset configuration
    // 8 all give no page type.
    const struct {
        int config;
        std::optional<PageType> type;
    } cases[] = {
        {1, PageType::Clock}, {2, PageType::Clock2}, {3, PageType::Adc}, {4, std::nullopt},
        {5, std::nullopt},    {6, PageType::Lcd},    {7, std::nullopt},  {8, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageTypeOf(1, c.config), c.type) << c.config;

    EXPECT_TRUE(IsIidClock(1, 1));
    EXPECT_FALSE(IsIidClock(1, 2)); // "CLOCK" does not take a "CLOCK2" configuration
    EXPECT_TRUE(IsIidClock2(1, 2));
    EXPECT_FALSE(IsIidClock2(1, 1));
    EXPECT_TRUE(IsIidAdc(1, 3));
    EXPECT_FALSE(IsIidAdc2(1, 3));
    EXPECT_FALSE(IsIidAdc2(1, 4)); // a trailing blank is part of the text
    EXPECT_TRUE(IsIidLcd(1, 6));
}

TEST_F(PageTypesTest, IndexesOutsideTheTablesMatchNothing)
{
    // 0 and 65 lie outside the tables at each end, and -1 checks negative indexes.
    for (const auto& [group, config] : {std::pair{0, 1}, {65, 1}, {1, 0}, {1, 65}, {-1, -1}})
        EXPECT_FALSE(IsIidClock(group, config)) << group << "/" << config;
}

TEST_F(PageTypesTest, EveryLiteralMatchesItsOwnPredicateOnly)
{
    // The X-macro lists the predicates in the order the page types are declared, and the test
    // relies on index t being both predicates[t] and PageType(t).
    bool (*const predicates[])(int, int) = {
#define PREDICATE_ADDRESS(name, literal) &IsIid##name,
        VARNETTO_PAGE_TYPES(PREDICATE_ADDRESS)
#undef PREDICATE_ADDRESS
    };
    // The size check comes first because the loops below index both lists by the same t.
    ASSERT_EQ(std::size(predicates), PageTypeInfos().size())
        << "a new page type of src/app/PageTypes.h needs its row in its family's "
           "src/pagetypes/<Family>PageTypes.cpp";
    // Configuration t+1 of group 2 gets the literal of type t, so each predicate must be true on
    // exactly one configuration: the diagonal.
    auto& ids = theApp().m_Series[2].szResourceId;
    for (size_t t = 0; t < std::size(predicates); ++t)
        ids[t + 1] = PageTypeLiteral(PageType(t));
    for (size_t t = 0; t < std::size(predicates); ++t)
        for (size_t config = 0; config < std::size(predicates); ++config)
            EXPECT_EQ(predicates[t](2, int(config + 1)), t == config)
                << PageTypeLiteral(PageType(t)) << " on " << ids[config + 1];
}

TEST(PageTypeNameTest, AFailurePrintsTheTypesName)
{
    // Failures name page types readably only because PageType prints as its scoped name rather
    // than as a number.
    EXPECT_EQ(::testing::PrintToString(PageType::TimerRa), "PageType::TimerRa");
}

} // namespace
