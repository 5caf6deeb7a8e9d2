#include "pages/analog/AnalogValues.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PageControls.h"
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

struct CycleCount {
    const char* registerText;
    int cycles;
};
constexpr CycleCount kCycleCounts[] = {{"AD.AMR.BIT.CKS=0", 62}, {"AD.AMR.BIT.CKS=1", 31}};

} // namespace

std::string ConversionTimeComment(const std::string& registerText, const std::string& comment,
                                  double mainClockHz)
{
    for (const CycleCount& count : kCycleCounts) {
        if (registerText != count.registerText)
            continue;
        if (!IsUsableFactor(mainClockHz))
            break;
        const double us = CyclesToUs(count.cycles, mainClockHz);
        if (us < kShortestConversionUs)
            return comment +
                   ", Warning: Conversion times faster than minimum conversion times (7.8us) ";
        return comment + ", Conversion Times = " + FormatFixed(us, 1) + "us";
    }
    return comment;
}

std::optional<RegisterStatement> ComputeDacStatement(std::string_view text,
                                                     const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const std::string& name = row[kDacName];
    const std::string value = TrimSpace(text);
    const std::uint32_t minimum = ParseNumber(row[kDacMinimum], 10);
    const std::uint32_t maximum = ParseNumber(row[kDacMaximum], 10);
    const std::string& markerComment = row[kDacMarkerComment];
    if (IsDigitText(value)) {
        const std::uint64_t number = ReadLeadingNumber(value, 10);
        if (number < minimum)
            return MakeStatement(name, kMinMarker, markerComment);
        if (number > maximum)
            return MakeStatement(name, kMaxMarker, markerComment);
        return MakeStatement(name, value, row[kDacComment]);
    }
    // Any other text is no value; its leading number, read as the 32-bit conversion does
    // ("-5" is below zero), says which marker it gets.
    const auto number = std::int64_t(std::int32_t(ParseNumber(value, 10)));
    const char* marker = number < std::int64_t(minimum)   ? kMinMarker
                         : number > std::int64_t(maximum) ? kMaxMarker
                                                          : kNullMarker;
    return MakeStatement(name, marker, markerComment);
}

RegisterStatements ComputeDmaCount(std::string_view text, const DefinitionRow& row)
{
    constexpr int kLastColumn = 129;
    if (IsValueTextIgnored(text))
        return {};
    const int count = FindNameCell(row, {"tcr0", "tcr1"}, kLastColumn);
    if (count < 0)
        return {};
    int companion = -1;
    for (int column = 0; column <= kLastColumn && companion < 0; ++column)
        if (const std::string key = GetKeyPart(row[column]);
            EqualsNoCase(key, "dmae_dm0con") || EqualsNoCase(key, "dmae_dm1con"))
            companion = column;
    const std::uint64_t minimum = ParseNumber(row[count + 7], 10);
    const std::uint64_t maximum = ParseNumber(row[count + 8], 10);
    // The register holds the count minus one: a count of 0 lies below every limit.
    const std::string digits = TrimSpace(text);
    const std::uint64_t number = ReadLeadingNumber(digits, 10);
    const char* marker = !IsDigitText(digits)                  ? kNullMarker
                         : number == 0 || number - 1 < minimum ? kMinMarker
                         : number - 1 > maximum                ? kMaxMarker
                                                               : nullptr;
    RegisterStatements out;
    if (marker)
        out.push_back(MakeStatement(row[count], marker, row[10]));
    else
        out.push_back(MakeStatement(row[count], std::to_string(number - 1), row[5]));
    if (companion >= 0)
        out.push_back({row[marker ? 2 : 3], row[marker ? 4 : 6]});
    return out;
}

std::optional<RegisterStatement> ComputeDmaHexBox(int box, std::string_view text,
                                                  const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    return HexValueStatement(row[5 + box], text, ParseNumber(row[10 + 2 * box], 10),
                             ParseNumber(row[11 + 2 * box], 10), row[7 + box], row[14]);
}

std::optional<std::vector<std::string>> MaskRefill(std::span<const std::string> items,
                                                   const std::string& mask,
                                                   const std::string& remembered)
{
    if (mask.empty() || mask == remembered)
        return std::nullopt;
    std::vector<std::string> admitted;
    for (std::size_t i = 0; i < kKeptItems && i < items.size(); ++i)
        if (CharAt(mask, i) == '1' && !items[i].empty())
            admitted.push_back(items[i]);
    return admitted;
}

std::optional<FilteredItems> FilterKeptItems(std::span<const std::string> items,
                                             const std::string& mask, int selected)
{
    if (mask.size() < kShortestFilterMask)
        return std::nullopt;
    FilteredItems filtered;
    for (std::size_t k = 0; k < kKeptItems && k < mask.size(); ++k)
        if (mask[k] == '1')
            filtered.items.push_back(k < items.size() ? items[k] : std::string());
    const int count = static_cast<int>(filtered.items.size());
    filtered.selection = selected >= 1 && selected < count ? selected : 0;
    return filtered;
}

ParkingMove PlanFocoParking(std::span<const std::string> items, int selection,
                            const ParkedItem& parked)
{
    int found = -1;
    for (std::size_t i = 0; i < items.size() && found < 0; ++i)
        if (StartsWithNoCase(items[i], "fOCO-F"))
            found = static_cast<int>(i);
    if (selection > 0 && found >= 0)
        return {ParkingMove::TakeOut, found};
    if (selection == 0 && found < 0 && !parked.text.empty() && parked.index >= 0 &&
        parked.index <= static_cast<int>(items.size()))
        return {ParkingMove::PutBack, parked.index};
    return {};
}

std::vector<MaskStep> ReadMask(std::span<const MaskPosition> positions, const std::string& mask)
{
    std::vector<MaskStep> steps;
    if (mask.empty())
        return steps;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const MaskPosition& position = positions[i];
        if (position.ids[0] == 0)
            continue;
        const char c = CharAt(mask, static_cast<long long>(i));
        if (c == '0')
            steps.push_back({&position, true});
        else if (c == '1' || position.anyEnables)
            steps.push_back({&position, false});
    }
    return steps;
}

namespace {

// One control that a "0" resets with its group.
constexpr MaskPosition Reset(int id)
{
    return {.ids = {id}};
}
// One radio that a "0" checks or unchecks alone.
constexpr MaskPosition Own(int id)
{
    return {.ids = {id}, .reset = MaskReset::OwnRadio};
}

} // namespace

const std::array<MaskPosition, 11> kAdcEnableMask = {
    Reset(1062), Reset(1064), Reset(1068), Reset(1070), Reset(1075), Reset(1088),
    Reset(1076), Reset(1077), Reset(1081), Reset(1083), Reset(1080),
};
const std::array<MaskPosition, 2> kAdcRadiobox4Mask = {{
    {.ids = {1076}, .anyEnables = true},
    {.ids = {1077}, .anyEnables = true},
}};
const std::array<MaskPosition, 11> kAdc2EnableMask = {
    Reset(1062), Reset(1064), Reset(1068), Reset(1070), Reset(1080), Reset(1086),
    Reset(1208), Reset(1319), Reset(1321), Reset(1231), Reset(1435),
};
const std::array<MaskPosition, 6> kAdc2Combobox3OptionMask = {{
    {.ids = {1068}, .reset = MaskReset::OtherRadio},
    {.ids = {1070}, .reset = MaskReset::OtherRadio},
    Reset(1086),
    Reset(1321),
    Reset(1231),
    Reset(1435),
}};
const std::array<MaskPosition, 2> kAdc2Radiobox2Mask = {Reset(1062), Reset(1064)};
const std::array<MaskPosition, 4> kAdc3EnableMask = {Reset(1062), Reset(1064), Reset(1080),
                                                     Reset(1086)};
const std::array<MaskPosition, 22> kAdc4EnableMask = {{
    {.ids = {1062, 1064}},
    {},
    Own(1068),
    Own(1070),
    {.ids = {1076, 1077}},
    {},
    {.ids = {1081, 1083}},
    {},
    {.ids = {1095, 1096}},
    {},
    {.ids = {1098, 1101}},
    {},
    {.ids = {1105, 1107}},
    {},
    Reset(1080),
    Reset(1086),
    Reset(1208),
    Reset(1319),
    Reset(1321),
    Reset(1231),
    {.ids = {1041, 1198, 1323, 1324}, .reset = MaskReset::Uncheck, .anyEnables = true},
    {.ids = {1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055},
     .reset = MaskReset::Uncheck,
     .anyEnables = true},
}};
const std::array<MaskPosition, 4> kAdc4List1ItemMask = {{
    {.ids = {1081}, .reset = MaskReset::OtherRadio},
    {.ids = {1083, 1077}, .reset = MaskReset::OtherRadio},
    Reset(1208),
    Reset(1321),
}};
const std::array<MaskPosition, 2> kAdc4List6ItemMask = {{
    {.ids = {1041, 1198, 1323, 1324}, .reset = MaskReset::Uncheck},
    {.ids = {1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055}, .reset = MaskReset::Uncheck},
}};
const std::array<MaskPosition, 15> kComparatorEnableMask = {{
    Own(1062),
    Own(1064),
    Own(1068),
    Own(1070),
    Own(1076),
    Own(1077),
    Own(1081),
    Own(1083),
    Own(1095),
    Own(1096),
    Own(1098),
    Own(1101),
    Reset(1080),
    Reset(1086),
    {.ids = {1041, 1198}, .reset = MaskReset::Uncheck},
}};
const std::array<MaskPosition, 29> kComparatorVdcEnableMask = {{
    Own(1062),
    Own(1064),
    Own(1068),
    Own(1070),
    Own(1076),
    Own(1077),
    Own(1081),
    Own(1083),
    Own(1095),
    Own(1096),
    Own(1098),
    Own(1101),
    Own(1105),
    Own(1107),
    Own(1176),
    Own(1177),
    Own(1529),
    Own(1530),
    Own(1281),
    Own(1282),
    Own(1372),
    Own(1374),
    Own(1348),
    Own(1370),
    Own(1376),
    Own(1377),
    Reset(1080),
    Reset(1086),
    {.ids = {1041, 1198}, .reset = MaskReset::Uncheck},
}};
const std::array<MaskPosition, 1> kComparatorVdcCombo1Mask = {Reset(1080)};
const std::array<MaskPosition, 1> kComparatorVdcCombo2Mask = {Reset(1086)};
const std::array<MaskPosition, 4> kComparatorBEnableMask = {Own(1062), Own(1064), Own(1068),
                                                            Own(1070)};
const std::array<MaskPosition, 6> kDacEnableMask = {Reset(1062), Reset(1064), Reset(1068),
                                                    Reset(1070), Reset(1222), Reset(1305)};
const std::array<MaskPosition, 1> kDacBox1Mask = {Reset(1222)};
const std::array<MaskPosition, 1> kDacBox2Mask = {Reset(1305)};
const std::array<MaskPosition, 6> kAecEnableMask = {Reset(1062), Reset(1064), Reset(1068),
                                                    Reset(1070), Reset(1076), Reset(1077)};
const std::array<MaskPosition, 4> kAecRadiobox2Mask = {Reset(1068), Reset(1070), Reset(1076),
                                                       Reset(1077)};
const std::array<MaskPosition, 12> kLcdEnableMask = {
    Reset(1062), Reset(1064), Reset(1068), Reset(1070), Reset(1076), Reset(1077),
    Reset(1081), Reset(1083), Reset(1080), Reset(1086), Reset(1208), Reset(1319),
};
