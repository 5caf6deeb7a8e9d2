#pragma once

#include "app/FamilyFlags.h"
#include "pages/frame/ClockValue.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Which clock page the chosen group uses, as the set-up page has it attached.
enum class ClockPageKind { None, Clock, Clock2 };

// The controls of a clock page that the summary reads.
namespace ClockControl {
constexpr int kSourceGroup = 1152; // group box of the clock-source radios
constexpr int kSource1 = 1008;     // clock-source radios
constexpr int kSource2 = 1009;
constexpr int kSource3 = 1016;
constexpr int kSource4 = 1020;        // Clock2 page only
constexpr int kDivisionGroup = 1168;  // group box of list 1080
constexpr int kSubClockGroup = 1183;  // group box of list 1086 (Clock2 page)
constexpr int kMainLabel = 1138;      // label of list 1086
constexpr int kHighSpeedLabel = 1331; // label of list 1208
constexpr int kDivisionList = 1080;
constexpr int kMainList = 1086;
constexpr int kHighSpeedList = 1208;
constexpr int kPllList = 1319;
constexpr int kCaptions[] = {kSourceGroup,   kSource1,       kSource2,   kSource3,       kSource4,
                             kDivisionGroup, kSubClockGroup, kMainLabel, kHighSpeedLabel};
constexpr int kLists[] = {kDivisionList, kMainList, kHighSpeedList, kPllList};
constexpr int kSources[] = {kSource1, kSource2, kSource3, kSource4};
} // namespace ClockControl

// What the summary sees of the clock page in use.
struct ClockPageState {
    ClockPageKind page = ClockPageKind::None;
    std::map<int, std::string> captions;      // by control id
    std::map<int, std::string> selectedItems; // drop-down lists: the selected item's text
    std::set<int> enabled;                    // drop-down lists that are enabled
    std::set<int> checked;                    // radios whose check state is set
    std::vector<std::string> paramLines;      // the Clock2 page's "name=value" texts
    FamilyFlags flags;
};

// The clock summary at the bottom of the set-up page and the clock values to write.
struct ClockSummary {
    std::string line1{};     // static 1271
    std::string line2{};     // static 1272
    std::string line2Alt{};  // static 1273, at the place of 1272
    bool line2Shown = false; // 1272 shown and 1273 hidden; otherwise both stay as they are
    std::string frequency{}; // static 1346
    std::string subClock{};  // static 1347
    std::optional<double> mainClockHz{};
    std::optional<double> subClockHz{};
    bool operator==(const ClockSummary&) const = default;
};

// Composes the summary. A value it needs that the page does not give (no "PLL", "clk"
// or "oscdiv" text, a value or item that is no finite number above 0, or a format the
// family has none for) gives no frequency text and no clock value.
ClockSummary ComposeClockSummary(const ClockPageState& state);
