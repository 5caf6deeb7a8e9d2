#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FileWriteLeftovers;

// The small text, number, file and profile helpers every part of the program uses.
// They keep no state; their behaviour at the edges is relied on by the pages.

// The folder of the program's own file, without a final "/" ("" for the root), so
// that "/IO Files/name" can always be appended.
std::string GetProgramFolder();

// A database number: "H'" or "h'" hexadecimal, "D'" or "d'" decimal (at most 11
// characters after the prefix are read), else base 10 or 2 when asked for exactly
// that, hexadecimal otherwise. Reads as a 32-bit unsigned conversion: leading white
// space and a sign, "0x" in hexadecimal, saturation at 4294967295, a minus giving the
// two's complement, 0 for no digits or no text.
std::uint32_t ParseNumber(const char* text, int base);
inline std::uint32_t ParseNumber(const std::string& text, int base)
{
    return ParseNumber(text.c_str(), base);
}

// Blank, tab, line break, vertical tab, form feed or carriage return: the white space
// the number conversions skip.
bool IsCSpace(char c);

// The value of a digit of the bases up to 36 ("0" to "9", then the letters in either
// case); 99 for any other character.
int DigitValue(char c);

// The standard 32-bit unsigned conversion (base 0 for automatic 0x/0/decimal),
// the same on every machine.
std::uint32_t StrToUl32(const char* text, int base);

// The standard whole-number conversion ("atoi") made defined for every text: leading white
// space, a sign and the decimal digits that follow; 0 without digits; a number outside
// the int range gives the nearest end of it.
int ToInt(const std::string& text);

// The leading decimal number of the text, 0.0 for none or no text.
double ParseDouble(const char* text);
inline double ParseDouble(const std::string& text)
{
    return ParseDouble(text.c_str());
}

// The number with the given count of decimals ("%.*f"), a value lying exactly halfway
// rounded away from zero (0.25 gives "0.3" with one decimal, 2.5 "3" with none), as every
// figure the program shows is.
std::string FormatFixed(double value, int decimals);

// Two 8-bit register values whose product (each plus 1) best approaches
// t * 0.001 / c counts; ties keep the first pair found, larger A first.
void FindPrescalerPair(unsigned& a, unsigned& b, float t, float c);

// Moves the entries named in the order list ("A;B;") to the front, in that order;
// the comments move with their entries.
void SortParameterList(std::span<std::string> names, std::span<std::string> comments,
                       std::string order, int count);

// "Checksum:%d" of the signed sum of the text's bytes.
std::string MakeChecksumLine(const std::string& text);

// The text before the first "=", or the whole text when it has none.
std::string GetKeyPart(const std::string& text);

// The text after the first "=" (all of it when it has none) cut at each ";".
// Slot k holds piece k; an empty piece gives an empty slot.
std::vector<std::string> SplitValueList(const std::string& text);

// The text without its blanks (other white space stays); a zero ends the text.
std::string RemoveBlanks(const std::string& text);

// A value of the program's INI (an empty file path) or of the given INI file, at
// most 511 characters; empty when absent.
std::string ReadProfileValue(const std::string& section, const std::string& key,
                             const std::string& file = {});
bool WriteProfileValue(const std::string& section, const std::string& key, const std::string& value,
                       const std::string& file = {});

// The program's own INI: its folder, "/", its base name and ".ini".
std::string GetProgramIniPath();

// The file exists and opens for reading (a folder gives false).
bool FileExists(const std::string& path);

// A file can be written in the folder of the given file path.
bool IsFolderWritable(const std::string& path);

// What a save or Generate shows when the path is a link another user planted in a
// shared folder, which is not followed.
std::string RefusedLinkMessage(const std::string& path);

// What a Save or Generate shows when the file would be named as the folder's lock
// (kFolderLockName), which is not written.
std::string LockNameMessage(const std::string& path);

// Why a Save or Generate could not write its file, as its message's own line: the system's
// reason for the error number (from errno), empty for none.
std::string WriteErrorText(int error);

// What a Save or Generate asks when another instance holds the folder it writes in.
std::string FolderBusyMessage(const std::string& folder);
// Asks it, with Retry and Cancel: true for Retry (a FolderBusyHandler).
bool AskToRetryInBusyFolder(const std::string& folder);

// What a Save or Generate adds to its message for the hidden files its write left, each
// named: a paragraph for those the next `command` of `what` ("Generate", "the same files")
// removes, one for those no later command can find; empty when none was left.
std::string LeftoversText(const FileWriteLeftovers& leftovers, const std::string& command,
                          const std::string& what);

// The next token of a settings line: the text up to its first blank, ":" or "=";
// the token and that one delimiter are removed from the text.
std::string CutToken(std::string& text);
// The same token read from `position` on, which moves past the token and its delimiter
// (to the text's end when none follows), so that a line is read in one pass.
std::string NextToken(std::string_view text, size_t& position);

// The first entry of a "," list, up to its last path separator.
std::string GetFirstPathFolder(const std::string& list);
