/*
 * Checks how a register's value is combined with a pin's number by an operator character, and how
 * a name and value are written as an assignment with uppercase hex digits.
 */
#include "pages/system/RegisterByte.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RegisterByteTest, OperatorsComposeTheValue)
{
    struct Case {
        char op;
        std::uint32_t value;
        std::uint32_t number;
        // For '^' on a zero value this picks the result: 0x00 ^ 0x01 gives 0x01 with Toggles, 0x00
        // with StaysZero.
        XorAtZero atZero;
        std::uint32_t result;
    };
    const std::vector<Case> cases = {
        {'|', 0x05, 0x02, XorAtZero::Toggles, 0x07},
        {'|', 0x05, 0x04, XorAtZero::StaysZero, 0x05},
        {'^', 0x05, 0x04, XorAtZero::Toggles, 0x01},
        {'^', 0x00, 0x01, XorAtZero::Toggles, 0x01},
        {'^', 0x00, 0x01, XorAtZero::StaysZero, 0x00},
        {'^', 0x01, 0x02, XorAtZero::StaysZero, 0x03},
        {'=', 0x05, 0x40, XorAtZero::Toggles, 0x40},
        {'\0', 0xFF, 0x00, XorAtZero::StaysZero, 0x00},
    };
    // An empty operator assigns like '=': 0xFF with 0x00 gives 0x00.
    for (const Case& c : cases)
        EXPECT_EQ(ComposeRegisterValue(c.op, c.value, c.number, c.atZero), c.result)
            << c.op << " " << c.value << " " << c.number;
}

TEST(RegisterByteTest, StatementsShowAtLeastTwoUpperCaseDigits)
{
    EXPECT_EQ(FormatRegisterByte("P0", 0x05), "P0=0x05");
    EXPECT_EQ(FormatRegisterByte("IO.PUCR1.BYTE", 0xab), "IO.PUCR1.BYTE=0xAB");
    // Values above one byte keep every digit: 0x1F0 prints as "0x1F0".
    EXPECT_EQ(FormatRegisterByte("kien", 0x1F0), "kien=0x1F0");
}

} // namespace
