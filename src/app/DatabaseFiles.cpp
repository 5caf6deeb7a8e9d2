#include "app/DatabaseFiles.h"

#include "app/DatabaseFileText.h"
#include "platform/Files.h"
#include "platform/StdioFile.h"
#include "platform/UiHost.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define SUM_LOOP_VERSIONS __attribute__((target_clones("avx2", "default")))
#else
#define SUM_LOOP_VERSIONS
#endif

// The file must be there, or the process ends: the database is unusable.
void RequireFile(const std::string& path)
{
    if (!PathExists(path)) {
        AfxMessageBox(MissingFileMessage(path));
        AfxExitProcess(1);
    }
}

std::string OpenErrorMessage(const std::string& path)
{
    return "Error opening file: \"" + path + "\"";
}

// The group file read last: the loader indexes it, and the generator reads the current
// group's code sections from it, without reading the file again.
struct GroupFile {
    std::string path;
    std::optional<FileIdentity> identity;
    CDatabaseFileText text;
};

GroupFile& LastGroupFile()
{
    static GroupFile file;
    return file;
}

// The bytes as signed values, modulo 65,536. Taken two bytes at a time so that the loop
// needs no widening: with each byte's top bit flipped (b + 128 for a signed byte b), a
// word w holds lo + 256 * hi, and lo + hi is w - 255 * (w >> 8); the 128s come off at the
// end. The compiler turns the loop into vector code, also for wider vectors where the
// processor running it has them.
SUM_LOOP_VERSIONS std::uint16_t SignedSum(std::string_view bytes)
{
    const size_t words = bytes.size() / 2;
    std::uint16_t all = 0;
    std::uint16_t high = 0;
    for (size_t i = 0; i < words; ++i) {
        std::uint16_t word;
        std::memcpy(&word, bytes.data() + 2 * i, 2);
        word ^= 0x8080;
        all = std::uint16_t(all + word);
        high = std::uint16_t(high + (word >> 8));
    }
    std::uint16_t sum = std::uint16_t(all - 255u * high - 256u * words);
    if (bytes.size() % 2)
        sum = std::uint16_t(sum + std::uint16_t(static_cast<signed char>(bytes.back())));
    return sum;
}

// Whether the bytes hold a zero, a carriage return or a Ctrl-Z. One pass without an early
// exit, which the compiler turns into vector code: a byte equal to one of them makes one
// of the three minimums 0.
SUM_LOOP_VERSIONS bool HoldsTextModeByte(std::string_view bytes)
{
    unsigned char least = 0xFF;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        least = std::min({least, b, static_cast<unsigned char>(b ^ '\r'),
                          static_cast<unsigned char>(b ^ '\x1A')});
    }
    return least == 0;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define WIDE_PLAIN_SUM 1

// The search and the sum in one pass, 64 bytes a step: the top bit of each byte
// flipped (b + 128 for a signed byte b) and the bytes added up in 64-bit lanes; the
// 128s come off with the caller's total. False when a byte is a zero, a carriage
// return or a Ctrl-Z.
__attribute__((target("avx512bw"))) bool PlainSumWide(std::string_view bytes,
                                                      std::uint64_t& flipped)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i ctrlZ = _mm512_set1_epi8('\x1A');
    const __m512i topBit = _mm512_set1_epi8(char(0x80));
    __m512i sums = zero;
    __mmask64 found = 0;
    const size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64) {
        const __m512i v = _mm512_loadu_si512(bytes.data() + at);
        found |= _mm512_cmpeq_epi8_mask(v, zero) | _mm512_cmpeq_epi8_mask(v, cr) |
                 _mm512_cmpeq_epi8_mask(v, ctrlZ);
        sums = _mm512_add_epi64(sums, _mm512_sad_epu8(_mm512_xor_si512(v, topBit), zero));
    }
    if (found)
        return false;
    alignas(64) std::uint64_t lanes[8];
    _mm512_store_si512(lanes, sums);
    for (const std::uint64_t lane : lanes)
        flipped += lane;
    for (size_t at = whole; at < bytes.size(); ++at) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (b == 0 || b == '\r' || b == 0x1A)
            return false;
        flipped += b ^ 0x80u;
    }
    return true;
}

bool HasWidePlainSum()
{
    static const bool wide = __builtin_cpu_supports("avx512bw");
    return wide;
}
#endif

// The sum of bytes that hold no zero, Ctrl-Z or carriage return, whose text-mode
// reading is therefore the bytes themselves; nothing when they hold one. Chunks that
// stay in the first-level cache make the search and the sum one pass over memory.
std::optional<std::uint16_t> PlainTextChecksum(std::string_view bytes)
{
    constexpr size_t kChunk = 16384;
#ifdef WIDE_PLAIN_SUM
    if (HasWidePlainSum()) {
        std::uint64_t flipped = 0;
        for (size_t at = 0; at < bytes.size(); at += kChunk)
            if (!PlainSumWide(bytes.substr(at, kChunk), flipped))
                return std::nullopt;
        return std::uint16_t(flipped - 128u * bytes.size());
    }
#endif
    std::uint16_t sum = 0;
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::string_view chunk = bytes.substr(at, kChunk);
        if (HoldsTextModeByte(chunk))
            return std::nullopt;
        sum = std::uint16_t(sum + SignedSum(chunk));
    }
    return sum;
}

} // namespace

std::string MissingFileMessage(const std::string& path)
{
    return "Missing Files to read: \"" + path + "\"..\n\nApplication will now exit!";
}

std::uint16_t TextChecksum(std::string_view text)
{
    if (!std::memchr(text.data(), '\0', text.size()))
        return SignedSum(text);
    // A zero byte ends the counting of its piece; a piece ends after a line feed or at
    // the reader's buffer size.
    std::uint16_t sum = 0;
    size_t pieceLength = 0;
    bool counting = true;
    for (const char c : text) {
        counting = counting && c != '\0';
        if (counting)
            sum = std::uint16_t(sum + std::uint16_t(static_cast<signed char>(c)));
        if (c == '\n' || ++pieceLength == CDatabaseFileText::kPieceLength) {
            pieceLength = 0;
            counting = true;
        }
    }
    return sum;
}

void ExitOnUnreadFile(const std::string& path)
{
    // Asked only when the reading failed: a file that reads is there.
    RequireFile(path);
    // A sum of an unread file would pass for a real one: stop here.
    AfxMessageBox(OpenErrorMessage(path));
    AfxExitProcess(1);
}

std::uint16_t ChecksumInPlace(std::string& text)
{
    if (const auto sum = PlainTextChecksum(text))
        return *sum;
    TranslateTextModeInPlace(text);
    return TextChecksum(text);
}

std::uint16_t ReadChecksummedText(const std::string& path, std::string& text)
{
    if (!ReadFileBytes(path, text))
        ExitOnUnreadFile(path);
    return ChecksumInPlace(text);
}

std::uint16_t ComputeFileChecksum(const std::string& path)
{
    std::string text;
    return ReadChecksummedText(path, text);
}

namespace {

// The file as the current group's: the text kept from its last reading while the file
// has not changed since (identity taken now), else read afresh.
FileReadResult CurrentGroupFile(const std::string& path,
                                const std::optional<FileIdentity>& identity)
{
    GroupFile& last = LastGroupFile();
    if (identity && !last.path.empty() && last.path == path && last.identity == identity)
        return FileReadResult::Read;
    last = GroupFile();
    std::string text;
    FileIdentity read;
    const FileReadResult result = ReadFile(path, text, &read);
    if (result != FileReadResult::Read)
        return result;
    TranslateTextModeInPlace(text);
    KeepGroupFile(path, read, std::move(text));
    return result;
}

} // namespace

void KeepGroupFile(const std::string& path, const FileIdentity& identity, std::string text)
{
    GroupFile& last = LastGroupFile();
    last.text = CDatabaseFileText(std::move(text));
    last.path = path;
    last.identity = identity;
}

const CDatabaseFileText* LoadGroupFile(const std::string& path, bool& opened)
{
    const FileReadResult result = CurrentGroupFile(path, IdentityOf(path));
    opened = result != FileReadResult::NotOpened;
    return result == FileReadResult::Read ? &LastGroupFile().text : nullptr;
}

int ReadSectionText(const std::string& section, std::string& text, const std::string& path)
{
    // One look at the file tells whether it is there and whether it changed.
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity)
        RequireFile(path);
    if (CurrentGroupFile(path, identity) != FileReadResult::Read) {
        AfxMessageBox(OpenErrorMessage(path));
        return 1;
    }
    LastGroupFile().text.AppendSection(section, text);
    return 0;
}
