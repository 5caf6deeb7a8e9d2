#pragma once

#include <cstdint>
#include <string>

// The register bytes that the port and key-input pages compose from an option's mask: an
// operator character and a number applied to the register's current value.

// What "^" does to a register whose value is 0.
enum class XorAtZero {
    Toggles,   // the number's bits are set
    StaysZero, // the register stays 0 (drive and key-input registers)
};

// "|" ORs the number into the value, "^" exclusive-ORs it, any other operator assigns it.
std::uint32_t ComposeRegisterValue(char op, std::uint32_t value, std::uint32_t number,
                                   XorAtZero atZero);

// The statement "name=0xVV": the value as at least two upper-case hexadecimal digits.
std::string FormatRegisterByte(const std::string& name, std::uint32_t value);

// The value a statement "name=0xVV" holds: its hexadecimal number after "=", 0 without "=".
std::uint32_t RegisterByteValue(const std::string& statement);
