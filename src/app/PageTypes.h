/*
 * Declares the database's page types and the functions that convert between types and literals. A
 * single row list, VARNETTO_PAGE_TYPES, is expanded several times with different row macros: here
 * into the enum, the count and one IsIid predicate per row, and in the source into the literal and
 * name tables. Every expansion walks the rows in the same order, so a row's position is both its
 * enum value and its index in each table. A configuration's type comes from the ResourceID text
 * that configuration loading stores in the group record, so before a group is loaded its
 * configurations have no type.
 */
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The page types of the database: the literal of "ResourceID_%d" that selects a
// configuration's page. One row per type: name and literal.
#define VARNETTO_PAGE_TYPES(X)                                                                     \
    X(Clock, "IID_DIALOG_CLOCK")                                                                   \
    X(Clock2, "IID_DIALOG_CLOCK2")                                                                 \
    X(Ssu, "IID_DIALOG_CLOCKSYNSERIALINTERFACE")                                                   \
    X(Interrupt, "IID_DIALOG_INTERRUPT")                                                           \
    X(KeyInputInterrupt, "IID_DIALOG_KEYINPUT_INTERRUPT")                                          \
    X(Port, "IID_DIALOG_PORT")                                                                     \
    X(TimerX, "IID_DIALOG_TIMERX")                                                                 \
    X(TimerY, "IID_DIALOG_TIMERY")                                                                 \
    X(TimerZ, "IID_DIALOG_TIMERZ")                                                                 \
    X(TimerC, "IID_DIALOG_TIMERC")                                                                 \
    X(Uart2, "IID_DIALOG_UART_VER2")                                                               \
    X(Adc, "IID_DIALOG_ADC")                                                                       \
    X(MultiMasterI2c, "IID_DIALOG_MULTIMASTERI2C")                                                 \
    X(Can, "IID_DIALOG_CAN")                                                                       \
    X(Adc2, "IID_DIALOG_ADC2")                                                                     \
    X(Sio, "IID_DIALOG_SIO")                                                                       \
    X(TimerA, "IID_DIALOG_TIMERA")                                                                 \
    X(TimerS, "IID_DIALOG_TIMERS")                                                                 \
    X(Dma, "IID_DIALOG_DMA")                                                                       \
    X(TimerRa, "IID_DIALOG_TIMERRA")                                                               \
    X(TimerRe, "IID_DIALOG_TIMERRE")                                                               \
    X(Lin, "IID_DIALOG_LIN")                                                                       \
    X(TimerRd, "IID_DIALOG_TIMERRD")                                                               \
    X(Uart3, "IID_DIALOG_UART3")                                                                   \
    X(ThreePhaseMotorTimer, "IID_DIALOG_3PMOTORCTRLTIMER")                                         \
    X(Lcd, "IID_DIALOG_LCD_Quend")                                                                 \
    X(TimerA2, "IID_DIALOG_TIMERA_Quend")                                                          \
    X(TimerF, "IID_DIALOG_TIMERF_Quend")                                                           \
    X(Sci, "IID_DIALOG_SCI3_Quend")                                                                \
    X(Wkp, "IID_DIALOG_WKP")                                                                       \
    X(Sci1, "IID_DIALOG_SCI1")                                                                     \
    X(Aec, "IID_DIALOG_AEC")                                                                       \
    X(Pwm, "IID_DIALOG_PWM")                                                                       \
    X(TimerC2, "IID_DIALOG_TIMERC2")                                                               \
    X(TimerG, "IID_DIALOG_TIMERG")                                                                 \
    X(Adc3, "IID_DIALOG_ADC3")                                                                     \
    X(Adc4, "IID_DIALOG_ADC4")                                                                     \
    X(TimerRc, "IID_DIALOG_TIMERRC")                                                               \
    X(TimerRf, "IID_DIALOG_TIMERRF")                                                               \
    X(Dac, "IID_DIALOG_DAC")                                                                       \
    X(Comparator, "IID_DIALOG_COMPARATOR")                                                         \
    X(ComparatorVdc, "IID_DIALOG_COMPARATORVDC")                                                   \
    X(Dtc, "IID_DIALOG_DTC")                                                                       \
    X(ComparatorB, "IID_DIALOG_COMPARATORB")

// Each row becomes one enumerator in row order, so Clock is 0, Clock2 is 1 and ComparatorB, the
// 44th row, is 43. Inserting a row anywhere but the end renumbers every type after it; the tables
// in the source follow, because they expand the same list.
enum class PageType {
// Only the name is used here, and the literal is dropped. The comma after each name is also
// accepted after the last enumerator.
#define VARNETTO_PAGE_TYPE_ENUM(name, literal) name,
    VARNETTO_PAGE_TYPES(VARNETTO_PAGE_TYPE_ENUM)
#undef VARNETTO_PAGE_TYPE_ENUM
};

// How many page types there are; the types are 0 to kPageTypeCount - 1.
#define VARNETTO_PAGE_TYPE_ONE(name, literal) +1
// Each row expands to +1, so the initializer reads 0 +1 +1 and so on. With the 44 rows shown it
// comes to 44. The leading 0 keeps the expression valid even with no rows.
inline constexpr int kPageTypeCount = 0 VARNETTO_PAGE_TYPES(VARNETTO_PAGE_TYPE_ONE);
#undef VARNETTO_PAGE_TYPE_ONE

// The type's name, "PageType::TimerRa", where a test failure prints a type (GoogleTest finds
// it beside the enum in every test).
void PrintTo(PageType type, std::ostream* out);

// The literal of a page type, such as "IID_DIALOG_TIMERRA".
const char* PageTypeLiteral(PageType type);

// The type whose literal equals the text ignoring case (whole text); none for an
// empty or unknown text.
std::optional<PageType> PageTypeOfLiteral(const std::string& literal);

// The page type of configuration `config` of group record `group`.
std::optional<PageType> PageTypeOf(int group, int config);

// Configuration `config` of group record `group` is of the type.
bool IsPageType(int group, int config, PageType type);

// One predicate per type: IsIidClock(group, config) ... IsIidComparatorB(group, config).
#define VARNETTO_PAGE_TYPE_PREDICATE(name, literal)                                                \
    inline bool IsIid##name(int group, int config)                                                 \
    {                                                                                              \
        return IsPageType(group, config, PageType::name);                                          \
    }
// Each row defines an inline function named from its row name. For example, the TimerRa row gives
// IsIidTimerRa, which is true only when the configuration's stored literal equals
// IID_DIALOG_TIMERRA ignoring case. A stored iid_dialog_lcd_quend likewise satisfies IsIidLcd. A
// group or configuration outside 1 to 64, or an empty or unknown literal, gives false.
VARNETTO_PAGE_TYPES(VARNETTO_PAGE_TYPE_PREDICATE)
#undef VARNETTO_PAGE_TYPE_PREDICATE
