/*
 * Turns a snapshot of a clock page (captions, selected list items, enabled lists, checked radios
 * and "name=value" parameter texts) into the summary lines, frequency texts and clock values of
 * ClockSummary. ComposeClockSummary wraps the state in a ClockReading and picks one composer: the
 * Clock page has its own layout, and the Clock2 page is split by the family flags. Each composer
 * writes only the fields it finds values for, so the rest keep their empty defaults. Frequencies
 * come either straight from a list item or from the "clk" and "oscdiv" parameters, formatted with
 * FormatFixed.
 */
#include "ui/main/ClockSummary.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ClockControl;

// Upper bound of the PLL frequency on the Clock2 page with the fourth source checked: an input of
// 8 with a PLL of 4 gives min(32, 20) = 20, shown as "20MHz".
constexpr double kPllLimitMHz = 20.0;

// Reads the state as the summary speaks of it.
class ClockReading {
public:
    // Keeps a reference only, so the reading must not outlive the state; ComposeClockSummary makes
    // both in the same call.
    explicit ClockReading(const ClockPageState& state) : m_state(state) {}

    // Text and Item give an empty string for an id the maps do not hold, so a missing caption or
    // item shows as blank text rather than failing.
    std::string Text(int id) const { return Find(m_state.captions, id); }
    std::string Item(int id) const { return Find(m_state.selectedItems, id); }
    // The item as a number; none when it is no finite number above 0.
    std::optional<double> ItemValue(int id) const { return ClockNumber(Item(id)); }
    // Enabled and Checked are plain set membership: an id absent from the snapshot counts as
    // disabled or unchecked.
    bool Enabled(int id) const { return m_state.enabled.count(id) != 0; }
    bool Checked(int id) const { return m_state.checked.count(id) != 0; }

    // The first checked radio of the sources, tested in order; 0 for none.
    int FirstChecked(std::initializer_list<int> sources) const
    {
        // The order of the list decides when several radios are checked: the earliest one wins.
        for (int id : sources) {
            if (Checked(id))
                return id;
        }
        return 0;
    }

    // The clock value of the first parameter text that begins with the key (letter case
    // ignored); none when no text does or its value is no clock.
    std::optional<double> Parameter(std::string_view key) const
    {
        return FindClockValue(m_state.paramLines, key);
    }

private:
    // Returns a copy, so callers can concatenate it freely.
    static std::string Find(const std::map<int, std::string>& texts, int id)
    {
        const auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }

    const ClockPageState& m_state;
};

// clk / oscdiv in MHz; none when either is missing or oscdiv is 0.
struct ClockDivision {
    // The inputs are kept with the result because the first family's format choice looks at clk
    // and oscdiv again.
    double clk = 0;
    double oscdiv = 0;
    double megahertz = 0;
};
// Example: clk 20000000 and oscdiv 4 give 20000000 / 4 * 0.000001 = 5 MHz.
std::optional<ClockDivision> DivideClock(const ClockReading& page)
{
    const std::optional<double> clk = page.Parameter("clk");
    const std::optional<double> oscdiv = page.Parameter("oscdiv");
    if (!clk || !oscdiv)
        return std::nullopt;
    const double megahertz = *clk / *oscdiv * 0.000001;
    // A zero oscdiv makes the quotient infinite or NaN, which this test turns into no result.
    if (!std::isfinite(megahertz))
        return std::nullopt;
    return ClockDivision{*clk, *oscdiv, megahertz};
}

// Dividers whose quotient is shown with no decimals where the composers use this test; any other
// value gets three.
bool IsPlainDivider(double oscdiv)
{
    return oscdiv == 2 || oscdiv == 4 || oscdiv == 5 || oscdiv == 8;
}

// Example: caption "Clock Source" and source "Main" give "Clock Source:\t\tMain"; an absent
// caption leaves ":\t\tMain".
std::string SourceLine(const ClockReading& page, const std::string& source)
{
    return page.Text(kSourceGroup) + ":" + "\t\t" + source;
}

void ShowDivisionLine(const ClockReading& page, ClockSummary& summary)
{
    // line2Shown tells the page to show this line and hide line2Alt, which shares its place.
    summary.line2 = page.Text(kDivisionGroup) + ":" + "\t" + page.Item(kDivisionList);
    summary.line2Shown = true;
}

// Layout of the Clock page. Unlike the Clock2 composers, the division line is always shown here,
// even with its list disabled. The frequency comes from the main list, else from the high-speed
// list, else a fixed 0.125 MHz when the first source is checked; otherwise it stays empty.
void ComposeClockPage(const ClockReading& page, ClockSummary& summary)
{
    if (const int source = page.FirstChecked({kSource1, kSource2, kSource3}))
        summary.line1 = SourceLine(page, page.Text(source));
    ShowDivisionLine(page, summary);
    if (page.Enabled(kMainList))
        summary.frequency = page.Text(kMainLabel) + " " + page.Item(kMainList) + " MHz";
    else if (page.Enabled(kHighSpeedList))
        summary.frequency = page.Text(kHighSpeedLabel) + " " + page.Item(kHighSpeedList) + " MHz";
    else if (page.Checked(kSource1))
        summary.frequency = page.Text(kMainLabel) + " 0.125 MHz";
}

// The item in hertz; none when it is no clock or the product is not finite.
std::optional<double> Hertz(std::optional<double> item, double unit)
{
    // Example: item 8 with unit 1000000 gives 8000000 Hz; the finiteness test turns an overflowing
    // product into no value.
    if (!item || !std::isfinite(*item * unit))
        return std::nullopt;
    return *item * unit;
}

// The only composer that fills mainClockHz and subClockHz. The two lists are tested separately, so
// both values and both texts can be set at once; the high-speed item is read in MHz and the main
// item in kHz.
void ComposeThirdFamily(const ClockReading& page, ClockSummary& summary)
{
    if (page.Checked(kSource1)) {
        summary.line2 = "CPU Clock      :    System Clock";
        summary.line2Shown = true;
    }
    if (page.Enabled(kHighSpeedList)) {
        summary.mainClockHz = Hertz(page.ItemValue(kHighSpeedList), 1000000);
        summary.line1 =
            page.Text(kHighSpeedLabel) + " :" + "\t" + page.Item(kHighSpeedList) + " MHz";
    }
    if (page.Enabled(kMainList)) {
        summary.subClockHz = Hertz(page.ItemValue(kMainList), 1000);
        summary.frequency = page.Text(kSubClockGroup) + ":" + "\t" + page.Item(kMainList) + " KHz";
    }
}

// Used as line1 on the Clock2 page when the on-chip source is chosen; the CPU clock caption then
// goes into line2Alt, not line2.
constexpr const char* kOnChipLine = "OCO Clock:\t\tOn-chip oscillator(default)";
constexpr const char* kCpuClockLine = "CPU Clock:\t\t";

void ComposeFirstOrSecondFamily(const ClockReading& page, bool firstFamily, ClockSummary& summary)
{
    const std::string mainLabel = page.Text(kMainLabel);
    const int source = page.FirstChecked({kSource1, kSource2, kSource3, kSource4});
    switch (source) {
    case kSource1:
    case kSource2:
        summary.line1 = SourceLine(page, page.Text(source));
        break;
    case kSource3:
        if (firstFamily) {
            summary.line1 = SourceLine(page, "High-Speed On-chip");
        } else {
            summary.line1 = kOnChipLine;
            summary.line2Alt = kCpuClockLine + page.Text(kSource3);
        }
        break;
    case kSource4:
        if (firstFamily) {
            summary.line1 = kOnChipLine;
            summary.line2Alt = kCpuClockLine + page.Text(kSource4);
        } else {
            summary.line1 = SourceLine(page, page.Text(kSource4));
        }
        break;
    default:
        break;
    }
    // The division line is shown only while its list is enabled; otherwise line2 and line2Shown
    // keep their defaults.
    if (page.Enabled(kDivisionList))
        ShowDivisionLine(page, summary);

    if (page.Enabled(kMainList)) {
        if (page.Checked(kSource2)) {
            summary.frequency = mainLabel + " " + page.Item(kMainList) + " MHz";
        } else if (page.Checked(kSource4)) {
            const std::optional<double> pll = page.Parameter("PLL");
            const std::optional<double> input = page.ItemValue(kMainList);
            if (pll && input) {
                // Both values must be present; a missing "PLL" text or item leaves the frequency
                // empty, except in the first family, which sets it just below.
                const double f = std::min(*input * *pll, kPllLimitMHz);
                summary.frequency = mainLabel + " " + FormatFixed(f, 0) + "MHz";
            }
            // The first family shows its fixed low-speed clock whatever the PLL gives.
            if (firstFamily) {
                summary.subClock = mainLabel + " 32768Hz";
                summary.frequency = mainLabel + " 0.125MHz";
            }
        }
    } else if (page.Enabled(kHighSpeedList)) {
        const std::optional<ClockDivision> division = DivideClock(page);
        if (!division)
            return;
        // Examples: clk 4000000 / oscdiv 8 = 0.5 gives "0.500MHz" in either family; 20000000 / 4 =
        // 5 gives "5MHz" in the second family; in the first family 36864000 / 4 = 9.216 gives
        // "9.216MHz" with the PLL list enabled, and with it disabled any result of 1 MHz or more
        // gives no text.
        int decimals = -1; // no format: no frequency text
        if (division->megahertz < 1)
            decimals = 3;
        else if (!firstFamily)
            decimals = 0;
        else if (page.Enabled(kPllList))
            decimals = !IsPlainDivider(division->oscdiv) || division->clk == 36864000 ||
                               (division->clk == 32000000 && division->oscdiv == 5)
                           ? 3
                           : 0;
        if (decimals >= 0)
            summary.frequency =
                mainLabel + " " + FormatFixed(division->megahertz, decimals) + "MHz";
    } else if (!firstFamily) {
        // Second family with both lists disabled: fixed texts, whatever radio is checked.
        summary.subClock = mainLabel + " 32768Hz";
        summary.frequency = mainLabel + " 1MHz";
    } else if (page.Checked(kSource1)) {
        summary.frequency = mainLabel + " 0.125 MHz";
    } else if (page.Checked(kSource4)) {
        summary.subClock = mainLabel + " 32768Hz";
        summary.frequency = mainLabel + " 0.125 MHz";
    }
}

// First-family subclass: source 4 gets a "System Clock" line instead of a source line. The main
// list gives a frequency only with source 2 checked, and the division result uses " MHz" with a
// space, unlike the first-or-second composer.
void ComposeFirstFamilySubclass(const ClockReading& page, ClockSummary& summary)
{
    const std::string mainLabel = page.Text(kMainLabel);
    if (const int source = page.FirstChecked({kSource1, kSource2, kSource3, kSource4}))
        summary.line1 = source == kSource4 ? "System Clock:\t\t" + page.Text(kSource4)
                                           : SourceLine(page, page.Text(source));
    if (page.Enabled(kDivisionList))
        ShowDivisionLine(page, summary);

    if (page.Enabled(kMainList)) {
        if (page.Checked(kSource2))
            summary.frequency = mainLabel + " " + page.Item(kMainList) + " MHz";
    } else if (page.Enabled(kHighSpeedList)) {
        // Example: clk 16000000 / oscdiv 3 is not a plain divider and gives "5.333 MHz"; with
        // oscdiv 2 it gives "8 MHz".
        if (const std::optional<ClockDivision> division = DivideClock(page))
            summary.frequency =
                mainLabel + " " +
                FormatFixed(division->megahertz, IsPlainDivider(division->oscdiv) ? 0 : 3) + " MHz";
    } else if (page.Checked(kSource1)) {
        summary.frequency = mainLabel + " 0.125 MHz";
    } else if (page.Checked(kSource4)) {
        summary.frequency = mainLabel + " 32768 Hz";
    }
}

} // namespace

// Pages other than Clock and Clock2, and a Clock2 page with none of the tested flags set, give an
// all-default summary. The flags are tested in order, so quendGroup wins over the others when
// several are set.
ClockSummary ComposeClockSummary(const ClockPageState& state)
{
    const ClockReading page(state);
    const FamilyFlags& flags = state.flags;
    ClockSummary summary;
    if (state.page == ClockPageKind::Clock)
        ComposeClockPage(page, summary);
    else if (state.page != ClockPageKind::Clock2)
        return summary;
    else if (flags.quendGroup)
        ComposeThirdFamily(page, summary);
    else if (flags.tavrelGroup || flags.morrikGroup)
        ComposeFirstOrSecondFamily(page, flags.tavrelGroup != 0, summary);
    else if (flags.tavrelSubA || flags.tavrelSubD)
        ComposeFirstFamilySubclass(page, summary);
    return summary;
}
