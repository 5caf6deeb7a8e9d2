/*
 * Computes the values of the analog and transfer pages that need no window. These are comments
 * with a conversion time, register statements for D/A, DMA and DTC value boxes (built from a
 * definition row and the typed text), the lists that item masks leave, the plan for parking the
 * "fOCO-F" item, and the tables of controls each mask position rules. The functions hold no state
 * of their own: each returns a result that the calling page applies to its controls. The mask
 * tables are built from the small constexpr helpers below (Pair, List, Check, Uncheck), which fix
 * how a "0" resets each control.
 */
#include "pages/analog/AnalogValues.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PageControls.h"
#include "pages/frame/PageDeclaration.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>

namespace {

// Conversion times below this many microseconds are faster than the converter allows.
constexpr double kShortestConversionUs = 12.4;
// The columns of a D/A value box's definition row.
constexpr int kDacName = 2;
constexpr int kDacComment = 3;
constexpr int kDacMinimum = 5;
constexpr int kDacMaximum = 6;
constexpr int kDacMarkerComment = 7;
// The most items a list fills from its kept items.
constexpr std::size_t kKeptItems = 20;
// A list's filter mask needs this many characters to act.
constexpr std::size_t kShortestFilterMask = 8;

// Pairs an exact register text with the cycles one conversion takes under that setting.
struct CycleCount {
    const char* registerText;
    int cycles;
};
// Only these two texts get a time; the comparison is exact, so a text differing in case or blanks
// gets the plain comment.
constexpr CycleCount kCycleCounts[] = {{"AD.AMR.BIT.CKS=0", 62}, {"AD.AMR.BIT.CKS=1", 31}};

} // namespace

std::string ConversionTimeComment(const std::string& registerText, const std::string& comment,
                                  double mainClockHz)
{
    for (const CycleCount& count : kCycleCounts) {
        if (registerText != count.registerText)
            continue;
        // A clock that IsUsableFactor rejects ends the search and falls through to the plain
        // comment.
        if (!IsUsableFactor(mainClockHz))
            break;
        const double us = CyclesToUs(count.cycles, mainClockHz);
        if (us < kShortestConversionUs)
            return comment +
                   ", Warning: Conversion times faster than minimum conversion times (7.8us) ";
        // The time is shown with one decimal, after the option's comment.
        return comment + ", Conversion Times = " + FormatFixed(us, 1) + "us";
    }
    return comment;
}

std::optional<RegisterStatement> ComputeDacStatement(std::string_view text,
                                                     const DefinitionRow& row)
{
    // An ignored text gives no statement at all, so the page writes nothing for the box.
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const std::string& name = row[kDacName];
    const std::string value = TrimSpace(text);
    const std::uint32_t minimum = ParseNumber(row[kDacMinimum], 10);
    const std::uint32_t maximum = ParseNumber(row[kDacMaximum], 10);
    const std::string& markerComment = row[kDacMarkerComment];
    // Digits only are read as one 64-bit number, so "4294967296" compares as itself against the
    // 32-bit limits and gets INVALID_MAX instead of wrapping to 0.
    if (IsDigitText(value)) {
        const std::uint64_t number = ReadLeadingNumber(value, 10);
        if (number < minimum)
            return MakeStatement(name, kMinMarker, markerComment);
        if (number > maximum)
            return MakeStatement(name, kMaxMarker, markerComment);
        // Only an accepted value uses the comment of column 3; every marker uses column 7.
        return MakeStatement(name, DecimalStatementValue(value), row[kDacComment]);
    }
    // Any other text is no value; its leading number, read as the 32-bit conversion does
    // ("-5" is below zero), says which marker it gets.
    const auto number = std::int64_t(std::int32_t(ParseNumber(value, 10)));
    // With limits 0 to 255, "12x" reads 12, which lies inside the limits, so it gets the NULL
    // marker; it is still not digits only.
    const char* marker = number < std::int64_t(minimum)   ? kMinMarker
                         : number > std::int64_t(maximum) ? kMaxMarker
                                                          : kNullMarker;
    return MakeStatement(name, marker, markerComment);
}

RegisterStatements ComputeDmaCount(std::string_view text, const DefinitionRow& row)
{
    // Both searches stop at this column; cells past it are never read.
    constexpr int kLastColumn = 129;
    if (IsValueTextIgnored(text))
        return {};
    const int count = FindNameCell(row, {"tcr0", "tcr1"}, kLastColumn);
    if (count < 0)
        return {};
    // The loop stops at the first cell whose key part matches either name, case ignored.
    int companion = -1;
    for (int column = 0; column <= kLastColumn && companion < 0; ++column)
        if (const std::string key = GetKeyPart(row[column]);
            EqualsNoCase(key, "dmae_dm0con") || EqualsNoCase(key, "dmae_dm1con"))
            companion = column;
    // The limits sit 7 and 8 cells after the count register's cell and bound the register value,
    // that is the count minus one.
    const std::uint64_t minimum = ParseNumber(row[count + 7], 10);
    const std::uint64_t maximum = ParseNumber(row[count + 8], 10);
    // The register holds the count minus one: a count of 0 lies below every limit.
    const std::string digits = TrimSpace(text);
    const std::uint64_t number = ReadLeadingNumber(digits, 10);
    // The number == 0 test comes first because number - 1 would wrap in unsigned arithmetic. With
    // limits 0 to 255: "1" stores 0, "256" stores 255, "257" gives INVALID_MAX and "0" gives
    // INVALID_MIN.
    const char* marker = !IsDigitText(digits)                  ? kNullMarker
                         : number == 0 || number - 1 < minimum ? kMinMarker
                         : number - 1 > maximum                ? kMaxMarker
                                                               : nullptr;
    RegisterStatements out;
    // A marker takes the comment of column 10; an accepted count writes the register value with
    // the comment of column 5.
    if (marker)
        out.push_back(MakeStatement(row[count], marker, row[10]));
    else
        out.push_back(MakeStatement(row[count], std::to_string(number - 1), row[5]));
    // Only the presence of a companion cell matters here; the line's texts come from fixed
    // columns, 2 and 4 after a marker, otherwise 3 and 6.
    if (companion >= 0)
        out.push_back({row[marker ? 2 : 3], row[marker ? 4 : 6]});
    return out;
}

std::optional<RegisterStatement> ComputeDmaHexBox(int box, std::string_view text,
                                                  const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    // Box 0 reads name 5, comment 7 and limits 10 and 11; box 1 reads name 6, comment 8 and limits
    // 12 and 13. Both share the marker comment of column 14.
    return HexValueStatement(row[5 + box], text, ParseNumber(row[10 + 2 * box], 10),
                             ParseNumber(row[11 + 2 * box], 10), row[7 + box], row[14]);
}

DtcRegisterLayout DtcRegisterLayoutOf(int position)
{
    // The number of bits each enable register position has; an index into this table is also the
    // position.
    constexpr int kBits[] = {5, 8, 6, 8, 2, 1, 3};
    if (position < 0 || position >= static_cast<int>(std::size(kBits)))
        return {};
    const int bits = kBits[position];
    // For position 1 (8 bits) this gives firstText 9, commentDistance 16 and showMask 41. For
    // position 5 (1 bit) it gives 1, 2, 2 and 6.
    return {bits, bits + 1, 2 * bits, 1 + 5 * bits};
}

std::optional<RegisterStatement> ComputeDtcValue(std::string_view vector, std::string_view text,
                                                 const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    // The vector's text and column 2 are joined with no separator; the limits are read as decimal.
    return HexValueStatement(std::string(vector) + row[2], text, ParseNumber(row[5], 10),
                             ParseNumber(row[6], 10), row[3], row[7]);
}

std::optional<std::vector<std::string>> MaskRefill(std::span<const std::string> items,
                                                   const std::string& mask,
                                                   const std::string& remembered)
{
    // An empty mask, or the mask already shown, leaves the list's items and the user's selection
    // untouched.
    if (mask.empty() || mask == remembered)
        return std::nullopt;
    return MaskedItems(items, mask, kKeptItems);
}

std::optional<FilteredItems> FilterKeptItems(std::span<const std::string> items,
                                             const std::string& mask, int selected)
{
    if (mask.size() < kShortestFilterMask)
        return std::nullopt;
    // Positions past the kept items stand for empty texts.
    std::vector<std::string> padded(items.begin(), items.end());
    // Padding to 20 lets a "1" past the given items still name a position, as an empty text. Keep
    // then holds that empty text, so result positions follow the mask.
    padded.resize(std::max(padded.size(), kKeptItems));
    FilteredItems filtered;
    filtered.items = MaskedItems(padded, mask, kKeptItems, EmptyItems::Keep);
    const int count = static_cast<int>(filtered.items.size());
    // The selection stays only from 1 up to the last filtered index. With 3 filtered items,
    // selected 2 stays 2, while selected 3, 0 or -1 becomes 0.
    filtered.selection = selected >= 1 && selected < count ? selected : 0;
    return filtered;
}

ParkingMove PlanFocoParking(std::span<const std::string> items, int selection,
                            const ParkedItem& parked)
{
    int found = -1;
    // Only the first item whose text begins with "fOCO-F", case ignored, is found.
    for (std::size_t i = 0; i < items.size() && found < 0; ++i)
        if (StartsWithNoCase(items[i], "fOCO-F"))
            found = static_cast<int>(i);
    if (selection > 0 && found >= 0)
        return {ParkingMove::TakeOut, found};
    // An index equal to the item count is allowed, which appends at the end. With 4 items, a
    // parked index 4 puts the item back, while index 5 does nothing.
    if (selection == 0 && found < 0 && !parked.text.empty() && parked.index >= 0 &&
        parked.index <= static_cast<int>(items.size()))
        return {ParkingMove::PutBack, parked.index};
    // A negative selection, or a case matching neither branch, gives None.
    return {};
}

namespace {

using enum MaskZero;

// A radio of a shared pair, reset through the pair.
constexpr MaskDependent Pair(int first, int second = 0)
{
    // The second radio defaults to 0 when only one id is given.
    return {.id = first, .zero = ResetPair, .alike = {second}};
}
// A list or value box, reset to its first item.
constexpr MaskDependent List(int id)
{
    return {.id = id, .zero = FirstItem};
}
// A group's radios one by one: the first checked, the second unchecked.
constexpr MaskDependent Check(int id)
{
    return {.id = id, .zero = CheckOnly};
}
constexpr MaskDependent Uncheck(int id)
{
    return {.id = id, .zero = UncheckOnly};
}

// The check-box blocks of the fourth converter, unchecked by a "0".
constexpr std::array<int, 7> kFirstBlockAlike = {1198, 1323, 1324};
// Both block arrays hold 7 ids; the first block's unused slots stay 0.
constexpr std::array<int, 7> kSecondBlockAlike = {1201, 1327, 1328, 1329, 1330, 1520, 1055};

// The comparators' enable masks: the groups from group 2 on radio by radio, then the two
// lists and the check-box block.
template <std::size_t N> constexpr std::array<MaskDependent, N> ComparatorMask()
{
    // The last three positions are always the two lists and the check-box block; all earlier
    // positions are radios.
    std::array<MaskDependent, N> mask{};
    const std::size_t radios = N - 3;
    for (std::size_t i = 0; i < radios; ++i) {
        // Positions 2i and 2i + 1 share pair 2 + i: the even one checks the pair's first radio,
        // the odd one unchecks its second. With N = 15, the 12 radio positions cover pairs 2 to 7.
        const RadioboxIds& pair = kRadioboxIds[2 + i / 2];
        mask[i] = i % 2 == 0 ? Check(pair.first) : Uncheck(pair.second);
    }
    mask[radios] = List(1080);
    mask[radios + 1] = List(1086);
    // The block's first box is unchecked by a "0" together with its partner 1198.
    mask[radios + 2] = {.id = 1041, .zero = UncheckOnly, .alike = {1198}};
    return mask;
}

} // namespace

// Either radio here enables on any character but "0".
const std::array<MaskDependent, 2> kAdcRadiobox4Mask = {{
    {.id = 1076, .zero = ResetPair, .anyEnables = true},
    {.id = 1077, .zero = ResetPair, .anyEnables = true},
}};
const std::array<MaskDependent, 6> kAdc2Combobox3OptionMask = {{
    {.id = 1068, .zero = CheckSecond},
    {.id = 1070, .zero = CheckSecond},
    List(1086),
    List(1321),
    List(1231),
    List(1435),
}};
const std::array<MaskDependent, 2> kAdc2Radiobox2Mask = {Pair(1062), Pair(1064)};
// Each two-radio Pair is followed by a default entry, so each pair takes two mask positions.
const std::array<MaskDependent, 22> kAdc4EnableMask = {{
    Pair(1062, 1064),
    {},
    Check(1068),
    Uncheck(1070),
    Pair(1076, 1077),
    {},
    Pair(1081, 1083),
    {},
    Pair(1095, 1096),
    {},
    Pair(1098, 1101),
    {},
    Pair(1105, 1107),
    {},
    List(1080),
    List(1086),
    List(1208),
    List(1319),
    List(1321),
    List(1231),
    {.id = 1041, .zero = UncheckOnly, .anyEnables = true, .alike = kFirstBlockAlike},
    {.id = 1200, .zero = UncheckOnly, .anyEnables = true, .alike = kSecondBlockAlike},
}};
// A "0" on the 1083 position also reaches 1077, listed as alike.
const std::array<MaskDependent, 4> kAdc4List1ItemMask = {{
    {.id = 1081, .zero = CheckSecond},
    {.id = 1083, .zero = CheckSecond, .alike = {1077}},
    List(1208),
    List(1321),
}};
const std::array<MaskDependent, 2> kAdc4List6ItemMask = {{
    {.id = 1041, .zero = UncheckOnly, .alike = kFirstBlockAlike},
    {.id = 1200, .zero = UncheckOnly, .alike = kSecondBlockAlike},
}};
// The template size sets how many radio positions are built: 12 here, 26 for the voltage-detection
// variant.
const std::array<MaskDependent, 15> kComparatorEnableMask = ComparatorMask<15>();
const std::array<MaskDependent, 29> kComparatorVdcEnableMask = ComparatorMask<29>();
const std::array<MaskDependent, 1> kComparatorVdcCombo1Mask = {List(1080)};
const std::array<MaskDependent, 1> kComparatorVdcCombo2Mask = {List(1086)};
const std::array<MaskDependent, 4> kComparatorBEnableMask = {Check(1062), Uncheck(1064),
                                                             Check(1068), Uncheck(1070)};
const std::array<MaskDependent, 6> kDacEnableMask = {Pair(1062), Pair(1064), Pair(1068),
                                                     Pair(1070), List(1222), List(1305)};
const std::array<MaskDependent, 1> kDacBox1Mask = {List(1222)};
const std::array<MaskDependent, 1> kDacBox2Mask = {List(1305)};
const std::array<MaskDependent, 4> kAecRadiobox2Mask = {Pair(1068), Pair(1070), Pair(1076),
                                                        Pair(1077)};
