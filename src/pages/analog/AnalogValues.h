#pragma once

#include "pages/frame/PageControls.h"
#include "pages/frame/ValueRules.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The values of the analog and transfer pages that need no window: the comments that
// state a conversion time or a serial clock cycle, the D/A register value of a typed
// text, the item lists that item masks leave, the parked "fOCO-F" item and the controls
// each mask character rules. The pages apply what these give to their controls.

// ---- Comments with a time ----

// The comment of an "AD.AMR.BIT.CKS" register text: the option's comment followed by the
// conversion time of 62 ("=0") or 31 ("=1") cycles of the main clock, or by a warning
// when that time is below 12.4us. Another register text, or no main clock, gives the
// option's comment alone.
std::string ConversionTimeComment(const std::string& registerText, const std::string& comment,
                                  double mainClockHz);

// ---- D/A values ----

// A D/A value box's statement for the typed text, from the box's definition row: column 2
// the register name, 3 the comment of an accepted value, 5 and 6 the minimum and maximum
// (numbers with "H'"/"D'", else decimal), 7 the comment of a marker. Blanks at the ends
// are cut; digits only within the limits give their number ("007" as 7); digits only are
// read as one 64-bit number, so no large number wraps into the range. Other texts give
// "INVALID_MIN" or "INVALID_MAX" by their leading signed number, else "NULL". A text the
// box ignores (20 characters or more) gives none.
std::optional<RegisterStatement> ComputeDacStatement(std::string_view text,
                                                     const DefinitionRow& row);

// ---- DMA values ----

// The DMA transfer count box's statements for the typed text, from the box's row: the
// count register is the first cell equal to "tcr0" or "tcr1" (case ignored; its limits 7
// and 8 cells further), the companion register the first cell whose name is "dmae_dm0con"
// or "dmae_dm1con". The register holds the count minus one: digits only within the limits
// give the count statement (comment column 5) and the companion line of column 3 (comment
// column 6); any other text the marker with comment column 10 and the companion line of
// column 2 (comment column 4). None for a row without count register or a text the box
// ignores; the count statement alone for a row without companion.
RegisterStatements ComputeDmaCount(std::string_view text, const DefinitionRow& row);

// The two hexadecimal boxes under the DMA's "ComboEditbox_2" (box 0 and box 1): register
// name in column 5 + box, valid comment 7 + box, limits in 10 + 2 box and 11 + 2 box, the
// marker comment in column 14. None for a text the box ignores.
std::optional<RegisterStatement> ComputeDmaHexBox(int box, std::string_view text,
                                                  const DefinitionRow& row);

// ---- DTC values ----

// Where enable register `position` (0 to 6 in the register list) keeps its texts in its
// row: its bits, the column of bit 1's text for a cleared bit (the set bit's follows each),
// how far each comment stands from its text, and the column of its show mask (-1: none).
// Other positions take three bits from column 4 and no show mask.
struct DtcRegisterLayout {
    int bits = 3;
    int firstText = 4;
    int commentDistance = 6;
    int showMask = -1;
    bool operator==(const DtcRegisterLayout&) const = default;
};
DtcRegisterLayout DtcRegisterLayoutOf(int position);

// A DTC value box's statement: the vector's item text followed by the key of column 2 as
// the name, the typed hexadecimal digits within the limits of columns 5 and 6 (comment 3),
// else a marker (comment 7). None for a text the box ignores.
std::optional<RegisterStatement> ComputeDtcValue(std::string_view vector, std::string_view text,
                                                 const DefinitionRow& row);

// ---- Item masks ----

// A list refilled by an item mask over the page's kept items: none when the mask is empty
// or the one the list shows already (the user's selection stays), else the kept items at
// positions 0 to 19 whose character is "1", empty ones skipped.
std::optional<std::vector<std::string>> MaskRefill(std::span<const std::string> items,
                                                   const std::string& mask,
                                                   const std::string& remembered);

struct FilteredItems {
    std::vector<std::string> items;
    int selection = 0;
    bool operator==(const FilteredItems&) const = default;
};

// A list filtered by a mask of at least 8 characters over its 20 kept items: the item at
// each "1" (an item past the 20 is none, so a longer mask admits nothing more); the
// selected position stays when the filtered list still has it and is not the first,
// else the first. None for a shorter mask: the list stays as it is.
std::optional<FilteredItems> FilterKeptItems(std::span<const std::string> items,
                                             const std::string& mask, int selected);

// ---- The parked "fOCO-F" item ----

// The item a list gave up, with the place it had.
struct ParkedItem {
    std::string text;
    int index = 0;
};

struct ParkingMove {
    enum Kind {
        None,
        TakeOut, // park the item at `index`, delete it, select item 0
        PutBack, // insert the parked text at `index`, selecting nothing
    };
    Kind kind = None;
    int index = 0;
    bool operator==(const ParkingMove&) const = default;
};

// What the list with these items does when the steering list shows `selection`: any
// item but the first takes the first item beginning with "fOCO-F" (case ignored) out; the
// first item puts a parked item back where it was, when the list has none such and
// still reaches that place; no selection changes nothing.
ParkingMove PlanFocoParking(std::span<const std::string> items, int selection,
                            const ParkedItem& parked);

// ---- Mask positions ----

// Each page's masks, position by position (the frame's MaskDependent rules). A radio of a
// shared pair is reset through its pair, a list or value box to its first item, a check
// box unchecked; the comparators' groups are checked or unchecked radio by radio.
extern const std::array<MaskDependent, 2> kAdcRadiobox4Mask;
extern const std::array<MaskDependent, 6> kAdc2Combobox3OptionMask;
extern const std::array<MaskDependent, 2> kAdc2Radiobox2Mask;
extern const std::array<MaskDependent, 22> kAdc4EnableMask;
extern const std::array<MaskDependent, 4> kAdc4List1ItemMask;
extern const std::array<MaskDependent, 2> kAdc4List6ItemMask;
// The comparators' check-box masks rule the first 14 (comparator) or 28 (voltage-detection
// comparator) positions of the enable mask, by the box's state.
extern const std::array<MaskDependent, 15> kComparatorEnableMask;
extern const std::array<MaskDependent, 29> kComparatorVdcEnableMask;
extern const std::array<MaskDependent, 1> kComparatorVdcCombo1Mask;
extern const std::array<MaskDependent, 1> kComparatorVdcCombo2Mask;
extern const std::array<MaskDependent, 4> kComparatorBEnableMask;
extern const std::array<MaskDependent, 6> kDacEnableMask;
extern const std::array<MaskDependent, 1> kDacBox1Mask;
extern const std::array<MaskDependent, 1> kDacBox2Mask;
extern const std::array<MaskDependent, 4> kAecRadiobox2Mask;
