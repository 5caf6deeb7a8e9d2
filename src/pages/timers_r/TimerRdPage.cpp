/*
 * Declares the controls of the Timer RD page and handles their events through the shared
 * peripheral-page base. A table builds 80 controls in settings order. Mask strings of 83
 * positions, read from database rows, switch those controls by position. The head radio group
 * picks enable and show masks. The operation mode sets four mode flags, applies its own masks and
 * reruns the handlers of the dependent controls. The count-source lists store register statements
 * and recompute the time boxes that those flags select, while output lists and the Checkbox_6
 * block apply smaller masks over their own boxes.
 */
#include "pages/timers_r/TimerRdPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/TimerRdValues.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

using enum PageControlKind;

// ---- Mask positions: radio groups 2 to 5 from 0 (two each), lists 1 to 10 from 8, value
// boxes 1 to 24 from 18, the 41 check boxes from 42 in block order.

constexpr int kMaskPositions = 83;
constexpr int GroupPosition(int g)
{
    // Two positions per radio group: group 2 takes 0 and 1, group 5 takes 6 and 7.
    return 2 * (g - 2);
}
constexpr int ListPosition(int n)
{
    // List 1 sits at position 8 and list 10 at 17, right after the four groups.
    return 7 + n;
}
constexpr int BoxPosition(int n)
{
    // Box 1 sits at position 18 and box 24 at 41.
    return 17 + n;
}
constexpr int CheckPosition(int k)
{
    // Check box 1 sits at position 42 and box 41 at 82, the last of the 83 positions.
    return 41 + k;
}

// The operation mode's layout shows box 1 only where it does not show list 9 in its place.
constexpr std::size_t kBox1Position = 18;
// 26 is BoxPosition(9); box 9 is declared in kMiddleUpper, the same place as box 1.
constexpr std::size_t kBox9Position = 26;
// Checkbox_6's frame: no mask shows it.
constexpr int kCheckbox6Frame = 1187;
// Position 73 is CheckPosition(32), and FirstBoxOf(6) is 32 because 8 + 8 + 6 + 7 + 2 boxes come
// before it, so positions 73 and 74 hold Checkbox_6's two boxes.
constexpr int kCheckbox6FirstPosition = 73;

// ---- The head group and the operation mode

// Radiobox_1: enable mask of option k in column 8 + k, show mask in 10 + k.
constexpr int kHeadEnableColumn = 8;
// With option 0 the enable mask comes from column 8 and the show mask from column 10; option 1
// reads columns 9 and 11.
constexpr int kHeadShowColumn = 10;
// Combobox_1: six modes, register texts from column 7, comments from 13, mode masks from 21;
// the layout row gives mode k's show mask in column k.
constexpr int kModeRegister = 6;
// These are offsets from the selected item's column, so a mode whose item column is 1 reads its
// register text from column 7, its comment from 13 and its enable mask from 21.
constexpr int kModeComment = 12;
constexpr int kModeMask = 20;
constexpr const char* kLayoutRow = "SHOWHIDE";
// The list index of the half-period mode; selecting it sets mode flag 2, which AddValueFlags
// passes to the box computes under kHalfPeriodFlag.
constexpr int kHalfPeriodMode = 4;
constexpr const char* kHalfPeriodFlag = "halfPeriod";

// ---- Count sources: seven items, two register texts each from column 8, one comment each
// from column 22.
constexpr int kSourceItems = 7;
// With item k counted from 1, the two texts sit at columns 6 + 2k and 7 + 2k: item 1 reads 8 and
// 9, item 7 reads 20 and 21.
constexpr int kSourceRegister = 6; // + 2k, its second text + 2k + 1
constexpr int kSourceComment = 21;

// The boxes a count source computes again: list 2 by the mode's flags 0, 1 and 3.
constexpr int kCh0BoxesOfFlag0[] = {9, 11, 12, 13};
// ComputeCountedBoxes picks these sets by m_modeFlags: flag 0 is set by mode 2, flag 1 by mode 3
// and flag 3 by mode 5, so in modes 0, 1 and 4 list 2 recomputes nothing.
constexpr int kCh0BoxesOfFlag1[] = {9, 17, 18, 19};
constexpr int kCh0BoxesOfFlag3[] = {21, 22, 23, 24};
// List 3 always recomputes these boxes, and list 4 always recomputes kCh0Ch1Boxes.
constexpr int kCh1Boxes[] = {10, 14, 15, 16};
constexpr int kCh0Ch1Boxes[] = {9, 17, 18, 19, 20};

// ---- Output lists 7 to 10: the boxes their masks rule and the columns of those masks.
struct OutputBoxes {
    // Box numbers; a 0 ends the set, since lists 9 and 10 rule only three boxes.
    std::array<int, 4> boxes{};
    int enableColumn = 0; // + k
    int showColumn = 0;   // + k
};
// Indexed by list number minus kFirstOutputList, so list 7 is entry 0 and list 10 is entry 3.
constexpr OutputBoxes kOutputLists[] = {
    {{1, 2, 3, 4}, 38, 50},
    {{5, 6, 7, 8}, 38, 50},
    {{11, 12, 13}, 11, 14},
    {{14, 15, 16}, 11, 14},
};
constexpr int kFirstOutputList = 7;

// The mask built from an OutputBoxes entry: each ruled box's value box id, reset to its first item
// on '0', plus the same ids as the handlers to run again.
struct OutputListMask {
    std::array<MaskDependent, 4> positions{};
    std::array<int, 4> reruns{};
    std::size_t size = 0;

    constexpr MaskOperation Operation() const
    {
        // Only the first size entries are passed, so a three-box list never reaches its unused
        // fourth slot.
        return {std::span(positions).first(size), std::span(reruns).first(size), true};
    }
};

// Lists 7 and 8 get four entries and lists 9 and 10 get three, because the loop stops at the zero
// that pads their box arrays.
constexpr std::array<OutputListMask, 4> kOutputListMasks = [] {
    std::array<OutputListMask, 4> masks{};
    for (std::size_t n = 0; n < masks.size(); ++n)
        for (int box : kOutputLists[n].boxes) {
            if (box == 0)
                break;
            OutputListMask& mask = masks[n];
            mask.positions[mask.size] = {kValueBoxIds[box], MaskZero::FirstItem};
            mask.reruns[mask.size++] = kValueBoxIds[box];
        }
    return masks;
}();

// ---- Checkbox_6: its item 1 steers list 2, its item 2 list 3 by the one-character mask of
// column 12 (checked) or 13 (cleared).
constexpr int kCheckbox6CheckedMask = 12;
// Each Checkbox_6 item rules one list through a single mask character; ApplyCheckbox6Mask passes
// only the mask's first character.
constexpr std::array<MaskDependent, 1> kCh0SourceMask = {{{1086, MaskZero::FirstItem}}};
constexpr std::array<MaskDependent, 1> kCh1SourceMask = {{{1208, MaskZero::FirstItem}}};
constexpr int kCh0SourceRerun[] = {1086};
constexpr int kCh1SourceRerun[] = {1208};
constexpr MaskOperation kCh0SourceOperation = {kCh0SourceMask, kCh0SourceRerun, true};
constexpr MaskOperation kCh1SourceOperation = {kCh1SourceMask, kCh1SourceRerun, true};

// ---- Check-box blocks, in mask order: "Checkbox_1" to "Checkbox_7".
struct CheckBlock {
    int frameId;
    PageRect frame;
    // Only the first count entries of ids and places are used; the rest stay zero.
    std::array<int, 8> ids;
    std::array<PageRect, 8> places;
    int count;
};

// Blocks 1 and 2 share this frame and these eight places.
constexpr PageRect kBlock12Frame = {200, 0, 99, 148};
constexpr std::array<PageRect, 8> kBlock12Places = {{{210, 11, 85, 10},
                                                     {210, 28, 85, 10},
                                                     {210, 45, 85, 10},
                                                     {210, 62, 85, 10},
                                                     {210, 79, 85, 10},
                                                     {210, 97, 85, 10},
                                                     {210, 115, 85, 10},
                                                     {210, 132, 85, 10}}};

// Eight places stacked from y in steps of dy, each cx by cy: Column(210, 8, 11, 85, 9) puts the
// sixth box at y 63, ending at 72, inside block 3's frame of height 73.
constexpr std::array<PageRect, 8> Column(int x, int y, int dy, int cx, int cy)
{
    std::array<PageRect, 8> places{};
    for (int k = 0; k < 8; ++k)
        places[std::size_t(k)] = {x, y + k * dy, cx, cy};
    return places;
}

// The counts 8, 8, 6, 7, 2, 2 and 8 add up to the 41 check boxes and to the 41 positions starting
// at CheckPosition(1).
constexpr CheckBlock kBlocks[] = {
    {1202, kBlock12Frame, {1041, 1198, 1323, 1324, 1325, 1326, 1052, 1049}, kBlock12Places, 8},
    {1182, kBlock12Frame, {1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055}, kBlock12Places, 8},
    // Block 3's boxes are 9 high, so its sixth stays above its frame's bottom line.
    {1186, {199, 0, 101, 73}, {1043, 1203, 1204, 1205, 1206, 1207}, Column(210, 8, 11, 85, 9), 6},
    {1189,
     {200, 0, 99, 73},
     {1045, 1047, 1059, 1061, 1063, 1065, 1067},
     Column(210, 9, 9, 85, 9),
     7},
    {1191, {198, 0, 102, 73}, {1069, 1071}, Column(213, 19, 28, 85, 10), 2},
    {1187, {134, 147, 108, 25}, {1042, 1044}, Column(7, 107, 52, 70, 10), 2},
    {1542,
     {302, 0, 50, 172},
     {1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057},
     {{{306, 10, 44, 10},
       {306, 30, 44, 10},
       {306, 50, 44, 10},
       {306, 71, 44, 10},
       {306, 93, 44, 10},
       {306, 115, 44, 10},
       {306, 137, 44, 10},
       {306, 157, 44, 10}}},
     8},
};
constexpr int kBlockCount = 7;
// Block numbers count from 1, as groupCaption holds them.
constexpr int kCheckbox6Block = 6;
constexpr int kCheckbox7Block = 7;
// The first entry of m_activeParamNames of each block's boxes.
constexpr int kBlockEntries[] = {39, 47, 55, 61, 68, 70, 72};

// The cascade after the operation mode's layout: groups 2 to 5, lists 2 to 10, boxes 9 to 24
// and the 41 check boxes, in mask order.
constexpr auto kLayoutReruns = [] {
    // Four groups, nine lists, sixteen boxes and 41 check boxes make 70 ids, and the loops below
    // fill each of them exactly once.
    std::array<int, 4 + 9 + 16 + 41> ids{};
    std::size_t i = 0;
    // Each radio group contributes only its first radio's id.
    for (int g = 2; g <= 5; ++g)
        ids[i++] = kRadioboxIds[g].first;
    for (int n = 2; n <= 10; ++n)
        ids[i++] = kComboboxIds[n];
    for (int n = 9; n <= 24; ++n)
        ids[i++] = kValueBoxIds[n];
    for (const CheckBlock& block : kBlocks)
        for (int k = 0; k < block.count; ++k)
            ids[i++] = block.ids[std::size_t(k)];
    return ids;
}();

// The 83 positions of the head group's and the operation mode's enable masks: a '0' puts a
// radio pair back to its first radio, a list or box on its first item, a check box off. The
// operation mode checks the Checkbox_7 boxes it enables and leaves them to the mode alone.
enum class MaskCaller { HeadGroup, OperationMode };
constexpr std::array<MaskDependent, kMaskPositions> PagePositions(MaskCaller caller)
{
    std::array<MaskDependent, kMaskPositions> positions{};
    for (int g = 2; g <= 5; ++g) {
        positions[std::size_t(GroupPosition(g))] = {kRadioboxIds[g].first, MaskZero::ResetPair};
        positions[std::size_t(GroupPosition(g) + 1)] = {kRadioboxIds[g].second,
                                                        MaskZero::ResetPair};
    }
    for (int n = 1; n <= 10; ++n)
        positions[std::size_t(ListPosition(n))] = {kComboboxIds[n], MaskZero::FirstItem};
    for (int n = 1; n <= 24; ++n)
        positions[std::size_t(BoxPosition(n))] = {kValueBoxIds[n], MaskZero::FirstItem};
    std::size_t at = std::size_t(CheckPosition(1));
    for (int block = 1; block <= 7; ++block)
        for (int k = 0; k < kBlocks[block - 1].count; ++k) {
            MaskDependent& box = positions[at++];
            box = {kBlocks[block - 1].ids[std::size_t(k)], MaskZero::UncheckOnly};
            // Only block 7, at positions 75 to 82, differs between the two callers.
            if (block == 7 && caller == MaskCaller::OperationMode)
                box.one = MaskOne::CheckAndDisable;
        }
    return positions;
}
constexpr auto kHeadPositions = PagePositions(MaskCaller::HeadGroup);
constexpr auto kModePositions = PagePositions(MaskCaller::OperationMode);

// The number (1 to 41) of a block's first box.
constexpr int FirstBoxOf(int block)
{
    // Block 6 gives 1 + 8 + 8 + 6 + 7 + 2 = 32, and block 7 gives 34.
    int k = 1;
    for (int b = 1; b < block; ++b)
        k += kBlocks[b - 1].count;
    return k;
}

// ---- Value boxes

RegisterStatements ComputeRegisterBox(const PageValues& values)
{
    return ComputeTimerRdRegisterBox(values.text, values.Row());
}

template <int N> RegisterStatements ComputeComboEditbox(const PageValues& values)
{
    // The half-period flag comes from AddValueFlags; a missing flag counts as off.
    const auto flag = values.flags.find(kHalfPeriodFlag);
    // Each time box reads its divider from the values' lines, the clock pages and the text of
    // ComboEditbox_20. Only box 9 passes the half-period flag, and only while that flag is
    // nonzero.
    const TimerRdCountState state = {
        FindLineValue(values.lines, TimerRdDividerLine(N)), values.clocks,
        N == 9 && flag != values.flags.end() && flag->second != 0, values.Of("ComboEditbox_20")};
    return ComputeTimerRdTimeBox(values.text, values.Row(), state);
}

RegisterStatements ComputeBox20(const PageValues& values)
{
    return ComputeTimerRdComboEditbox20(values.text, values.Row());
}

// Indexed by box number minus 9; box 20, at index 11, uses its own compute instead of the time
// compute.
constexpr ValueCompute kTimeComputes[] = {
    ComputeComboEditbox<9>,  ComputeComboEditbox<10>, ComputeComboEditbox<11>,
    ComputeComboEditbox<12>, ComputeComboEditbox<13>, ComputeComboEditbox<14>,
    ComputeComboEditbox<15>, ComputeComboEditbox<16>, ComputeComboEditbox<17>,
    ComputeComboEditbox<18>, ComputeComboEditbox<19>, ComputeBox20,
    ComputeComboEditbox<21>, ComputeComboEditbox<22>, ComputeComboEditbox<23>,
    ComputeComboEditbox<24>};

// ---- Declaration

constexpr PageControl Group(int g, PageRect frame, PageRect firstRadio, int dy)
{
    // The group's mask position is its first radio's, GroupPosition(g), and the group applies its
    // radios only while it is enabled.
    PageControl group = RegisterGroup(Radiobox(g, frame, firstRadio, dy), g - 1, g - 2);
    group.apply = RadioApply::WhileEnabled;
    group.maskAt = {-1, GroupPosition(g), -1, -1};
    return group;
}

// Index 0 is a placeholder, so each list's entry sits at its own number; the same holds for
// kListRuleCaptions, kListColumns and kBoxIds.
constexpr int kListFrames[] = {0, 1168, 1183, 1209, 1320, 1322, 1158, 1450, 1170, 1171, 1173};
// The rows the code rules read the lists' items from, whatever captions the database gives.
constexpr const char* kListRuleCaptions[] = {"",
                                             "Operation Mode",
                                             "CH0 Count Source",
                                             "CH1 Count Source",
                                             "CH0/CH1 Count Source",
                                             "CH0 Input Capture Select",
                                             "CH1 Input Capture Select",
                                             "CH0-O/P at compare match",
                                             "CH1-O/P at compare match",
                                             "CH0-PWM output",
                                             "CH1-PWM output"};
// Each list family's columns: register texts and comments after the item column, start flags.
struct ListColumns {
    int registerColumn;
    int commentColumn;
    int enableColumn;
};
// Lists 2 to 4 share the count-source columns, lists 5 to 8 share a second family and lists 9 and
// 10 a third.
constexpr ListColumns kListColumns[] = {
    {},
    {kModeRegister, kModeComment, 19},
    {kSourceRegister, kSourceComment, 29},
    {kSourceRegister, kSourceComment, 29},
    {kSourceRegister, kSourceComment, 29},
    {12, 24, 37},
    {12, 24, 37},
    {12, 24, 37},
    {12, 24, 37},
    {3, 6, 10},
    {3, 6, 10},
};

constexpr PageControl DropList(int n, PageRect frame, PageRect place, PageHandler handler = nullptr)
{
    PageControl list = Combobox(n, place, kListFrames[n], frame);
    list.registerColumn = kListColumns[n].registerColumn;
    list.commentColumn = kListColumns[n].commentColumn;
    list.enableColumn = kListColumns[n].enableColumn;
    list.ruleCaption = kListRuleCaptions[n];
    // List n takes tooltip 4 + n and active entry 3 + n, so the entries run from 4 for list 1 to
    // 13 for list 10, just before box 1's entry 14.
    list.tooltip = 4 + n;
    list.activeEntry = 3 + n;
    list.maskAt = {-1, ListPosition(n), -1, -1};
    list.flagRank = 1;
    list.saved = Saved::ByState;
    list.saveRank = 1;
    list.handler = handler;
    return list;
}

struct BoxIds {
    int frame;
    int unit;
};
constexpr BoxIds kBoxIds[] = {{0, 0},       {1285, 1121}, {1290, 1196}, {1253, 1454}, {1292, 1337},
                              {1294, 1199}, {1308, 1340}, {1307, 1123}, {1311, 1215}, {1300, 1129},
                              {1314, 1212}, {1287, 1124}, {1297, 1126}, {1288, 1130}, {1289, 1127},
                              {1293, 1133}, {1296, 1135}, {1317, 1217}, {1291, 1139}, {1301, 1143},
                              {1295, 1210}, {1303, 1132}, {1334, 1219}, {1298, 1137}, {1304, 1141}};

// The places the value boxes share: their frame, the box and its unit beside it.
struct BoxPlace {
    PageRect frame;
    PageRect box;
    PageRect unit;
};
constexpr BoxPlace kMiddleUpper = {{93, 73, 99, 37}, {99, 84, 66, 80}, {170, 86, 20, 8}};
constexpr BoxPlace kMiddleLower = {{93, 110, 99, 37}, {99, 121, 66, 80}, {170, 123, 20, 8}};
constexpr BoxPlace kRightUpper = {{199, 73, 101, 37}, {207, 84, 62, 80}, {273, 86, 24, 8}};
constexpr BoxPlace kRightLower = {{199, 110, 101, 37}, {207, 121, 62, 80}, {273, 123, 24, 8}};
constexpr BoxPlace kLeftLower = {{2, 125, 85, 48}, {5, 136, 62, 80}, {70, 138, 15, 8}};

constexpr BoxPlace Moved(BoxPlace place, int frameX, int frameY, int frameWidth, int unitY = 0)
{
    place.frame = {frameX, frameY, frameWidth, place.frame.cy};
    if (unitY)
        place.unit.y = unitY;
    return place;
}

constexpr PageControl Box(int n, BoxPlace place)
{
    const auto k = std::size_t(n);
    PageControl box = UnitBox(n, kBoxIds[k].frame, place.frame, kValueBoxIds[n], place.box,
                              kBoxIds[k].unit, place.unit);
    // Box 20 reads its start flags from column 6; every other box reads them from column 4.
    box.enableColumn = n == 20 ? 6 : 4;
    box.tooltip = 14 + n;
    // Box 1 takes entry 14, and box 20 takes 33 and 34 because its count is 2. Box 21 therefore
    // starts at 35 and box 24 ends at 38, just before the first check-box entry, 39, in
    // kBlockEntries.
    box.activeEntry = n <= 20 ? 13 + n : 14 + n;
    box.activeCount = n == 20 ? 2 : 1;
    box.maskAt = {-1, BoxPosition(n), -1, -1};
    box.flagRank = 2;
    box.boxRule = n == 2 ? BoxRule::FirstTextTwice : BoxRule::FirstText;
    // Boxes 1 to 8 are register boxes saved by their text; boxes 9 to 24 are time lists saved by
    // state and computed by kTimeComputes.
    if (n <= 8) {
        box.saved = Saved::ByText;
        box.saveRank = 4;
        box.compute = ComputeRegisterBox;
    } else {
        box.listOnly = true;
        box.saved = Saved::ByState;
        box.saveRank = 3;
        box.compute = kTimeComputes[n - 9];
    }
    // A change to box 20 also recomputes box 9, whose time reads ComboEditbox_20.
    if (n == 20)
        box.handler = PageHandlerOf(&CTimerRdPage::OnComboEditbox20Changed);
    return box;
}

// Box k (1 to 41) of a block, item `item` (1 to count) of its row.
constexpr PageControl BlockBox(int block, int item)
{
    const CheckBlock& b = kBlocks[block - 1];
    const int n = b.count;
    // The box number counts across all blocks: block 6, item 2 is 32 + 1 = 33.
    const int k = FirstBoxOf(block) + item - 1;
    // With count n, block 6 (n = 2), item 1 reads its register from column 3, its comment from 7
    // and its flags from 11; block 1 (n = 8), item 1 uses columns 9, 25 and 41.
    PageControl box{.kind = CheckBox,
                    .number = k,
                    .ids = {b.ids[std::size_t(item - 1)]},
                    .rects = {b.places[std::size_t(item - 1)]},
                    .registerColumn = n + 2 * item - 1,
                    .commentColumn = 3 * n + 2 * item - 1,
                    .enableColumn = 5 * n + 1,
                    .enableFlag = item - 1,
                    .tooltip = 38 + block,
                    .activeEntry = kBlockEntries[block - 1] + item - 1,
                    .maskAt = {-1, CheckPosition(k), -1, -1},
                    .inRules = false,
                    .flagRank = 3,
                    .saved = Saved::ByState,
                    .saveRank = 2,
                    .groupCaption = block,
                    .checkBlock = true};
    // A box does nothing while it is hidden and disabled.
    box.apply = RadioApply::WhileGroupShownOrEnabled;
    // Only the first box of a block carries the block's frame, so each frame is declared once.
    if (item == 1) {
        box.frameId = b.frameId;
        box.frame = b.frame;
    }
    // Both Checkbox_6 items get handlers that re-apply the count-source masks of lists 2 and 3.
    if (block == kCheckbox6Block)
        box.handler = item == 1 ? PageHandlerOf(&CTimerRdPage::OnCheckbox6Item1Clicked)
                                : PageHandlerOf(&CTimerRdPage::OnCheckbox6Item2Clicked);
    return box;
}

constexpr PageRect kUpperMiddle = {93, 0, 99, 36};
constexpr PageRect kLowerMiddle = {93, 36, 99, 37};

template <int N> constexpr PageHandler OutputList()
{
    return PageHandlerOf(&CTimerRdPage::OnOutputListSelChange<N>);
}

// Five radio groups, ten lists, 24 value boxes and 41 check boxes.
constexpr std::size_t kControlCount = 5 + 10 + 24 + 41;

// In the order of the settings line by rank: the five groups, the ten lists, the 41 check
// boxes, the sixteen time lists, the eight register boxes.
const std::array<PageControl, kControlCount> kControls = [] {
    std::array<PageControl, kControlCount> controls{};
    std::size_t i = 0;
    // The head group has no place among the 83 positions; its handler applies the masks that drive
    // the rest of the page.
    PageControl head = Radiobox(1, {1, 0, 85, 36}, {7, 8, 66, 11}, 14);
    head.tooltip = 0;
    head.enableColumn = 7;
    head.saved = Saved::ByState;
    head.handler = PageHandlerOf(&CTimerRdPage::OnRadiobox1Clicked);
    controls[i++] = head;
    controls[i++] = Group(2, kUpperMiddle, {104, 9, 85, 10}, 13);
    controls[i++] = Group(3, kLowerMiddle, {104, 46, 85, 10}, 13);
    controls[i++] = Group(4, kUpperMiddle, {104, 9, 85, 10}, 13);
    controls[i++] = Group(5, kLowerMiddle, {104, 46, 85, 10}, 13);
    controls[i++] = DropList(1, {1, 36, 85, 37}, {5, 45, 76, 80},
                             PageHandlerOf(&CTimerRdPage::OnCombobox1SelChange));
    controls[i++] = DropList(2, {2, 73, 85, 52}, {6, 84, 76, 80},
                             PageHandlerOf(&CTimerRdPage::OnCombobox2SelChange));
    controls[i++] = DropList(3, {2, 125, 85, 48}, {6, 136, 76, 80},
                             PageHandlerOf(&CTimerRdPage::OnCombobox3SelChange));
    controls[i++] = DropList(4, {2, 73, 85, 52}, {6, 84, 76, 80},
                             PageHandlerOf(&CTimerRdPage::OnCombobox4SelChange));
    controls[i++] = DropList(5, kUpperMiddle, {99, 10, 88, 80});
    controls[i++] = DropList(6, kLowerMiddle, {99, 46, 88, 80});
    controls[i++] = DropList(7, kUpperMiddle, {100, 11, 87, 80}, OutputList<7>());
    controls[i++] = DropList(8, kLowerMiddle, {99, 46, 88, 80}, OutputList<8>());
    controls[i++] = DropList(9, kUpperMiddle, {100, 10, 87, 80}, OutputList<9>());
    controls[i++] = DropList(10, kLowerMiddle, {99, 46, 88, 80}, OutputList<10>());
    for (int block = 1; block <= kBlockCount; ++block)
        for (int item = 1; item <= kBlocks[block - 1].count; ++item)
            controls[i++] = BlockBox(block, item);
    // Several boxes share one place, as boxes 9 and 21 share kMiddleUpper with boxes 1 to 4; the
    // layout masks decide which of them appears.
    const BoxPlace timePlaces[] = {
        kMiddleUpper,                      // 9
        kMiddleLower,                      // 10
        kRightUpper,                       // 11
        kRightUpper,                       // 12
        kRightUpper,                       // 13
        kRightLower,                       // 14
        kRightLower,                       // 15
        kRightLower,                       // 16
        kMiddleLower,                      // 17
        Moved(kRightUpper, 199, 73, 99),   // 18
        Moved(kRightLower, 199, 110, 99),  // 19
        kLeftLower,                        // 20
        kMiddleUpper,                      // 21
        kMiddleLower,                      // 22
        Moved(kRightUpper, 198, 73, 102),  // 23
        Moved(kRightLower, 198, 110, 102), // 24
    };
    for (int n = 9; n <= 24; ++n)
        controls[i++] = Box(n, timePlaces[n - 9]);
    // Box 5 keeps its frame but moves its unit to y 124; boxes 6 and 7 move their frame down one
    // step, to y 111.
    const BoxPlace registerPlaces[] = {
        kMiddleUpper,
        kMiddleUpper,
        kMiddleUpper,
        kMiddleUpper,
        Moved(kMiddleLower, 93, 110, 99, 124),
        Moved(kMiddleLower, 93, 111, 99),
        Moved(kMiddleLower, 93, 111, 99),
        kMiddleLower,
    };
    for (int n = 1; n <= 8; ++n)
        controls[i++] = Box(n, registerPlaces[n - 1]);
    return controls;
}();

} // namespace

CTimerRdPage::CTimerRdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerRdPage::ClearPageData()
{
    // The base clears its data first; then the mode flags and the saved CH0 selection go back to
    // zero.
    CPeripheralPage::ClearPageData();
    m_modeFlags.fill(0);
    m_savedCh0SourceSel = 0;
}

BOOL CTimerRdPage::OnInitDialog()
{
    CPeripheralPage::OnInitDialog();
    // Every Checkbox_7 box starts checked; the operation mode's masks then decide which of them
    // stay enabled.
    for (int id : kBlocks[kCheckbox7Block - 1].ids)
        CheckDlgButton(id, BST_CHECKED);
    return TRUE;
}

int CTimerRdPage::RowOf(PageControlKind kind, int number) const
{
    const PageControl* control = FindControl(kind, number);
    // Gives -1 when the page declares no such control.
    return control ? FindControlRow(*control) : -1;
}

// ---- Active names

bool CTimerRdPage::IsActiveControl(const PageControl& control) const
{
    // Only blocks 6 and 7 leave the base rule; their checked state comes from the dialog button
    // itself.
    if (control.kind != CheckBox || control.groupCaption < kCheckbox6Block)
        return CPeripheralPage::IsActiveControl(control);
    const bool checked = IsDlgButtonChecked(control.ids[0]) == BST_CHECKED;
    // Block 6 by each box's own check while the block is usable; block 7 by each box
    // while it shows, checked, whether a mode left it enabled or not.
    if (control.groupCaption == kCheckbox6Block)
        return checked && CPeripheralPage::IsActiveControl(control);
    return checked && IsShown(control.ids[0]);
}

std::string CTimerRdPage::ActiveNameOf(const PageControl& control) const
{
    if (control.kind == CheckBox && control.groupCaption == kCheckbox6Block) {
        // Each external clock box names its own register: by the block's caption, a second
        // box checked alone would take the first box's register.
        const int row = FindControlRow(control);
        // A control without a row, or a row whose register cell yields an empty key part, falls
        // back to the base name.
        const std::string name =
            row < 0 ? std::string() : GetKeyPart(m_dbTable.Get(row, control.registerColumn));
        return name.empty() ? CPeripheralPage::ActiveNameOf(control) : name;
    }
    if (control.kind != CheckBox || control.groupCaption != kCheckbox7Block)
        return CPeripheralPage::ActiveNameOf(control);
    // A block 7 box is named by the text stored for its box number, or by nothing when no text was
    // stored.
    const auto text = m_strCheckboxText.find(control.number);
    return text == m_strCheckboxText.end() ? std::string() : text->second;
}

BOOL CTimerRdPage::IsOptionSelected(const std::string& key, int n)
{
    // The conditions know the first three lists and the first five boxes only.
    const PageControl* control = FindControl(key);
    // A key that names no control goes to the base check.
    if (control && ((control->kind == List && control->number > 3) ||
                    (control->kind == ValueBox && control->number > 5)))
        return FALSE;
    return CPeripheralPage::IsOptionSelected(key, n);
}

void CTimerRdPage::AddValueFlags(PageValues& values) const
{
    // Flag 2 is set only by mode 4, kHalfPeriodMode.
    values.flags[kHalfPeriodFlag] = m_modeFlags[2];
}

// ---- The head group

void CTimerRdPage::OnRadiobox1Clicked()
{
    // When FollowHeadOption gives a negative option, no mask changes, but the parameter list still
    // refreshes.
    if (const int option = FollowHeadOption(1); option >= 0) {
        const int row = RowOf(RadioGroup, 1);
        ApplyRadiobox1EnableMask(m_dbTable.Get(row, kHeadEnableColumn + option));
        ApplyRadiobox1ShowHideMask(m_dbTable.Get(row, kHeadShowColumn + option));
        // Option 1 also runs the operation mode, so the mode's masks follow the head group's.
        if (option == 1)
            OnCombobox1SelChange();
    }
    RefreshParameterList("");
}

void CTimerRdPage::ApplyRadiobox1EnableMask(const std::string& mask)
{
    ApplyMask(kHeadPositions, mask);
}

void CTimerRdPage::ApplyRadiobox1ShowHideMask(const std::string& mask)
{
    ApplyShowHideMask(MaskDependents(kShowMask), mask, FrameShow::AnyShows);
    // Positions 73 and 74 are Checkbox_6's two boxes. After the general show mask has run, the
    // frame is hidden when both characters are 'H' or when either one is 'S'.
    const char first = CharAt(mask, kCheckbox6FirstPosition);
    const char second = CharAt(mask, kCheckbox6FirstPosition + 1);
    if ((first == 'H' && second == 'H') || first == 'S' || second == 'S')
        if (CWnd* frame = GetDlgItem(kCheckbox6Frame))
            frame->ShowWindow(SW_HIDE);
}

// ---- The operation mode

void CTimerRdPage::OnCombobox1SelChange()
{
    const PageControl& list = *FindControl(List, 1);
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    // Can be null, and each use checks it.
    auto* ch0Source = dynamic_cast<CComboBox*>(GetDlgItem(kComboboxIds[2]));
    const int index = SelectedItemPlace(list.ids[0]);
    // Mode 3 gives the flags {0, 1, 0, 0}. Mode 4 sets only flag 2 and remembers the CH0
    // selection, which the next other mode puts back. An index outside 0 to 5, such as no
    // selection, leaves the flags as they were.
    if (index == kHalfPeriodMode) {
        m_modeFlags = {0, 0, 1, 0};
        m_savedCh0SourceSel = ch0Source ? ch0Source->GetCurSel() : CB_ERR;
    } else if (index >= 0 && index <= 5) {
        m_modeFlags = {index == 2, index == 3, 0, index == 5};
        if (ch0Source)
            ch0Source->SetCurSel(m_savedCh0SourceSel);
    }
    // A mode none of the row's items names stores nothing and applies no mask.
    std::string text;
    if (row >= 0 && k > 0) {
        text = m_dbTable.Get(row, k + kModeRegister);
        StoreStatement(text, m_dbTable.Get(row, k + kModeComment));
        ApplyCombobox1EnableMask(m_dbTable.Get(row, k + kModeMask));
        // Each layout row applies the first one's layout.
        const int last = m_dbTable.GetRowCount() - 1;
        // Layout rows are searched from row 1 to the last row; when there are none, no show mask
        // is applied.
        const int first = m_dbTable.FindRow(kLayoutRow, 1, last);
        for (int layout = first; layout >= 0;
             layout = m_dbTable.FindRow(kLayoutRow, layout + 1, last))
            ApplyCombobox1ShowHideMask(m_dbTable.Get(first, k));
    }
    // Runs whether or not a mode item was found, so list 2's statement and boxes follow the new
    // mode flags.
    OnCombobox2SelChange();
    // A mode whose mask turns the CH0 count source off still shows its own list.
    if (!IsDlgItemEnabled(kComboboxIds[2]))
        RefreshParameterList(GetKeyPart(text));
}

void CTimerRdPage::ApplyCombobox1EnableMask(const std::string& mask)
{
    // A '0' at positions 9 to 11 has reset lists 2 to 4 to their first item, so the loop below
    // stores that item's texts.
    ApplyMask(kModePositions, mask);
    // The layout that follows, where the database gives one, computes the boxes again.
    for (int n = 2; n <= 4; ++n)
        StoreResetCountSource(n, CharAt(mask, ListPosition(n)));
}

void CTimerRdPage::ApplyCombobox1ShowHideMask(const std::string& mask)
{
    std::string layout = mask;
    // Boxes 1 and 9 share one place: when the layout shows both, box 1's character becomes a space
    // instead of 'S'.
    if (CharAt(layout, kBox1Position) == 'S' && CharAt(layout, kBox9Position) == 'S')
        layout[kBox1Position] = ' ';
    ApplyRadiobox1ShowHideMask(layout);
    {
        // All 70 reruns of kLayoutReruns run under one RefreshLock, which is released before
        // Invalidate.
        RefreshLock lock(*this);
        for (int id : kLayoutReruns)
            RunHandlerOf(id);
    }
    Invalidate();
}

// ---- Count sources

std::string CTimerRdPage::StoreCountSource(ListChoice choice)
{
    const auto [row, k] = choice;
    // For item k the texts come from columns 6 + 2k and 7 + 2k, and the comment from 21 + k: item
    // 2 reads columns 10, 11 and 23.
    const std::string first = m_dbTable.Get(row, kSourceRegister + 2 * k);
    const std::string second = m_dbTable.Get(row, kSourceRegister + 2 * k + 1);
    const std::string comment = m_dbTable.Get(row, kSourceComment + k);
    // StoreSecondStatement gets the slot of the first text and every item's second text, read from
    // column 9 in steps of 2 for seven items, so it can find the text stored earlier and replace
    // it.
    const int slot = StoreStatement(first, comment);
    // The item's second text replaces whichever item's second text the list wrote before.
    StoreSecondStatement(second, comment, slot,
                         m_dbTable.GetEvery(row, kSourceRegister + 3, 2, kSourceItems));
    return first;
}

void CTimerRdPage::ComputeCountedBoxes(int n)
{
    // One lock covers all the reruns of a call.
    RefreshLock lock(*this);
    const auto recompute = [this](std::span<const int> boxes) {
        for (int box : boxes)
            RunHandlerOf(kValueBoxIds[box]);
    };
    // List 2 recomputes the set of each mode flag that is set.
    if (n == 2) {
        if (m_modeFlags[0])
            recompute(kCh0BoxesOfFlag0);
        if (m_modeFlags[1])
            recompute(kCh0BoxesOfFlag1);
        if (m_modeFlags[3])
            recompute(kCh0BoxesOfFlag3);
    } else {
        recompute(n == 3 ? std::span<const int>(kCh1Boxes) : std::span<const int>(kCh0Ch1Boxes));
    }
}

void CTimerRdPage::CountSourceSelChange(int n)
{
    // EnabledChoiceOf gives nothing for a list that is off, and items past the seventh have no
    // source columns, so neither case stores anything.
    const auto choice = EnabledChoiceOf(*FindControl(List, n));
    if (!choice || choice->item > kSourceItems)
        return;
    const std::string first = StoreCountSource(*choice);
    ComputeCountedBoxes(n);
    RefreshParameterList(GetKeyPart(first));
}

bool CTimerRdPage::StoreResetCountSource(int n, char maskCharacter)
{
    // Only a '0' means the mask has reset the list. The choice is read even while the list is
    // disabled, and a true result tells the caller to recompute the boxes.
    if (maskCharacter != '0')
        return false;
    const auto choice = ChoiceOf(*FindControl(List, n));
    if (!choice || choice->item > kSourceItems)
        return false;
    StoreCountSource(*choice);
    return true;
}

void CTimerRdPage::OnCombobox2SelChange()
{
    CountSourceSelChange(2);
    // Outside mode 4 the CH0 source is kept, also while its list is off, to be put back
    // when mode 4 is left.
    if (m_modeFlags[2] == 0)
        if (const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(kComboboxIds[2])))
            m_savedCh0SourceSel = list->GetCurSel();
}

void CTimerRdPage::OnCombobox3SelChange()
{
    CountSourceSelChange(3);
}

void CTimerRdPage::OnCombobox4SelChange()
{
    CountSourceSelChange(4);
}

// ---- Output lists

void CTimerRdPage::OutputListSelChange(int n)
{
    const PageControl& list = *FindControl(List, n);
    const auto choice = EnabledChoiceOf(list);
    if (!choice)
        return;
    // The register text and comment follow the list family's columns; the masks come from the
    // columns in kOutputLists.
    const auto [row, k] = *choice;
    const std::string text = m_dbTable.Get(row, k + list.registerColumn);
    StoreStatement(text, m_dbTable.Get(row, k + list.commentColumn));
    const OutputBoxes& output = kOutputLists[n - kFirstOutputList];
    ApplyOutputListEnableMask(n, m_dbTable.Get(row, k + output.enableColumn));
    ApplyOutputListShowMask(n, m_dbTable.Get(row, k + output.showColumn));
    RefreshParameterList(GetKeyPart(text));
}

void CTimerRdPage::ApplyOutputListEnableMask(int n, const std::string& mask)
{
    ApplyMask(kOutputListMasks[std::size_t(n - kFirstOutputList)].Operation(), mask);
}

void CTimerRdPage::ApplyOutputListShowMask(int n, const std::string& mask)
{
    const OutputListMask& output = kOutputListMasks[std::size_t(n - kFirstOutputList)];
    // Shows and hides the same value boxes that the enable mask rules.
    ApplyShowHideMask(std::span(output.reruns).first(output.size), mask);
}

// ---- Value boxes

void CTimerRdPage::OnComboEditbox20Changed()
{
    const PageControl& box = *FindControl(ValueBox, 20);
    // A disabled box 20 neither recomputes nor refreshes.
    if (!IsDlgItemEnabled(box.ids[0]))
        return;
    {
        RefreshLock lock(*this);
        // Box 20 is computed before box 9, because box 9 reads its value.
        ComputeHandledBox(box);
        RunHandlerOf(kValueBoxIds[9]);
    }
    // The refresh key is column 2 of box 20's row.
    RefreshParameterList(m_dbTable.Get(FindControlRow(box), 2));
}

// ---- Check boxes

void CTimerRdPage::Checkbox6Clicked(int item)
{
    const int id = kBlocks[kCheckbox6Block - 1].ids[std::size_t(item - 1)];
    // Clicks on a hidden or disabled item are ignored.
    if (!IsShownAndEnabled(id))
        return;
    // Both items share the block's first row; column 12 holds the checked mask and column 13 the
    // cleared one, just past the enable column 11 (5 x 2 + 1).
    const int row = RowOf(CheckBox, FirstBoxOf(kCheckbox6Block));
    const bool checked = IsDlgButtonChecked(id) == BST_CHECKED;
    ApplyCheckbox6Mask(item, m_dbTable.Get(row, kCheckbox6CheckedMask + (checked ? 0 : 1)));
    // These are box numbers 32 and 33.
    CheckboxClicked(FirstBoxOf(kCheckbox6Block) + item - 1);
}

void CTimerRdPage::ApplyCheckbox6Mask(int item, const std::string& mask)
{
    ApplyMask(item == 1 ? kCh0SourceOperation : kCh1SourceOperation, mask.substr(0, 1));
    const int list = item == 1 ? 2 : 3;
    // A '0' has reset list 2 or list 3, so that list's first item's texts are stored and its boxes
    // are recomputed.
    if (StoreResetCountSource(list, CharAt(mask, 0)))
        ComputeCountedBoxes(list);
}
