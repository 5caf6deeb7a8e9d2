/*
 * Tests ComputeTimerFValue, which turns a typed time into a Timer F counter or compare statement
 * for an 8-bit register or a 16-bit high/low pair. Compute packs a Case and a definition row into
 * a TimerFInput, with fixed clocks, mode caption and unit. The table test gives each case either
 * its own row or the default row for its register kind. It checks the statement text and comment,
 * the pair flag and the slot name, or expects no value when the expected statement is empty. The
 * second test covers inputs that give no value at all.
 */
#include "pages/timers/TimerFValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using enum TimerFRegister;

// The rows of the value lists: caption, unit, register name(s), comment, enable flag,
// lowest and highest register value, range lead, presets.
std::vector<std::string> Row8(const char* name, const char* lowest = "0",
                              const char* highest = "255")
{
    // Fields in order: caption, unit, register name, comment, enable flag, lowest, highest, range
    // lead, presets. The register name sits at index 2, which the slot-name check reads.
    return {"High Counter", "ms",    name,           "//8-bit value", "1",
            lowest,         highest, "Out of range", "0.0512|"};
}
// Like Row8, with a high and a low register name; the low name lands at index 3, which the
// slot-name check reads for 16-bit cases.
std::vector<std::string> Row16(const char* high, const char* low, const char* lowest = "0",
                               const char* highest = "65535")
{
    return {"Counter", "ms",    high,           low, "//16-bit value", "1",
            lowest,    highest, "Out of range", "1|"};
}

// At 10 MHz with divisor 4 one tick is 0.0004 ms, and 256 ticks make 0.1024 ms, so these are the
// 1-tick and full-width limits.
const std::string kHint8 = "Out of range. 0.0004ms < Timer Mode < 0.1024ms";
// 65536 ticks of 0.0004 ms give 26.2144 ms.
const std::string kHint16 = "Out of range. 0.0004ms < Timer Mode < 26.2144ms";

// The positional initialisers in the case table follow this field order, so subClockHz can be set
// only after every field before it is spelled out.
struct Case {
    const char* what;
    TimerFRegister which;
    const char* text;
    std::string statement;
    std::string comment;
    // The expected pair flag of the result.
    bool pair = false;
    // Parameter lines; when empty, Compute substitutes a divisor-4 line for the register's half.
    Lines lines = {};
    double mainClockHz = 1e7;
    // When empty, the loop picks the default row for the register kind.
    std::vector<std::string> row = {};
    bool lowHalf = false; // an 8-bit register of the low half
    double subClockHz = 32768;
};

std::optional<TimerFValue> Compute(const Case& c, const std::vector<std::string>& row)
{
    // Only 8-bit registers can be the high half; 16-bit kinds always give false, so their default
    // divisor line is "divl=4".
    const bool high = (c.which == Counter8 || c.which == Compare8) && !c.lowHalf;
    TimerFInput in;
    in.text = c.text;
    in.row = DefinitionRow(row);
    in.which = c.which;
    in.highHalf = high;
    // Given lines replace the default entirely, so a case with only "TMRF.CKH=0" has no divisor
    // line; the test table expects divisor 1 for it.
    const Lines lines = c.lines.empty() ? Lines{high ? "divh=4" : "divl=4"} : c.lines;
    in.paramLines = lines;
    in.mainClockHz = c.mainClockHz;
    in.subClockHz = c.subClockHz;
    in.modeCaption = "Timer Mode";
    in.unit = "ms";
    return ComputeTimerFValue(in);
}

// Worked example: 0.0512 ms / 0.0004 ms = 128 ticks, and the counter counts up from 256 - 128 =
// 128. The compare expects 128 - 1 = 127.
TEST(TimerFValuesTest, TheChosenTimeBecomesItsRegisterWithinTheTimeRangeAndTheRegisterWidth)
{
    // The 8-bit and 16-bit counter rows share the name TMRF.TCFH, so only the width kind tells
    // them apart.
    const std::vector<std::string> counter8 = Row8("TMRF.TCFH");
    const std::vector<std::string> compare8 = Row8("TMRF.OCRFH");
    const std::vector<std::string> counter16 = Row16("TMRF.TCFH", "TMRF.TCFL");
    const std::vector<std::string> compare16 = Row16("TMRF.OCRFH", "TMRF.OCRFL");
    // Sub-clock case: 32768 Hz / 4 gives a tick of 0.1220703125 ms, so 3.90625 ms is 32 ticks and
    // 256 - 32 = 224. For 16 bits, 1 ms is 2500 ticks: the counter is 65536 - 2500 = 0xF63C and
    // the compare is 2499 = 0x9C3. A highest limit of 300 widens the hint to 301 ticks = 0.1204
    // ms, yet 300 ticks still drive the 8-bit counter below 0.
    const Case cases[] = {
        // 8 bits: 1 to 256 ticks of 10 MHz / 4.
        {"128 ticks count from 256", Counter8, "0.0512", "TMRF.TCFH=128", "//8-bit value"},
        {"... and compare one less", Compare8, "0.0512", "TMRF.OCRFH=127", "//8-bit value"},
        {"the lowest time", Counter8, "0.0004", "TMRF.TCFH=255", "//8-bit value"},
        {"the highest time, as its hint prints it, is inside", Counter8, "0.1024", "TMRF.TCFH=0",
         "//8-bit value"},
        {"a time a hair below 1 tick rounds to 0, never -0", Compare8, "0.00039999999999",
         "TMRF.OCRFH=0", "//8-bit value"},
        {"blanks around the entry are no part of it", Compare8, " 0.0512 ", "TMRF.OCRFH=127",
         "//8-bit value"},
        {"above the range", Counter8, "0.2", "TMRF.TCFH=INVALID_MAX", kHint8},
        {"below it", Counter8, "0.0001", "TMRF.TCFH=INVALID_MIN", kHint8},
        {"\".\" reads 0", Counter8, ".", "TMRF.TCFH=INVALID_MIN", kHint8},
        {"an empty entry is no number", Counter8, "", "TMRF.TCFH=NULL", kHint8},
        {"two dots", Counter8, "1.2.3", "TMRF.TCFH=NULL", kHint8},
        {"a letter", Counter8, "0.05a", "TMRF.TCFH=NULL", kHint8},
        {"a sign", Counter8, "-0.05", "TMRF.TCFH=NULL", kHint8},
        // Divisor and clock.
        {"without a divisor line: 1 with the main clock",
         Counter8,
         "0.0128",
         "TMRF.TCFH=128",
         "//8-bit value",
         false,
         {"TMRF.CKH=0"}},
        {"a sub-clock divisor alone takes the sub clock",
         Counter8,
         "3.90625",
         "TMRF.TCFH=224",
         "//8-bit value",
         false,
         {"subdivh=4"}},
        {"the divisor line wins wherever it stands",
         Counter8,
         "0.0512",
         "TMRF.TCFH=128",
         "//8-bit value",
         false,
         {"subdivh=1", "divh=4"}},
        {"a divisor line must hold its key in lower case",
         Counter8,
         "0.0128",
         "TMRF.TCFH=128",
         "//8-bit value",
         false,
         {"DIVH=4"}},
        {"the other half's divisor does not count",
         Counter8,
         "0.0128",
         "TMRF.TCFH=128",
         "//8-bit value",
         false,
         {"divl=4"}},
        {"a clock of 0 leaves no range: the lead alone",
         Counter8,
         "0.0512",
         "TMRF.TCFH=NULL",
         "Out of range",
         false,
         {},
         0},
        {"a divisor of 0: no count, a range of 0 to 0",
         Counter8,
         "0.0512",
         "TMRF.TCFH=NULL",
         "Out of range. 0.0000ms < Timer Mode < 0.0000ms",
         false,
         {"divh=0"}},
        {"a divisor that is no number",
         Counter8,
         "0.0512",
         "TMRF.TCFH=NULL",
         "Out of range. 0.0000ms < Timer Mode < 0.0000ms",
         false,
         {"divh=x"}},
        {"a negative divisor: every time lies above its range",
         Counter8,
         "0.0512",
         "TMRF.TCFH=INVALID_MAX",
         "Out of range. -0.0004ms < Timer Mode < -0.1024ms",
         false,
         {"divh=-4"}},
        {"... \".\" too",
         Counter8,
         ".",
         "TMRF.TCFH=INVALID_MAX",
         "Out of range. -0.0004ms < Timer Mode < -0.1024ms",
         false,
         {"divh=-4"}},
        {"a sub clock of 0 leaves no range",
         Counter8,
         "0.0512",
         "TMRF.TCFH=NULL",
         "Out of range",
         false,
         {"subdivh=4"},
         1e7,
         {},
         false,
         0},
        // The register's width, where the limits exceed it.
        {"a counter below 0 is above the range",
         Counter8,
         "0.12",
         "TMRF.TCFH=INVALID_MAX",
         "Out of range. 0.0004ms < Timer Mode < 0.1204ms",
         false,
         {},
         1e7,
         Row8("TMRF.TCFH", "0", "300")},
        {"a compare above 255",
         Compare8,
         "0.12",
         "TMRF.OCRFH=INVALID_MAX",
         "Out of range. 0.0004ms < Timer Mode < 0.1204ms",
         false,
         {},
         1e7,
         Row8("TMRF.OCRFH", "0", "300")},
        {"the highest limit + 1 in 64 bits",
         Counter8,
         "0.0512",
         "TMRF.TCFH=128",
         "//8-bit value",
         false,
         {},
         1e7,
         Row8("TMRF.TCFH", "0", "4294967295")},
        {"the low half's counter reads its own divisor",
         Counter8,
         "0.0512",
         "TMRF.TCFL=128",
         "//8-bit value",
         false,
         {"divh=1", "divl=4"},
         1e7,
         Row8("TMRF.TCFL"),
         true},
        {"the low half's compare",
         Compare8,
         "0.0512",
         "TMRF.OCRFL=127",
         "//8-bit value",
         false,
         {"divl=4"},
         1e7,
         Row8("TMRF.OCRFL"),
         true},
        {"the low half does not read the high half's register",
         Counter8,
         "0.0512",
         "",
         "",
         false,
         {},
         1e7,
         Row8("TMRF.TCFH"),
         true},
        // 16 bits: the pair line by the number of hexadecimal digits.
        {"four digits", Counter16, "1", "TMRF.TCFH=0xF6,TMRF.TCFL=0x3C", "//16-bit value", true},
        {"three digits: the counter's high byte one digit", Counter16, "26.098",
         "TMRF.TCFH=0x1,TMRF.TCFL=0x23", "//16-bit value", true},
        {"one digit", Counter16, "26.2124", "TMRF.TCFH=0x00,TMRF.TCFL=0x05", "//16-bit value",
         true},
        {"the highest time: 0", Counter16, "26.2144", "TMRF.TCFH=0x00,TMRF.TCFL=0x00",
         "//16-bit value", true},
        {"three digits: the compare's high byte two digits", Compare16, "1",
         "TMRF.OCRFH=0x09,TMRF.OCRFL=0xC3", "//16-bit value", true},
        {"two digits", Compare16, "0.1", "TMRF.OCRFH=0x00,TMRF.OCRFL=0xF9", "//16-bit value", true},
        {"a marker names the low register", Counter16, "30", "TMRF.TCFL=INVALID_MAX", kHint16},
        {"five digits are above the width and empty nothing",
         Compare16,
         "40",
         "TMRF.OCRFL=INVALID_MAX",
         "Out of range. 0.0004ms < Timer Mode < 40.0000ms",
         false,
         {},
         1e7,
         Row16("TMRF.OCRFH", "TMRF.OCRFL", "0", "99999")},
        {"a 16-bit counter below 0",
         Counter16,
         "30",
         "TMRF.TCFL=INVALID_MAX",
         "Out of range. 0.0004ms < Timer Mode < 40.0000ms",
         false,
         {},
         1e7,
         Row16("TMRF.TCFH", "TMRF.TCFL", "0", "99999")},
    };
    for (const Case& c : cases) {
        // Names the failing case in gtest output, since every case runs in one test.
        SCOPED_TRACE(c.what);
        // A case's own row wins; otherwise the kind selects one of the four defaults built above.
        const std::vector<std::string>& row = !c.row.empty()         ? c.row
                                              : c.which == Counter8  ? counter8
                                              : c.which == Compare8  ? compare8
                                              : c.which == Counter16 ? counter16
                                                                     : compare16;
        const std::optional<TimerFValue> value = Compute(c, row);
        // An empty expected statement means ComputeTimerFValue must return no value for this case.
        if (c.statement.empty()) {
            EXPECT_FALSE(value);
            continue;
        }
        // ASSERT stops this test here if the value is missing, before the dereferences below.
        ASSERT_TRUE(value);
        EXPECT_EQ(value->statement.text, c.statement);
        EXPECT_EQ(value->statement.comment, c.comment);
        EXPECT_EQ(value->pair, c.pair);
        // Index 3 is the low register name in Row16 and index 2 the single name in Row8; the slot
        // is named after that register.
        EXPECT_EQ(value->slotName, row[c.which == Counter16 || c.which == Compare16 ? 3 : 2]);
    }
}

// Each call here is expected to return no value rather than an INVALID statement.
TEST(TimerFValuesTest, NothingForALongEntryOrARowWithoutTheRegister)
{
    // The same time as a valid 8-bit case, padded with zeros to 20 characters; only its length
    // differs.
    const Case longText = {"", Counter8, "0.051200000000000000", "", ""};
    EXPECT_FALSE(Compute(longText, Row8("TMRF.TCFH")));
    // The compare kind needs a compare register name, but this row names the counter register.
    const Case other = {"", Compare8, "0.0512", "", ""};
    EXPECT_FALSE(Compute(other, Row8("TMRF.TCFH")));
    // The 16-bit counter looks its low register up: a row naming the high one alone has none.
    const Case wide = {"", Counter16, "1", "", ""};
    EXPECT_FALSE(Compute(wide, Row8("TMRF.TCFH")));
}

} // namespace
