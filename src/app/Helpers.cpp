/*
 * Parses numbers as the database writes them, formats figures, splits and reorders "key=a;b;"
 * settings text, and builds the paths and messages for the program's INI and file writes.
 * DigitValue and IsCSpace feed StrToUl32, which ParseNumber calls once it has read any "H'" or
 * "D'" prefix. ToInt and ParseDouble parse on their own. NextToken, GetKeyPart and SplitValueList
 * read settings lines piece by piece.
 */
#include "app/Helpers.h"

#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "platform/UiHost.h"
#include "platform/WinApp.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace {

bool StartsWithPrefix(const char* text, char letter)
{
    // Takes an uppercase letter and also accepts its lowercase. text[1] is read only after text[0]
    // matched, so a one-character text is never read past its terminator.
    return (text[0] == letter || text[0] == letter - 'A' + 'a') && text[1] == '\'';
}

locale_t CLocale()
{
    // Made once and kept for the process, so ParseDouble reads "." as the decimal point whatever
    // locale the process has set.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // 99 is above every base, so a digit loop testing "< base" stops at any other character, the
    // terminating zero included.
    return 99;
}

std::string GetProgramFolder()
{
    return ParentFolder(GetModuleFileName());
}

std::uint32_t StrToUl32(const char* text, int base)
{
    if (!text)
        return 0;
    const char* p = text;
    while (IsCSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // "0x" counts as a prefix only when a hexadecimal digit follows it. With base 0, "0xZ" reads
    // as octal "0" and stops at the "x".
    const bool hexPrefix = p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16;
    if (base == 0)
        base = hexPrefix ? 16 : (p[0] == '0' ? 8 : 10);
    if (base == 16 && hexPrefix)
        p += 2;
    // Checked after the prefix, so by now base 0 has become 8, 10 or 16. Any other base outside 2
    // to 36 gives 0.
    if (base < 2 || base > 36)
        return 0;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; DigitValue(*p) < base; ++p) {
        value = value * unsigned(base) + unsigned(DigitValue(*p));
        // value is at most 4294967295 before each step, so the 64-bit product cannot overflow.
        if (value > 0xFFFFFFFFull) {
            overflow = true;
            value = 0xFFFFFFFFull;
        }
    }
    // Saturation ignores the sign: "-99999999999" gives 4294967295, and "-1" also gives
    // 4294967295, through the two's complement.
    if (overflow)
        return 0xFFFFFFFFu;
    const auto result = std::uint32_t(value);
    return negative ? std::uint32_t(0u - result) : result;
}

std::uint32_t ParseNumber(const char* text, int base)
{
    if (!text)
        return 0;
    const bool hex = StartsWithPrefix(text, 'H');
    if (hex || StartsWithPrefix(text, 'D')) {
        // The digits after a prefix were read through a 12-character field.
        const std::string digits = std::string(text + 2).substr(0, 11);
        return StrToUl32(digits.c_str(), hex ? 16 : 10);
    }
    return StrToUl32(text, (base == 10 || base == 2) ? base : 16);
}

int ToInt(const std::string& text)
{
    const char* p = text.c_str();
    while (IsCSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // One past the int range is enough to know where to clamp.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t value = 0;
    for (; DigitValue(*p) < 10; ++p)
        value = std::min(value * 10 + DigitValue(*p), kLimit);
    if (negative)
        value = -value;
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

double ParseDouble(const char* text)
{
    if (!text)
        return 0.0;
    return strtod_l(text, nullptr, CLocale());
}

std::string FormatFixed(double value, int decimals)
{
    if (decimals <= 0) {
        decimals = 0;
        value = std::round(value);
    } else if (std::isfinite(value)) {
        // Only a value whose binary form lies exactly halfway is a tie; it goes away from
        // zero as the whole-number case does, not to the even digit.
        const double scale = std::pow(10.0, decimals);
        const double scaled = value * scale;
        // fma gives the rounding error of value * scale, and zero means scaled is the exact
        // product, so a fraction of 0.5 is a real tie. For 0.25 with one decimal, scaled is
        // exactly 2.5, rounds to 3 and gives 0.3. 0.15 is stored just below 0.15, so its product
        // is inexact and it prints "0.1".
        if (std::fma(value, scale, -scaled) == 0.0 && std::fabs(scaled - std::trunc(scaled)) == 0.5)
            value = std::round(scaled) / scale;
    }
    // The length is measured first, then the text is written into a buffer with room for the
    // terminator, which the resize drops. A negative length gives an empty text.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(size_t(std::max(length, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(size_t(std::max(length, 0)));
    return text;
}

void FindPrescalerPair(unsigned& a, unsigned& b, float t, float c)
{
    // Example: t 1000 and c 1 give a target of about 1, which only the pair 1 and 1 reaches, so
    // both results are 0.
    const double target = double(t) * double(0.001f) / double(c);
    // Because best starts at 256, a pair must come closer than 256 to be taken. When none does,
    // the results are 255 and 0.
    float best = 256.0f;
    unsigned bestA = 256, bestB = 1;
    for (unsigned first = 256; first >= 1; --first) {
        for (unsigned second = 1; second <= 256; ++second) {
            const double distance = std::fabs(target - double(first * second));
            if (distance < double(best)) {
                best = float(distance);
                bestA = first;
                bestB = second;
            }
        }
    }
    a = bestA - 1;
    b = bestB - 1;
}

void SortParameterList(std::span<std::string> names, std::span<std::string> comments,
                       std::string order, int count)
{
    if (order.empty() || count <= 0)
        return;
    const size_t n = std::min({size_t(count), names.size(), comments.size()});
    if (n == 0)
        return;
    size_t pos = 0;
    // pos is the next front slot. Each pass takes one "key;" off the order and swaps the first
    // entry whose key part matches it, ignoring case, into slot pos, then advances pos. A key with
    // no entry leaves pos where it is. Example: "B=1", "A=2", "C=3" with order "A;B;" become
    // "A=2", "B=1", "C=3".
    for (;;) {
        const std::string rememberedName = names[pos];
        const std::string rememberedComment = comments[pos];
        const size_t semicolon = order.find(';');
        if (semicolon == std::string::npos)
            return;
        const std::string key = order.substr(0, semicolon);
        order.erase(0, semicolon + 1);
        for (size_t i = 0; i < n; ++i) {
            if (EqualsNoCase(GetKeyPart(names[i]), key)) {
                names[pos] = names[i];
                names[i] = rememberedName;
                comments[pos] = comments[i];
                comments[i] = rememberedComment;
                ++pos;
                break;
            }
        }
        if (pos + 1 >= n || order.empty())
            return;
    }
}

std::string MakeChecksumLine(const std::string& text)
{
    std::uint32_t sum = 0; // 32-bit signed sum, kept unsigned so that it wraps defined
    for (const char c : text)
        sum += std::uint32_t(std::int32_t(static_cast<signed char>(c)));
    return "Checksum:" + std::to_string(std::int32_t(sum));
}

std::string GetKeyPart(const std::string& text)
{
    const size_t equals = text.find('=');
    return equals == std::string::npos ? text : text.substr(0, equals);
}

std::vector<std::string> SplitValueList(const std::string& text)
{
    const size_t equals = text.find('=');
    std::string value = equals == std::string::npos ? text : text.substr(equals + 1);
    if (const size_t zero = value.find('\0'); zero != std::string::npos)
        value.resize(zero);
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t semicolon = value.find(';', start);
        pieces.push_back(value.substr(start, semicolon - start));
        if (semicolon == std::string::npos)
            break;
        start = semicolon + 1;
    }
    // A final ";" ends the last piece; it opens no empty one of its own.
    if (pieces.size() > 1 && pieces.back().empty())
        pieces.pop_back();
    // The result always has at least one piece: "" and ";" each give one empty piece, and "a;;b"
    // gives "a", "" and "b".
    return pieces;
}

std::string RemoveBlanks(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        if (c == '\0')
            break;
        if (c != ' ')
            result.push_back(c);
    }
    return result;
}

std::string GetProgramIniPath()
{
    const std::string program = GetModuleFileName();
    // With no "/" in the path, rfind gives npos and adding 1 gives 0, so the whole name is kept. A
    // dot at position 0 keeps a name like ".tool" whole.
    std::string name = program.substr(program.rfind('/') + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return GetProgramFolder() + "/" + name + ".ini";
}

std::string ReadProfileValue(const std::string& section, const std::string& key,
                             const std::string& file)
{
    // An empty file path means the program's INI. WriteProfileValue makes the same choice, so both
    // reach the same file.
    return GetPrivateProfileString(section, key, "", 512,
                                   file.empty() ? GetProgramIniPath() : file);
}

bool WriteProfileValue(const std::string& section, const std::string& key, const std::string& value,
                       const std::string& file)
{
    return WritePrivateProfileString(section, key, value,
                                     file.empty() ? GetProgramIniPath() : file);
}

bool FileExists(const std::string& path)
{
    return CanOpenForReading(path);
}

bool IsFolderWritable(const std::string& path)
{
    return CanCreateFileIn(ParentFolder(path));
}

std::string RefusedLinkMessage(const std::string& path)
{
    return "Unable to write \"" + path +
           "\":\nit is a link that another user placed in a shared folder; nothing was written.";
}

std::string LockNameMessage(const std::string& path)
{
    return "Unable to write \"" + path + "\":\nthe name \"" + kFolderLockName +
           "\" is kept for the file that locks the folder while Varnetto writes there; nothing "
           "was written.";
}

std::string WriteErrorText(int error)
{
    if (error == 0)
        return {};
    std::string text = "\n";
    // The line break in front puts the system's reason on its own line under the message.
    text += std::strerror(error);
    return text + '.';
}

std::string FolderBusyMessage(const std::string& folder)
{
    return "Another Varnetto is writing in the folder \"" + folder +
           "\".\nRetry to try again, or Cancel to leave every file as it is.";
}

bool AskToRetryInBusyFolder(const std::string& folder)
{
    return AfxMessageBox(FolderBusyMessage(folder), MB_RETRYCANCEL | MB_ICONWARNING) == IDRETRY;
}

std::string LeftoversText(const FileWriteLeftovers& leftovers, const std::string& command,
                          const std::string& what)
{
    std::string findable, lost;
    for (const std::string& path : leftovers.notRemoved) {
        // A path counts as lost only when it is in both lists. A path that is only in notFindable
        // adds nothing.
        const bool isLost = std::find(leftovers.notFindable.begin(), leftovers.notFindable.end(),
                                      path) != leftovers.notFindable.end();
        (isLost ? lost : findable) += "\n\"" + path + "\"";
    }
    std::string text;
    if (!findable.empty())
        text += "\n\nThese temporary files could not be removed; the next " + command + " of " +
                what + " removes them:" + findable;
    if (!lost.empty())
        text += "\n\nThese temporary files could not be removed, and no later " + command +
                " can find them, as their folder cannot be listed:" + lost;
    return text;
}

std::string CutToken(std::string& text)
{
    size_t position = 0;
    std::string token = NextToken(text, position);
    // position is already past the delimiter, so exactly one delimiter is removed with the token.
    // "Key=Value" leaves "Value", and "a  b" gives "a", then an empty token, then "b".
    text.erase(0, position);
    return token;
}

std::string NextToken(std::string_view text, size_t& position)
{
    // A position at or past the end is pulled back to the end, so repeated calls past the last
    // token keep returning empty tokens.
    if (position >= text.size()) {
        position = text.size();
        return {};
    }
    const size_t delimiter = text.find_first_of(" :=", position);
    const size_t end = delimiter == std::string_view::npos ? text.size() : delimiter;
    std::string token(text.substr(position, end - position));
    position = delimiter == std::string_view::npos ? text.size() : delimiter + 1;
    return token;
}

std::string GetFirstPathFolder(const std::string& list)
{
    const std::string first = list.substr(0, list.find(','));
    // Either separator counts: "dir/a.txt,b" gives "dir", and a first entry without a separator
    // gives an empty text.
    const size_t separator = first.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : first.substr(0, separator);
}
