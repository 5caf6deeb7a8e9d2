#pragma once

#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// The register values of the Timer R family and the three-phase motor control timer: what
// the value boxes turn a typed or chosen text into, and the idb bytes, as plain functions of
// small snapshots of the page (its definition row, the buttons that matter, the clocks).
// A value routine gives the statements its page stores, in order, each "name=value" or
// "name=marker" with its comment; none when the text is not taken. The page stores them by
// its slot rule and refreshes its list with the first statement's name.

// A box that takes a whole number as typed between the limits of columns 5 and 6 (base 10):
// the register of column 2 with the trimmed text and the comment of column 3, or a marker
// with the comment of column 7. The maximum itself is inside or not, as the page says.
RegisterStatements WholeNumberStatement(const std::string& text, const DefinitionRow& row,
                                        bool maxInside);

// ---- Timer RA

// The whole-hertz clock; with 1016 of the Clock2 page checked, divided by its "oscdiv" (1
// without one) and truncated.
double ApplyOscillatorDivision(const ClockPages& clocks, double clock);

// The value after "=" of the first slot that begins with "div", letter case ignored.
std::optional<std::string> FindCountSource(std::span<const std::string> slots);

struct TimerRaPeriodState {
    std::string title;                      // the page's window title
    std::optional<std::string> countSource; // FindCountSource of the page's slots
    ClockPages clocks;
};

// Period list 1222 ("ComboEditbox_1" row): the prescaler and counter statements.
RegisterStatements ComputeTimerRaComboEditbox1(const std::string& text, const DefinitionRow& row,
                                               const TimerRaPeriodState& state);

enum class TimerRaBox2 { A, B }; // boxes 1286 and 1288

// Register boxes 1286 and 1288 ("ComboEditbox_2" row); the valid comment follows the index
// of list 1080.
RegisterStatements ComputeTimerRaComboEditbox2(TimerRaBox2 box, const std::string& text,
                                               const DefinitionRow& row, int combobox1Index);

// ---- Three-phase motor control timer

// The timer clock of boxes 2 to 4: the Clock2 page's "clk" when it is there, else the Clock
// page's, else 125,000 Hz; with the Clock2 page, through AdjustClockForSource.
double ThreePhaseTimerClock(const ClockPages& clocks);

// The buttons the time boxes follow, each checked and enabled.
struct ThreePhaseButtons {
    bool button1062 = false; // counts of half periods (x 0.0005)
    bool button1064 = false; // counts of periods (x 0.001)
    bool button1068 = false; // a box's second register written 0
    bool button1070 = false; // a box's second register written with the count
};

enum class ThreePhaseBox3 { A, B, C }; // boxes 1297, 1299, 1468

RegisterStatements ComputeThreePhaseComboEditbox1(const std::string& text,
                                                  const DefinitionRow& row);
RegisterStatements ComputeThreePhaseComboEditbox2(const std::string& text, const DefinitionRow& row,
                                                  double clockHz);
RegisterStatements ComputeThreePhaseComboEditbox3(ThreePhaseBox3 box, const std::string& text,
                                                  const DefinitionRow& row, double clockHz,
                                                  const ThreePhaseButtons& buttons);
RegisterStatements ComputeThreePhaseComboEditbox4(const std::string& text, const DefinitionRow& row,
                                                  double clockHz, const ThreePhaseButtons& buttons);

// The "ComboEditbox_3" code rule: t1 and a line break for box 1297, a tab, t2 and a line
// break for 1299, a tab and t3 for 1468 (a line break after it when the rule has a
// condition), each only while its box is enabled.
std::string ThreePhaseBox3RuleText(std::span<const std::string> texts,
                                   const std::array<bool, 3>& enabled, bool hasCondition);

// The running byte of "idb0"/"idb1" after one composition.
struct IdbComposition {
    std::string runningCell; // the register row's new column 0: "name=0xVV"
    RegisterStatement statement;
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
RegisterStatements ComputeTimerReComboEditbox(int n, const std::string& text,
                                              const DefinitionRow& row,
                                              const TimerReBox3State& box3 = {});

// ---- Timer RF

// Box 1222: min <= v < max.
RegisterStatements ComputeTimerRfComboEditbox1(const std::string& text, const DefinitionRow& row);
// Box 1305: above the first box's value while that one lies in [min, max), else above min.
RegisterStatements ComputeTimerRfComboEditbox2(const std::string& text,
                                               const std::string& firstText,
                                               const DefinitionRow& row);

// ---- Timer RC

// The source clock of the count sources: the clock pages' "clk" (ClockPageHz) divided by the
// "oscdiv" of the Clock page while its 1016 is checked, else of the Clock2 page while its
// 1016 is checked; not truncated.
double TimerRcSourceClockHz(const ClockPages& clocks);

// The frequency the boxes count with: 40,000,000 Hz for a count source "40M" (case
// ignored), else the source clock divided by the source's number, the source clock itself
// without a count source. None when the divider reads as 0 or as no number, or the result
// is no usable clock.
std::optional<float> TimerRcCountHz(const std::optional<std::string>& countSource,
                                    double sourceClockHz);

// The time of a count in milliseconds: (count + 1) / hz in whole microseconds.
float TimeOfCount(double count, float hz);
// The count of a time in milliseconds: time x 0.001 x hz - 1, rounded half up.
double CountOfTime(float ms, float hz);

// Box 5: the period's count within the times of the row's counts, both ends inside.
RegisterStatements ComputeTimerRcPeriod(const std::string& text, const DefinitionRow& row,
                                        std::optional<float> hz);
// Boxes 6 to 9: a time's count below the period (box 5's text) while the period lies
// within the box's own times, else below the box's largest time.
RegisterStatements ComputeTimerRcTime(const std::string& text, const std::string& periodText,
                                      const DefinitionRow& row, std::optional<float> hz);
// Box 10: the PWM time after the wait time (box 9's text) up to the period; the count holds
// the wait count.
RegisterStatements ComputeTimerRcPwmTime(const std::string& text, const std::string& waitText,
                                         const std::string& periodText, const DefinitionRow& row,
                                         std::optional<float> hz);

// ---- Timer RD

// Boxes 1 to 8: hexadecimal digits between the limits of columns 5 and 6 (base 10), written
// "=0x" and the digits as typed with the comment of column 3, else a marker with column 7.
RegisterStatements ComputeTimerRdRegisterBox(const std::string& text, const DefinitionRow& row);

// The clock the Timer RD count sources divide: the Clock2 page's "clk" (125,000 Hz without
// the page or the value) to whole hertz, then divided by its "oscdiv" while its 1016 is
// checked. The Clock page does not count here.
double TimerRdSourceClockHz(const ClockPages& clocks);

// The count-source line a time box reads: "div1" for boxes 10 and 14 to 16, else "div0".
const char* TimerRdDividerLine(int box);

// What a time box counts with beyond its row.
struct TimerRdCountState {
    // The value of the box's count-source line (FindLineValue of "div0" or "div1"); a
    // divider of 0, no number or "40M" (case ignored) counts 40,000,000 Hz undivided.
    std::optional<std::string> divider;
    ClockPages clocks;
    // Box 9 in the operation mode that counts half periods plus box 20's value.
    bool halfPeriod = false;
    std::string box20Text; // box 20's selected item, "" for none
};

// Boxes 9 to 19 and 21 to 24: the time in ms of the text between the limits of columns 5 and
// 6 as the count of the register of column 2 ("%.0f", comment column 3), or a marker with
// the comment of column 7. A count below 0 is "NULL"; one above 16 bits "INVALID_MAX".
RegisterStatements ComputeTimerRdTimeBox(const std::string& text, const DefinitionRow& row,
                                         const TimerRdCountState& state);

// Box 20: hexadecimal digits between the decimal limits of columns 7 and 8, written "=0x"
// and the digits as typed (comment column 4), else a marker (comment column 9); then the
// fixed line of column 3 with the comment of column 5.
RegisterStatements ComputeTimerRdComboEditbox20(const std::string& text, const DefinitionRow& row);
