/*
 * Builds, ORs or toggles a register byte from an option's mask, and converts between the value and
 * its "name=0xVV" statement text.
 */
#include "pages/system/RegisterByte.h"

#include "app/Helpers.h"

#include <cstdio>

std::uint32_t ComposeRegisterValue(char op, std::uint32_t value, std::uint32_t number,
                                   XorAtZero atZero)
{
    switch (op) {
    case '|':
        return value | number;
    case '^':
        // With StaysZero a cleared register ignores "^": value 0 and number 0x04 give 0, while
        // Toggles gives 0x04.
        return value == 0 && atZero == XorAtZero::StaysZero ? 0 : value ^ number;
    default:
        return number;
    }
}

std::string FormatRegisterByte(const std::string& name, std::uint32_t value)
{
    char number[16];
    std::snprintf(number, sizeof number, "0x%02X", static_cast<unsigned>(value));
    return name + "=" + number;
}

std::uint32_t RegisterByteValue(const std::string& statement)
{
    const std::size_t equals = statement.find('=');
    return equals == std::string::npos ? 0 : ParseNumber(statement.substr(equals + 1), 16);
}
