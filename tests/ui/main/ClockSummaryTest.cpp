/*
 * Table-driven tests for ComposeClockSummary. Each case builds a ClockPageState from fixed
 * captions and selected list items, varying the page kind, family flags, checked radio ids,
 * enabled list ids and parameter lines, and checks the returned ClockSummary. State does the
 * building; Clock, Clock2 and WithMainItem narrow it for the usual cases. Each case array is
 * looped once, with the case's description or first parameter line streamed into the failure
 * message. The groups cover the Clock page, the Clock2 page of each family and subclass, clk
 * divided by oscdiv, and inputs that hold no usable clock.
 */
#include "ui/main/ClockSummary.h"

#include <gtest/gtest.h>

namespace {

using namespace ClockControl;
using Params = std::vector<std::string>;

// kFirst, kSubA and kSubD all set tavrelSubB. The last subclass case shows that tavrelSubB alone,
// with no group or other subclass flag, yields an empty summary.
constexpr FamilyFlags kFirst{.tavrelGroup = 1, .tavrelSubB = 1};
constexpr FamilyFlags kSecond{.morrikGroup = 1};
constexpr FamilyFlags kThird{.quendGroup = 1};
constexpr FamilyFlags kSubA{.tavrelSubA = 1, .tavrelSubB = 1};
constexpr FamilyFlags kSubD{.tavrelSubB = 1, .tavrelSubD = 1};

// A clock page with the same captions and selected items throughout; the cases vary
// the page, the family, the checked radios, the enabled lists and the parameter texts.
ClockPageState State(ClockPageKind page, FamilyFlags flags, std::set<int> checked,
                     std::set<int> enabled, Params params = {})
{
    // Every field not set below keeps its default, so cases that need other state start from this
    // and overwrite it, as WithMainItem does.
    ClockPageState state;
    state.page = page;
    state.flags = flags;
    // Expected texts are assembled from these captions. For example, kMainLabel "Main clock" with
    // the main list's "10" gives "Main clock 10 MHz" on the Clock page.
    state.captions = {{kSourceGroup, "Clock Source"},
                      {kSource1, "On-chip oscillator"},
                      {kSource2, "Main clock"},
                      {kSource3, "Sub clock"},
                      {kSource4, "PLL clock"},
                      {kDivisionGroup, "CPU Clock Division"},
                      {kSubClockGroup, "Sub Clock"},
                      {kMainLabel, "Main clock"},
                      {kHighSpeedLabel, "High-speed clock"}};
    // These items feed the numbers. "10" on the main list becomes 10 MHz, or 10 KHz (subClockHz
    // 10000) on the third family's Clock2 page. "20" on the high-speed list becomes 20 MHz, or
    // mainClockHz 20000000 there.
    state.selectedItems = {
        {kDivisionList, "Divide by 2"}, {kMainList, "10"}, {kHighSpeedList, "20"}};
    state.checked = std::move(checked);
    state.enabled = std::move(enabled);
    state.paramLines = std::move(params);
    return state;
}

// The Clock page cases always use the first family and no parameter lines.
ClockPageState Clock(std::set<int> checked, std::set<int> enabled)
{
    return State(ClockPageKind::Clock, kFirst, std::move(checked), std::move(enabled));
}

// Clock2 takes the family as an argument, because its output depends on it far more than the Clock
// page's does.
ClockPageState Clock2(FamilyFlags flags, std::set<int> checked, std::set<int> enabled,
                      Params params = {})
{
    return State(ClockPageKind::Clock2, flags, std::move(checked), std::move(enabled),
                 std::move(params));
}

// Replaces the default "10" of the main list, so a case can feed values such as "5", "32.768" or
// "nan".
ClockPageState WithMainItem(ClockPageState state, std::string item)
{
    state.selectedItems.insert_or_assign(kMainList, std::move(item));
    return state;
}

// The whole summary is compared with ==, so every field a case does not name must equal
// ClockSummary's default member value.
struct SummaryCase {
    const char* what;
    ClockPageState state;
    ClockSummary summary;
};

// The division line joins the division group's caption and the division list's selected item with
// a tab.
const std::string kDivision = "CPU Clock Division:\tDivide by 2";
// This fixed on-chip text shows up in the first family's PLL cases and the second family's sub
// clock case, whatever list is enabled.
const std::string kOnChip = "OCO Clock:\t\tOn-chip oscillator(default)";

TEST(ClockSummaryTest, ClockPage)
{
    // checked is a std::set, so the order written in the braces has no effect on which source is
    // found.
    const SummaryCase cases[] = {
        {"main clock with its list",
         Clock({kSource2}, {kDivisionList, kMainList}),
         {.line1 = "Clock Source:\t\tMain clock",
          .line2 = kDivision,
          .line2Shown = true,
          .frequency = "Main clock 10 MHz"}},
        {"the high-speed list when the main list is disabled",
         Clock({}, {kHighSpeedList}),
         {.line2 = kDivision, .line2Shown = true, .frequency = "High-speed clock 20 MHz"}},
        {"the first checked source counts; on-chip without lists",
         Clock({kSource3, kSource1}, {}),
         {.line1 = "Clock Source:\t\tOn-chip oscillator",
          .line2 = kDivision,
          .line2Shown = true,
          .frequency = "Main clock 0.125 MHz"}},
        {"no list and no on-chip source: no frequency",
         Clock({kSource3, kSource4}, {}),
         {.line1 = "Clock Source:\t\tSub clock", .line2 = kDivision, .line2Shown = true}},
        {"no clock page", State(ClockPageKind::None, kFirst, {kSource1}, {kMainList}), {}},
    };
    // c.what names the failing case, since every case shares one EXPECT_EQ.
    for (const SummaryCase& c : cases)
        EXPECT_EQ(ComposeClockSummary(c.state), c.summary) << c.what;
}

TEST(ClockSummaryTest, Clock2PageOfTheThirdFamily)
{
    // On the third family, the high-speed list sets the main clock and the main list sets the sub
    // clock in KHz. With neither list enabled, the summary stays at its defaults even though a
    // source is checked.
    const SummaryCase cases[] = {
        {"both lists enabled: both clocks written",
         Clock2(kThird, {kSource1}, {kHighSpeedList, kMainList}),
         {.line1 = "High-speed clock :\t20 MHz",
          .line2 = "CPU Clock      :    System Clock",
          .line2Shown = true,
          .frequency = "Sub Clock:\t10 KHz",
          .mainClockHz = 20000000.0,
          .subClockHz = 10000.0}},
        {"a fractional sub clock",
         WithMainItem(Clock2(kThird, {}, {kMainList}), "32.768"),
         {.frequency = "Sub Clock:\t32.768 KHz", .subClockHz = 32768.0}},
        {"lists disabled: the clocks keep their values", Clock2(kThird, {kSource2}, {}), {}},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(ComposeClockSummary(c.state), c.summary) << c.what;
}

TEST(ClockSummaryTest, Clock2PageOfTheFirstAndSecondFamilies)
{
    // clk is in Hz. The PLL multiplier applies to the main list's MHz value: 10 × 4 = 40, which
    // the second family caps at 20.
    const Params pll4 = {"clk=20000000", "PLL=4"};
    // Spacing varies between cases: "0.125MHz" when the main list is enabled, "0.125 MHz" when
    // nothing is. The halves case rounds 5 × 0.5 = 2.5 up to 3.
    const SummaryCase cases[] = {
        {"main clock, its list and the division",
         Clock2(kFirst, {kSource2}, {kDivisionList, kMainList}),
         {.line1 = "Clock Source:\t\tMain clock",
          .line2 = kDivision,
          .line2Shown = true,
          .frequency = "Main clock 10 MHz"}},
        {"first family, high-speed on-chip source",
         Clock2(kFirst, {kSource3}, {}),
         {.line1 = "Clock Source:\t\tHigh-Speed On-chip"}},
        {"second family, sub clock source with nothing enabled",
         Clock2(kSecond, {kSource3}, {}),
         {.line1 = kOnChip,
          .line2Alt = "CPU Clock:\t\tSub clock",
          .frequency = "Main clock 1MHz",
          .subClock = "Main clock 32768Hz"}},
        {"first family, PLL: the product is replaced by the fixed low-speed text",
         Clock2(kFirst, {kSource4}, {kMainList}, pll4),
         {.line1 = kOnChip,
          .line2Alt = "CPU Clock:\t\tPLL clock",
          .frequency = "Main clock 0.125MHz",
          .subClock = "Main clock 32768Hz"}},
        {"second family, PLL: 10 x 4 is limited to 20",
         Clock2(kSecond, {kSource4}, {kMainList}, pll4),
         {.line1 = "Clock Source:\t\tPLL clock", .frequency = "Main clock 20MHz"}},
        {"second family, PLL: halves round away from zero",
         WithMainItem(Clock2(kSecond, {kSource4}, {kMainList}, {"pll=0.5"}), "5"),
         {.line1 = "Clock Source:\t\tPLL clock", .frequency = "Main clock 3MHz"}},
        {"second family, PLL without a PLL text: no frequency",
         Clock2(kSecond, {kSource4}, {kMainList}, {"clk=20000000"}),
         {.line1 = "Clock Source:\t\tPLL clock"}},
        {"first family, PLL without a PLL text: the fixed texts only",
         Clock2(kFirst, {kSource4}, {kMainList}),
         {.line1 = kOnChip,
          .line2Alt = "CPU Clock:\t\tPLL clock",
          .frequency = "Main clock 0.125MHz",
          .subClock = "Main clock 32768Hz"}},
        {"main list enabled, on-chip source: no frequency",
         Clock2(kFirst, {kSource1}, {kMainList}, pll4),
         {.line1 = "Clock Source:\t\tOn-chip oscillator"}},
        {"nothing enabled, first family, on-chip",
         Clock2(kFirst, {kSource1}, {}),
         {.line1 = "Clock Source:\t\tOn-chip oscillator", .frequency = "Main clock 0.125 MHz"}},
        {"nothing enabled, first family, PLL",
         Clock2(kFirst, {kSource4}, {}),
         {.line1 = kOnChip,
          .line2Alt = "CPU Clock:\t\tPLL clock",
          .frequency = "Main clock 0.125 MHz",
          .subClock = "Main clock 32768Hz"}},
        {"nothing enabled, first family, main clock: no frequency",
         Clock2(kFirst, {kSource2}, {}),
         {.line1 = "Clock Source:\t\tMain clock"}},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(ComposeClockSummary(c.state), c.summary) << c.what;
}

// pllListEnabled adds kPllList to the enabled lists. An empty frequency string means no frequency
// text is expected.
struct DivisionCase {
    FamilyFlags flags;
    bool pllListEnabled;
    Params params;
    const char* frequency;
};

TEST(ClockSummaryTest, ClkDividedByOscdiv)
{
    // The frequency is clk / oscdiv in MHz. 36864000 / 2 = 18.432, 32000000 / 5 = 6.400, and
    // 20000000 / 3 = 6.667 (the second family rounds that to 7). Keys match in either case. On
    // kSubD, 500000 / 8 = 0.0625, which is written as 0.
    const DivisionCase cases[] = {
        // First family: three decimals below 1 MHz, for the odd dividers and two clocks.
        {kFirst, true, {"clk=36864000", "oscdiv=2"}, "Main clock 18.432MHz"},
        {kFirst, true, {"clk=32000000", "oscdiv=5"}, "Main clock 6.400MHz"},
        {kFirst, true, {"clk=20000000", "oscdiv=4"}, "Main clock 5MHz"},
        {kFirst, true, {"CLK=20000000", "OSCDIV=3"}, "Main clock 6.667MHz"},
        {kFirst, false, {"clk=500000", "oscdiv=1"}, "Main clock 0.500MHz"},
        // First family without list 1319 from 1 MHz on: no format, no frequency.
        {kFirst, false, {"clk=20000000", "oscdiv=4"}, ""},
        // Second family: whole numbers from 1 MHz on.
        {kSecond, false, {"clk=20000000", "oscdiv=3"}, "Main clock 7MHz"},
        {kSecond, true, {"clk=800000", "oscdiv=1"}, "Main clock 0.800MHz"},
        // Subclasses: whole numbers for the plain dividers only, a blank before "MHz".
        {kSubA, false, {"clk=20000000", "oscdiv=4"}, "Main clock 5 MHz"},
        {kSubD, false, {"clk=20000000", "oscdiv=3"}, "Main clock 6.667 MHz"},
        {kSubD, false, {"clk=500000", "oscdiv=8"}, "Main clock 0 MHz"},
        // A missing text or a divider of 0 gives no frequency.
        {kFirst, true, {"clk=20000000"}, ""},
        {kSecond, true, {"oscdiv=2"}, ""},
        {kSubA, true, {"clk=20000000", "oscdiv=0"}, ""},
        {kSecond, true, {"clk=20000000", "oscdiv=none"}, ""},
    };
    for (const DivisionCase& c : cases) {
        // The high-speed list is enabled in every division case; only the PLL list varies.
        std::set<int> enabled = {kHighSpeedList};
        if (c.pllListEnabled)
            enabled.insert(kPllList);
        const ClockSummary summary = ComposeClockSummary(Clock2(c.flags, {}, enabled, c.params));
        // The first parameter line identifies the case, as no case carries a description.
        EXPECT_EQ(summary.frequency, c.frequency) << c.params.front();
        // No source is checked, so the source line must stay empty whatever the division gives.
        EXPECT_EQ(summary.line1, "") << c.params.front();
    }
}

TEST(ClockSummaryTest, Clock2PageOfTheFirstFamilySubclasses)
{
    // On the subclasses, a PLL source writes a "System Clock" line and a fixed 32768 Hz frequency
    // instead of a MHz value.
    const SummaryCase cases[] = {
        {"PLL source: system clock line, low-speed frequency",
         Clock2(kSubA, {kSource4}, {kDivisionList}),
         {.line1 = "System Clock:\t\tPLL clock",
          .line2 = kDivision,
          .line2Shown = true,
          .frequency = "Main clock 32768 Hz"}},
        {"main clock with its list",
         Clock2(kSubD, {kSource2}, {kMainList}),
         {.line1 = "Clock Source:\t\tMain clock", .frequency = "Main clock 10 MHz"}},
        {"main list enabled, sub clock source: no frequency",
         Clock2(kSubA, {kSource3}, {kMainList}),
         {.line1 = "Clock Source:\t\tSub clock"}},
        {"nothing enabled, on-chip",
         Clock2(kSubD, {kSource1}, {}),
         {.line1 = "Clock Source:\t\tOn-chip oscillator", .frequency = "Main clock 0.125 MHz"}},
        {"no family flag at all: nothing",
         Clock2(FamilyFlags{.tavrelSubB = 1}, {kSource1}, {kDivisionList, kMainList}),
         {}},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(ComposeClockSummary(c.state), c.summary) << c.what;
}

} // namespace

namespace {

// Texts that are no clock (a zero, a negative or an infinite number, or a quotient too
// large to hold) give no frequency text and no clock value, never "inf" or "nan".
TEST(ClockSummaryTest, NoClockIsComputedFromAValueThatIsNoClock)
{
    // 1e308 / 1e-308 overflows a double to infinity, so it is treated like clk=inf.
    for (const Params& params : std::vector<Params>{{"clk=inf", "oscdiv=2"},
                                                    {"clk=20000000", "oscdiv=nan"},
                                                    {"clk=1e308", "oscdiv=1e-308"},
                                                    {"clk=-20000000", "oscdiv=2"}}) {
        const ClockSummary summary =
            ComposeClockSummary(Clock2(kSecond, {}, {kHighSpeedList, kPllList}, params));
        EXPECT_EQ(summary.frequency, "") << params.front();
    }
    // A PLL multiplier of zero, infinity or a negative value gives no frequency, even with the
    // main list enabled.
    for (const char* pll : {"PLL=0", "PLL=inf", "PLL=-2"}) {
        const ClockSummary summary =
            ComposeClockSummary(Clock2(kSecond, {kSource4}, {kMainList}, {pll}));
        EXPECT_EQ(summary.frequency, "") << pll;
    }
    // "1e400" is beyond a double's range and "none" is not a number; both must leave the clock
    // values unset, like "inf" and "0".
    for (const char* item : {"inf", "0", "1e400", "none"}) {
        ClockPageState state = Clock2(kThird, {}, {kHighSpeedList, kMainList});
        // Both lists receive the same item, so neither clock can come from a usable default.
        state.selectedItems[kHighSpeedList] = item;
        state.selectedItems[kMainList] = item;
        const ClockSummary summary = ComposeClockSummary(state);
        EXPECT_EQ(summary.mainClockHz, std::nullopt) << item;
        EXPECT_EQ(summary.subClockHz, std::nullopt) << item;
    }
    // A "nan" main clock times a valid PLL must still give no frequency text.
    const ClockSummary main = ComposeClockSummary(
        WithMainItem(Clock2(kSecond, {kSource4}, {kMainList}, {"PLL=2"}), "nan"));
    EXPECT_EQ(main.frequency, "");
}

} // namespace
