/*
 * Checks ComputeTimerCCompareValue against a table of cases. The function turns the text typed
 * into one box of a compare pair into one register statement, or into none. Each case gives the
 * box index, the typed text, a definition row from CompareRow, the partner box's text and the
 * expected result. SCOPED_TRACE labels any failure with the case's name.
 */
#include "pages/timers/TimerCValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A compare-box row: names, limits of 1A and 1B, partners, the marker comments and the
// valid comments.
std::vector<std::string> CompareRow(const std::string& min, const std::string& max,
                                    const std::string& partner1A = "ComboEditbox_1B")
{
    // Column 0 is the row kind. Columns 5 and 6 hold the registers TM0 and TM1. Columns 8 to 10
    // and 11 to 13 hold each box's minimum, maximum and partner name. Columns 14 to 19 hold the
    // low, high and same markers of box 0 and then box 1, and columns 20 and 21 hold their valid
    // comments.
    return {"Compare", "",         "",         "",        "",         "TM0",      "TM1",
            "11",      min,        max,        partner1A, min,        max,        "ComboEditbox_1A",
            "//0 low", "//0 high", "//0 same", "//1 low", "//1 high", "//1 same", "//0 ok",
            "//1 ok"};
}

// Worked numbers from the table: "10000" read as hex is 65,536, one above 65535, so it gives
// INVALID_MAX. "F" is 15, below H'10 (16), so it gives INVALID_MIN. "0010" and a partner of "10"
// are both 16, so the result is NULL with the same marker.
TEST(TimerCValuesTest, ACompareValueAgainstItsBoundsAndItsPartner)
{
    const struct {
        const char* what;
        int box;
        std::string text;
        std::vector<std::string> row;
        // std::nullopt means there is no partner box. The cases expect it to act like a partner
        // whose text is a word: both clash only with FFFFFFFF.
        std::optional<std::string> partner;
        // std::nullopt expects no statement at all, as for text of 20 characters or a row with no
        // register name.
        std::optional<RegisterStatement> statement;
    } cases[] = {
        {"as typed", 0, "1f", CompareRow("0", "65535"), "10", {{"TM0=0x1f", "//0 ok"}}},
        {"blanks dropped, case kept",
         0,
         " 1F ",
         CompareRow("0", "65535"),
         "10",
         {{"TM0=0x1F", "//0 ok"}}},
        {"box 1B's columns", 1, "00a", CompareRow("0", "65535"), "1f", {{"TM1=0x00a", "//1 ok"}}},
        {"equal to the partner",
         0,
         "10",
         CompareRow("0", "65535"),
         " 10 ",
         {{"TM0=NULL", "//0 same"}}},
        {"equal by value, not by text",
         1,
         "0010",
         CompareRow("0", "65535"),
         "10",
         {{"TM1=NULL", "//1 same"}}},
        {"above the maximum",
         0,
         "10000",
         CompareRow("0", "65535"),
         "10",
         {{"TM0=INVALID_MAX", "//0 high"}}},
        {"nine digits with the widest maximum",
         0,
         "123456789",
         CompareRow("0", "4294967295"),
         "10",
         {{"TM0=INVALID_MAX", "//0 high"}}},
        {"eight digits fit it",
         0,
         "FFFFFFFE",
         CompareRow("0", "4294967295"),
         "10",
         {{"TM0=0xFFFFFFFE", "//0 ok"}}},
        {"below the minimum",
         0,
         "F",
         CompareRow("H'10", "65535"),
         "10",
         {{"TM0=INVALID_MIN", "//0 low"}}},
        {"empty with a minimum above 0",
         0,
         "",
         CompareRow("1", "65535"),
         "10",
         {{"TM0=INVALID_MIN", "//0 low"}}},
        {"empty with a minimum of 0",
         0,
         "",
         CompareRow("0", "65535"),
         "10",
         {{"TM0=NULL", "//0 low"}}},
        {"empty against an empty partner's FFFFFFFF",
         0,
         "",
         CompareRow("0", "65535"),
         "",
         {{"TM0=NULL", "//0 low"}}},
        {"0x is no digit", 0, "0x20", CompareRow("0", "65535"), "10", {{"TM0=NULL", "//0 low"}}},
        {"a partner that is a word never clashes",
         0,
         "FFFF",
         CompareRow("0", "65535"),
         "f8",
         {{"TM0=0xFFFF", "//0 ok"}}},
        {"... but counts as FFFFFFFF",
         0,
         "FFFFFFFF",
         CompareRow("0", "4294967295"),
         "high",
         {{"TM0=NULL", "//0 same"}}},
        {"no partner is FFFFFFFF too",
         0,
         "FFFFFFFF",
         CompareRow("0", "4294967295"),
         std::nullopt,
         {{"TM0=NULL", "//0 same"}}},
        {"20 characters: nothing", 0, "00000000000000000001", CompareRow("0", "65535"), "10",
         std::nullopt},
        {"19 characters still count",
         0,
         "0000000000000000001",
         CompareRow("0", "65535"),
         "10",
         {{"TM0=0x0000000000000000001", "//0 ok"}}},
        {"no register name: nothing", 0, "1", std::vector<std::string>(5), "10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The optionals compare equal only when both are empty, or both hold equal statements.
        EXPECT_EQ(ComputeTimerCCompareValue(c.box, c.text, DefinitionRow(c.row), c.partner),
                  c.statement);
    }
}

} // namespace
