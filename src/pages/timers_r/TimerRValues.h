#pragma once

#include "pages/frame/CellTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPeripheralPage;

// The register values of the Timer R family and the three-phase motor control timer: what
// the value boxes turn a typed or chosen text into, and the idb bytes, as plain functions of
// small snapshots of the page (its definition row, the buttons that matter, the clocks).
// A value routine gives the statements its page stores, in order, each "name=value" or
// "name=marker" with its comment; none when the text is not taken. The page stores them by
// its slot rule and refreshes its list with the first statement's name.

inline constexpr const char* kMarkerNull = "NULL";
inline constexpr const char* kMarkerMin = "INVALID_MIN";
inline constexpr const char* kMarkerMax = "INVALID_MAX";
inline constexpr double kDefaultTimerClockHz = 125000.0;

// One register statement and its comment.
struct ValueStatement {
    std::string text;
    std::string comment;
    bool operator==(const ValueStatement&) const = default;
};
using ValueStatements = std::vector<ValueStatement>;

// The definition row a routine reads; every cell of a missing row (-1) is empty.
struct DefinitionRow {
    const CCellTable& table;
    int row = -1;
    const std::string& operator[](int column) const { return table.Get(row, column); }
};

// ---- Texts and numbers every value box shares

// Boxes ignore texts of 20 or more characters: the slot keeps what it had.
bool IsValueTextTaken(const std::string& text);
// The text without blanks and tabs at either end.
std::string TrimBlanks(const std::string& text);
// Not empty and decimal digits only.
bool IsDigitText(const std::string& text);
// At least one decimal digit, nothing but digits and ".", at most one ".".
bool IsDecimalText(const std::string& text);
// Not empty and hexadecimal digits only.
bool IsHexDigitText(const std::string& text);
// The leading digits of the text in the base (10 or 16), in 64 bits, saturating; 0 for none.
std::uint64_t ReadLeadingNumber(const std::string& text, int base);
// Range tests with a relative tolerance of 1e-9, so that a value equal to a limit the page
// shows is never rejected for floating-point noise.
bool IsBelowLimit(double value, double limit);
bool IsAboveLimit(double value, double limit);
// A count rounded to a whole number for "%.0f" output; none when it is not finite.
std::optional<double> RoundCount(double count);

// ---- Clocks

// One clock page as the value routines read it (ClockValue.h): "clk", "oscdiv" and "PLL"
// when they hold a usable number, and the checked source radio (1008, 1009, 1016, 1020).
struct ClockPageReading {
    bool present = false;
    std::optional<double> clk;
    std::optional<double> oscdiv;
    std::optional<double> pll;
    int checkedSource = 0;
};
struct ClockReading {
    ClockPageReading clock;
    ClockPageReading clock2;
};

// A missing page reads as not present, without values or source.
ClockPageReading ReadClockPage(const CPeripheralPage* page);
ClockPageReading ReadClockLines(std::span<const std::string> lines, int checkedSource);
ClockReading ReadClocks(const CPeripheralPage* clockPage, const CPeripheralPage* clock2Page);

// ---- Timer RA

// With 1016 of the Clock2 page checked, the clock divided by its "oscdiv" (1 without one)
// and truncated; else the clock unchanged.
double ApplyOscillatorDivision(const ClockReading& clocks, double clock);

// The value after "=" of the first slot that begins with "div", letter case ignored.
std::optional<std::string> FindCountSource(std::span<const std::string> slots);

struct TimerRaPeriodState {
    std::string title;                      // the page's window title
    std::optional<std::string> countSource; // FindCountSource of the page's slots
    ClockReading clocks;
};

// Period list 1222 ("ComboEditbox_1" row): the prescaler and counter statements.
ValueStatements ComputeTimerRaComboEditbox1(const std::string& text, const DefinitionRow& row,
                                            const TimerRaPeriodState& state);

enum class TimerRaBox2 { A, B }; // boxes 1286 and 1288

// Register boxes 1286 and 1288 ("ComboEditbox_2" row); the valid comment follows the index
// of list 1080.
ValueStatements ComputeTimerRaComboEditbox2(TimerRaBox2 box, const std::string& text,
                                            const DefinitionRow& row, int combobox1Index);

// ---- Three-phase motor control timer

// The timer clock of boxes 2 to 4: the Clock2 page's "clk" when it is there, else the Clock
// page's, else 125,000 Hz; with the Clock2 page, through AdjustClockForSource.
double ThreePhaseTimerClock(const ClockReading& clocks);
// 1008 divides the truncated clock by "oscdiv", 1020 multiplies it by "PLL" up to
// 20,000,000 Hz; each factor 1 without its line; truncated toward zero.
double AdjustClockForSource(const ClockPageReading& clock2, double hz);

// The buttons the time boxes follow, each checked and enabled.
struct ThreePhaseButtons {
    bool button1062 = false; // counts of half periods (x 0.0005)
    bool button1064 = false; // counts of periods (x 0.001)
    bool button1068 = false; // a box's second register written 0
    bool button1070 = false; // a box's second register written with the count
};

enum class ThreePhaseBox3 { A, B, C }; // boxes 1297, 1299, 1468

ValueStatements ComputeThreePhaseComboEditbox1(const std::string& text, const DefinitionRow& row);
ValueStatements ComputeThreePhaseComboEditbox2(const std::string& text, const DefinitionRow& row,
                                               double clockHz);
ValueStatements ComputeThreePhaseComboEditbox3(ThreePhaseBox3 box, const std::string& text,
                                               const DefinitionRow& row, double clockHz,
                                               const ThreePhaseButtons& buttons);
ValueStatements ComputeThreePhaseComboEditbox4(const std::string& text, const DefinitionRow& row,
                                               double clockHz, const ThreePhaseButtons& buttons);

// The "ComboEditbox_3" code rule: t1 and a line break for box 1297, a tab, t2 and a line
// break for 1299, a tab and t3 for 1468 (a line break after it when the rule has a
// condition), each only while its box is enabled.
std::string ThreePhaseBox3RuleText(std::span<const std::string> texts,
                                   const std::array<bool, 3>& enabled, bool hasCondition);

// The running byte of "idb0"/"idb1" after one composition.
struct IdbComposition {
    std::string runningCell; // the register row's new column 0: "name=0xVV"
    ValueStatement statement;
};

// Applies the button row's operation ("name=" operator hexadecimal digits) to the register
// row's running value ("name=" hexadecimal). None when either text has no "=", the register
// no name or the operation no operator.
std::optional<IdbComposition> ComposeIdbByte(const std::string& registerCell,
                                             const std::string& operation,
                                             const std::string& comment);

// ---- Timer RE

// What box 1309 reads beyond its row: the checked button of "Radiobox_4" and whether a slot
// begins with "h12_h24_trecr1=0".
struct TimerReBox3State {
    bool checked1076 = false;
    bool checked1077 = false;
    bool trecr1Zero = false;
};

bool HasTrecr1Zero(std::span<const std::string> slots);

// Boxes 1222, 1305, 1309 and 1312 (n = 1 to 4): "=0x" and the text as typed.
ValueStatements ComputeTimerReComboEditbox(int n, const std::string& text, const DefinitionRow& row,
                                           const TimerReBox3State& box3 = {});

// ---- Timer RF

// Box 1222: min <= v < max.
ValueStatements ComputeTimerRfComboEditbox1(const std::string& text, const DefinitionRow& row);
// Box 1305: above the first box's value while that one lies in [min, max), else above min.
ValueStatements ComputeTimerRfComboEditbox2(const std::string& text, const std::string& firstText,
                                            const DefinitionRow& row);
