/*
 * Tests BindPages. It turns a group's 1-based configuration names and types into positions, each
 * holding the configuration index, the page type, and the page object instance (-1 for none). The
 * cases show that clock configurations leave the list and that type names match regardless of
 * case. They also show that the list stops at the first empty name, that unknown types keep their
 * position without a page, and that types with several objects number them per type up to
 * PageObjectCount. Further tests cover lookup by list position and FindClockConfiguration.
 */
#include "ui/main/PageBinding.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Configuration {
    const char* name;
    const char* type;
};

// Names and types 1-based, as a group record holds them.
struct Group {
    // The empty entry at index 0 makes configuration n sit at index n, which is the number that
    // PagePosition reports.
    std::vector<std::string> names{""};
    std::vector<std::string> types{""};
    explicit Group(const std::vector<Configuration>& configurations)
    {
        for (const Configuration& c : configurations) {
            names.push_back(c.name);
            types.push_back(c.type);
        }
    }
    PageBindings Bind() const { return BindPages(names, types); }
};

struct BindingCase {
    const char* what;
    std::vector<Configuration> configurations;
    std::vector<PagePosition> positions;
};

TEST(PageBindingTest, PositionsConfigurationsAndPageObjects)
{
    const BindingCase cases[] = {
        {"clock configurations leave the list wherever they stand",
         {{"clock", "IID_DIALOG_CLOCK"},
          {"P0", "IID_DIALOG_PORT"},
          {"CLOCK", "IID_DIALOG_CLOCK2"},
          {"INT0", "iid_dialog_interrupt"},
          {"P1", "IID_DIALOG_PORT"}},
         {{2, PageType::Port, 0}, {4, PageType::Interrupt, 0}, {5, PageType::Port, 1}}},
        {"an unknown page type keeps its position without a page",
         {{"P0", "IID_DIALOG_PORT"},
          {"X", "IID_DIALOG_NOSUCHPAGE"},
          {"Y", ""},
          {"P1", "IID_DIALOG_PORT"}},
         {{1, PageType::Port, 0},
          {2, std::nullopt, -1},
          {3, std::nullopt, -1},
          {4, PageType::Port, 1}}},
        {"a second configuration of a single-object type shares the object",
         {{"AD0", "IID_DIALOG_ADC"}, {"TA0", "IID_DIALOG_TIMERA"}, {"AD1", "IID_DIALOG_ADC"}},
         {{1, PageType::Adc, 0}, {2, PageType::TimerA, 0}, {3, PageType::Adc, 0}}},
        {"a clock type under another name has no page here",
         {{"CLK", "IID_DIALOG_CLOCK"}, {"SCI0", "IID_DIALOG_SCI3_Quend"}},
         {{1, PageType::Clock, -1}, {2, PageType::Sci, 0}}},
        {"the list ends at the first empty name",
         {{"P0", "IID_DIALOG_PORT"}, {"", "IID_DIALOG_PORT"}, {"P2", "IID_DIALOG_PORT"}},
         {{1, PageType::Port, 0}}},
        {"no configurations", {}, {}},
    };
    for (const BindingCase& c : cases)
        EXPECT_EQ(Group(c.configurations).Bind().positions, c.positions) << c.what;
}

TEST(PageBindingTest, ConfigurationsBeyondTheObjectsGetNoPage)
{
    std::vector<Configuration> configurations = {{"clock", "IID_DIALOG_CLOCK"}};
    std::vector<std::string> names;
    // Builds 13 port and 13 interrupt configurations, alternating, after the clock entry, so the
    // ports land at indices 2, 4, 6 and so on.
    for (int i = 0; i < 13; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%d", i);
        names.push_back(name);
        std::snprintf(name, sizeof name, "INT%d", i);
        names.push_back(name);
    }
    // The names are stored in a vector first because Configuration holds only const char*
    // pointers. The strings must outlive the configurations that point into them.
    for (size_t i = 0; i < names.size(); i += 2) {
        configurations.push_back({names[i].c_str(), "IID_DIALOG_PORT"});
        configurations.push_back({names[i + 1].c_str(), "IID_DIALOG_INTERRUPT"});
    }
    const PageBindings bindings = Group(configurations).Bind();
    ASSERT_EQ(bindings.positions.size(), 26u);
    for (int i = 0; i < 13; ++i) {
        const PagePosition& port = bindings.positions[size_t(2 * i)];
        const PagePosition& interrupt = bindings.positions[size_t(2 * i + 1)];
        // There are 12 port objects, so port i=12 (configuration 26) gets -1. There are 10
        // interrupt objects, so interrupts from i=10 on get -1.
        EXPECT_EQ(port, (PagePosition{2 + 2 * i, PageType::Port, i < 12 ? i : -1})) << i;
        EXPECT_EQ(interrupt, (PagePosition{3 + 2 * i, PageType::Interrupt, i < 10 ? i : -1})) << i;
    }
}

TEST(PageBindingTest, AtGivesTheEntryOfAListPosition)
{
    const PageBindings bindings = Group({{"clock", "IID_DIALOG_CLOCK"},
                                         {"P0", "IID_DIALOG_PORT"},
                                         {"P1", "IID_DIALOG_PORT"},
                                         {"TA0", "IID_DIALOG_TIMERA"},
                                         {"P2", "IID_DIALOG_PORT"},
                                         {"AD", "IID_DIALOG_ADC"},
                                         {"TA1", "IID_DIALOG_TIMERA"}})
                                      .Bind();
    std::vector<int> instances;
    for (const PagePosition& position : bindings.positions)
        instances.push_back(position.instance);
    // Each multi-object type counts its own configurations, whatever stands between them.
    EXPECT_EQ(instances, (std::vector<int>{0, 1, 0, 2, 0, 1}));
    // At takes a 0-based list position and returns null outside 0..5. Position 5 is TA1, which is
    // configuration 7.
    EXPECT_EQ(bindings.At(-1), nullptr);
    EXPECT_EQ(bindings.At(6), nullptr);
    ASSERT_NE(bindings.At(5), nullptr);
    EXPECT_EQ(bindings.At(5)->configuration, 7);
}

TEST(PageBindingTest, ObjectCountsAndTheClockConfiguration)
{
    EXPECT_EQ(PageObjectCount(PageType::Port), 12);
    EXPECT_EQ(PageObjectCount(PageType::Interrupt), 10);
    EXPECT_EQ(PageObjectCount(PageType::TimerA), 5);
    EXPECT_EQ(PageObjectCount(PageType::TimerX), 3);
    EXPECT_EQ(PageObjectCount(PageType::Uart2), 3);
    EXPECT_EQ(PageObjectCount(PageType::Sio), 2);
    EXPECT_EQ(PageObjectCount(PageType::Dma), 2);
    EXPECT_EQ(PageObjectCount(PageType::Sci), 2);
    EXPECT_EQ(PageObjectCount(PageType::Wkp), 1);
    // Clock2 has no page objects.
    EXPECT_EQ(PageObjectCount(PageType::Clock2), 0);

    const std::vector<std::string> names = {"", "P0", "Clock", "clock", "", "CLOCK"};
    // Returns the first case-insensitive match of clock, here "Clock" at index 2.
    EXPECT_EQ(FindClockConfiguration(names), 2);
    // The search stops at the first empty name, and 0 means no clock was found. An empty list also
    // gives 0.
    EXPECT_EQ(FindClockConfiguration(std::vector<std::string>{"", "P0", "", "clock"}), 0);
    EXPECT_EQ(FindClockConfiguration(std::vector<std::string>{}), 0);
}

} // namespace
