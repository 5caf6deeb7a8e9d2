/*
 * Checks the table of page type rows: each page type has exactly one row, the row can be found
 * again by its type, and the places the rows give each order run from zero with no gap or repeat.
 * Fixed lists pin the snippet orders and the settings and validation orders as they stand.
 * ExpectOrderBeginsWith accepts an order only if it starts with its fixed list, so a new type can
 * only extend an order at its end. Further checks cover the two Uart2 texts and the shared
 * numbered value boxes.
 */
#include "pagetypes/PageTypeInfo.h"

#include "generate/Snippets.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageTypePlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum PageType;

// Appended to the failure messages of the order checks, so a failure names the rule a new row must
// follow.
constexpr const char* kNextFreePlace =
    ": a new page type takes the next free place of each order in its row";

// Keeps only the page type of each snippet kind, in order, so an order can be compared with a
// plain list of types; a type with two texts, such as Uart2, appears twice.
std::vector<PageType> TypesOf(std::span<const SnippetKind> order)
{
    std::vector<PageType> types;
    for (const SnippetKind& kind : order)
        types.push_back(kind.type);
    return types;
}

// The order begins with the types it had; a type added since takes the next free place, so
// it may only follow them.
void ExpectOrderBeginsWith(const std::vector<PageType>& order, const std::vector<PageType>& known)
{
    // ASSERT rather than EXPECT: if the order were shorter than the known list, the subrange taken
    // next would run past the end of order.
    ASSERT_GE(order.size(), known.size());
    // The first known.size() entries must equal the known list position by position; for example
    // known {Interrupt, Dma} and order {Interrupt, Dma, Can} passes here.
    EXPECT_EQ(std::vector<PageType>(order.begin(), order.begin() + std::ptrdiff_t(known.size())),
              known);
    // Every entry past the known prefix must be a type the known list lacks, so a known type can
    // be neither moved nor repeated at the end.
    const std::set<PageType> knownTypes(known.begin(), known.end());
    for (size_t i = known.size(); i < order.size(); ++i)
        EXPECT_FALSE(knownTypes.contains(order[i]))
            << ::testing::PrintToString(order[i]) << kNextFreePlace;
}

TEST(PageTypeInfoTest, EveryPageTypeHasOneRow)
{
    std::set<PageType> types;
    for (const PageTypeInfo& info : PageTypeInfos()) {
        // The second member of insert's result is false on a repeat, so a type with two rows fails
        // here and is named by its literal.
        EXPECT_TRUE(types.insert(info.type).second) << PageTypeLiteral(info.type);
        // The lookup by type must return this very row, compared by address, not merely an equal
        // one.
        EXPECT_EQ(PageTypeInfoOf(info.type), &info);
        // Clock and Clock2 are the only rows with no make function, no selection builder and no
        // settings place; every other row must have all three, and these two must have none of
        // them.
        const bool clock = info.type == Clock || info.type == Clock2;
        EXPECT_EQ(info.make == nullptr, clock) << PageTypeLiteral(info.type);
        EXPECT_EQ(info.selection.build == nullptr, clock) << PageTypeLiteral(info.type);
        EXPECT_EQ(info.settingsPlace < 0, clock) << PageTypeLiteral(info.type);
    }
    // With no duplicates found above, a count equal to kPageTypeCount means no page type lacks a
    // row.
    EXPECT_EQ(types.size(), size_t(kPageTypeCount))
        << "a new page type of src/app/PageTypes.h needs its row in its family's "
           "src/pagetypes/<Family>PageTypes.cpp";
}

// The places the rows give an order are 0 to one less than their count: none twice, none
// left out.
TEST(PageTypeInfoTest, EachOrderIsTotal)
{
    // Keyed by order name; std::map iterates its keys in sorted order, which the list of names
    // checked at the end relies on.
    const std::map<std::string, std::vector<int>> places = PlacesByOrder();
    std::vector<std::string> orders;
    for (const auto& [order, taken] : places) {
        orders.push_back(order);
        // Sorting a copy lets the rows give their places in any order, so only the set of values
        // counts: places {2, 0, 1} sort to {0, 1, 2} and pass, while {0, 2} or {0, 0, 1} fail.
        std::vector<int> sorted = taken;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(taken.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i);
        // The failure message also prints NextFreePlaces(), so whoever adds a row sees which
        // places to take.
        EXPECT_EQ(sorted, expected)
            << order << kNextFreePlace << " (next free: " << NextFreePlaces() << ")";
    }
    // Exactly these five orders exist, listed in the sorted order the map yields; an added or
    // misspelt order name fails here.
    EXPECT_EQ(orders, (std::vector<std::string>{"declarations", "functions", "pragmas", "settings",
                                                "validation"}));
}

TEST(PageTypeInfoTest, SnippetOrdersAreThoseOfTheGeneratedFiles)
{
    // The function snippet order as it stands. Uart2 appears twice because it gives two texts.
    const std::vector<PageType> functions = {Interrupt,  KeyInputInterrupt,
                                             TimerX,     TimerY,
                                             TimerZ,     TimerA,
                                             Dma,        ThreePhaseMotorTimer,
                                             TimerS,     Uart2,
                                             Uart2,      Uart3,
                                             Sio,        MultiMasterI2c,
                                             Can,        Ssu,
                                             TimerRa,    TimerRe,
                                             TimerRc,    TimerRf,
                                             TimerRd,    TimerC,
                                             Adc2,       Adc,
                                             Lcd,        TimerF,
                                             TimerA2,    Sci,
                                             Wkp,        Aec,
                                             Sci1,       Pwm,
                                             TimerC2,    TimerG,
                                             Adc3,       Dac,
                                             Comparator, ComparatorVdc,
                                             Adc4};
    const std::vector<PageType> pragmas = {KeyInputInterrupt,
                                           Interrupt,
                                           TimerX,
                                           TimerY,
                                           TimerZ,
                                           TimerC,
                                           TimerA,
                                           Dma,
                                           ThreePhaseMotorTimer,
                                           TimerS,
                                           Uart2,
                                           Uart2,
                                           Uart3,
                                           Sio,
                                           MultiMasterI2c,
                                           Can,
                                           Ssu,
                                           Adc,
                                           Adc2,
                                           Lcd,
                                           TimerF,
                                           TimerA2,
                                           Sci,
                                           TimerRa,
                                           Pwm,
                                           Sci1,
                                           Wkp,
                                           Aec,
                                           TimerC2,
                                           TimerG,
                                           Adc3,
                                           TimerRc,
                                           TimerRf,
                                           Dac,
                                           Comparator,
                                           ComparatorVdc,
                                           TimerRe,
                                           TimerRd};
    // The declaration order; of the three snippet lists, it is the only one holding Dtc.
    const std::vector<PageType> declarations = {Interrupt,  KeyInputInterrupt,
                                                TimerX,     TimerY,
                                                TimerZ,     TimerC,
                                                TimerRa,    TimerA,
                                                Dma,        ThreePhaseMotorTimer,
                                                TimerS,     Uart2,
                                                Uart2,      Uart3,
                                                Sio,        MultiMasterI2c,
                                                Can,        Ssu,
                                                Adc,        Adc2,
                                                Lcd,        TimerF,
                                                TimerA2,    Sci,
                                                Pwm,        Sci1,
                                                Wkp,        Aec,
                                                TimerC2,    TimerG,
                                                Adc3,       TimerRc,
                                                TimerRf,    Dac,
                                                Comparator, ComparatorVdc,
                                                Dtc,        Adc4,
                                                TimerRd,    TimerRe};
    // Each order may be longer than its list, since types added later sit at its end.
    ExpectOrderBeginsWith(TypesOf(FunctionOrder()), functions);
    ExpectOrderBeginsWith(TypesOf(PragmaOrder()), pragmas);
    ExpectOrderBeginsWith(TypesOf(DeclarationOrder()), declarations);
    // UART2 gives the first texts of its pages, then the second texts.
    for (std::span<const SnippetKind> order :
         {FunctionOrder(), PragmaOrder(), DeclarationOrder()}) {
        // Collects the text index of each Uart2 entry in order. The result {0, 1} means the first
        // text comes before the second and neither appears twice.
        std::vector<int> uart2Texts;
        for (const SnippetKind& kind : order)
            if (kind.type == Uart2)
                uart2Texts.push_back(kind.text);
        EXPECT_EQ(uart2Texts, (std::vector<int>{0, 1}));
        // Only the two Uart2 entries may carry a text index of zero or more, so every other
        // snippet kind must have a negative text.
        EXPECT_EQ(std::count_if(order.begin(), order.end(),
                                [](const SnippetKind& kind) { return kind.text >= 0; }),
                  2);
    }
}

TEST(PageTypeInfoTest, SettingsAndValidationOrders)
{
    // Given a pointer to a place member, gathers the rows whose place is zero or more as (place,
    // type) pairs. Rows with a negative place, such as Clock and Clock2 for settings, are left
    // out. The pairs are then sorted, so the types come out in place order.
    auto ordered = [](int PageTypeInfo::*place) {
        std::vector<std::pair<int, PageType>> placed;
        for (const PageTypeInfo& info : PageTypeInfos())
            if (info.*place >= 0)
                placed.push_back({info.*place, info.type});
        // Pairs sort by place first, so the type only breaks a tie, and there is none while each
        // place is used once.
        std::sort(placed.begin(), placed.end());
        std::vector<PageType> types;
        for (const auto& [at, type] : placed)
            types.push_back(type);
        return types;
    };
    // The settings order holds no Clock or Clock2, matching the negative settings place of those
    // two rows.
    const std::vector<PageType> settings = {TimerA,
                                            Dma,
                                            Sci,
                                            Port,
                                            TimerX,
                                            Interrupt,
                                            Sio,
                                            Uart2,
                                            Dac,
                                            Adc,
                                            Adc2,
                                            Adc3,
                                            Can,
                                            Comparator,
                                            TimerRa,
                                            Lcd,
                                            TimerRc,
                                            Pwm,
                                            TimerC,
                                            TimerF,
                                            TimerG,
                                            TimerRf,
                                            Lin,
                                            TimerS,
                                            TimerY,
                                            TimerZ,
                                            KeyInputInterrupt,
                                            Aec,
                                            ComparatorVdc,
                                            ComparatorB,
                                            MultiMasterI2c,
                                            Sci1,
                                            TimerA2,
                                            TimerC2,
                                            TimerRd,
                                            TimerRe,
                                            Wkp,
                                            Uart3,
                                            Ssu,
                                            ThreePhaseMotorTimer,
                                            Dtc,
                                            Adc4};
    // The validation order does hold Clock and Clock2, so those rows give a validation place even
    // though they give no settings place.
    const std::vector<PageType> validation = {TimerX,        TimerY,
                                              TimerZ,        TimerC,
                                              TimerA,        TimerF,
                                              Dma,           ThreePhaseMotorTimer,
                                              TimerS,        TimerRa,
                                              TimerRe,       Lin,
                                              TimerRd,       Uart2,
                                              Uart3,         Ssu,
                                              Sio,           MultiMasterI2c,
                                              Sci,           Pwm,
                                              TimerC2,       TimerRc,
                                              TimerRf,       Dac,
                                              Dtc,           Clock,
                                              Clock2,        Port,
                                              Interrupt,     KeyInputInterrupt,
                                              Adc,           Can,
                                              Adc2,          Lcd,
                                              TimerA2,       Wkp,
                                              Sci1,          Aec,
                                              TimerG,        Adc3,
                                              Adc4,          Comparator,
                                              ComparatorVdc, ComparatorB};
    ExpectOrderBeginsWith(ordered(&PageTypeInfo::settingsPlace), settings);
    ExpectOrderBeginsWith(ordered(&PageTypeInfo::validationPlace), validation);
}

TEST(PageTypeInfoTest, NumberedValueBoxesFollowTheSharedIds)
{
    // Asks for 24 boxes and checks the first, tenth and last. The names number from 1, but the ids
    // follow no step: index 0 has 1222, index 9 has 1339 and index 23 has 1246.
    const std::span<const ValueBox> boxes = NumberedValueBoxes(24);
    ASSERT_EQ(boxes.size(), 24u);
    EXPECT_EQ(boxes[0].id, 1222);
    EXPECT_STREQ(boxes[0].name, "ComboEdit_1");
    EXPECT_EQ(boxes[9].id, 1339);
    EXPECT_STREQ(boxes[9].name, "ComboEdit_10");
    EXPECT_EQ(boxes[23].id, 1246);
    EXPECT_STREQ(boxes[23].name, "ComboEdit_24");
    // A smaller count gives exactly that many boxes.
    EXPECT_EQ(NumberedValueBoxes(2).size(), 2u);
    // A count above 24 is capped at 24.
    EXPECT_EQ(NumberedValueBoxes(30).size(), 24u);
}

} // namespace
