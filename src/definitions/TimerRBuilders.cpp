/*
 * Turns the definition lines of the three-phase motor control timer and the Timer RA, RE, RF, RC
 * and RD pages into page controls, described entirely as constant tables that BuildParamList
 * interprets. For each page, an array of ControlWord says which pieces of a radio, list, value box
 * or check box line are captions, items, masks, presets and defaults. An array of BoxFill binds
 * dialog box ids to the item lists those words fill. The two arrays must agree on list numbers:
 * list n and value box n land in the lists that MaskedBoxes and PresetBoxes hand out by position.
 * Hooks such as ReadLayoutFlag write page fields during the run, and ReadTimerRaCombobox2 reads
 * that flag.
 */
#include "definitions/TimerRBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/ThreePhaseMotorTimerPage.h"
#include "pages/timers_r/TimerRaPage.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

// ReadLayoutFlag compares piece 12 of the first radio group line with this text exactly, so any
// other spelling selects the older layout.
constexpr const char* kLayoutV131 = "v1.31";

// The item lists of the value boxes follow those of the list boxes.
constexpr int kFirstBoxList = 11;

// List n into its own item list: caption, items 1 to `count` masked by `maskPiece`,
// default 0/(count + 1).
constexpr ControlWord MaskedList(int n, int count, int maskPiece)
{
    return OwnItemsList(n, count, {{{0, count + 1}}}, maskPiece);
}

// Lists First to Last alike.
template <int First, int Last> constexpr auto MaskedLists(int count, int maskPiece)
{
    // The size is fixed at compile time, so MaskedLists<3, 10>(4, 14) yields eight words for lists
    // 3 to 10, stored from index 0.
    std::array<ControlWord, Last - First + 1> words{};
    for (int n = First; n <= Last; ++n)
        words[static_cast<std::size_t>(n - First)] = MaskedList(n, count, maskPiece);
    return words;
}

// Value box n: caption and unit, presets of piece `presetPiece` into the box's own item
// list.
constexpr ControlWord OwnValueBox(int n, int presetPiece,
                                  std::array<DefaultLine, 8> defaults = {{{0, 2}}},
                                  int firstBoxList = kFirstBoxList)
{
    // Box n sends its presets to list firstBoxList + n - 1: with the default of 11, box 1 uses
    // list 11 and box 4 uses list 14.
    return ValueBoxLine(n, 1, presetPiece, firstBoxList + n - 1, defaults);
}

// Value boxes First to Last alike.
template <int First, int Last>
constexpr auto ValueBoxLines(int presetPiece, int firstBoxList = kFirstBoxList)
{
    // The default line {0, 2} is spelled out here because firstBoxList comes after it in
    // OwnValueBox's parameters.
    std::array<ControlWord, Last - First + 1> words{};
    for (int n = First; n <= Last; ++n)
        words[static_cast<std::size_t>(n - First)] =
            OwnValueBox(n, presetPiece, {{{0, 2}}}, firstBoxList);
    return words;
}

// The id at index k gets item list k + 1 in masked mode, so {1080, 1086} takes lists 1 and 2.
template <std::size_t N> constexpr std::array<BoxFill, N> MaskedBoxes(const int (&ids)[N])
{
    std::array<BoxFill, N> boxes{};
    for (std::size_t n = 0; n < N; ++n)
        boxes[n] = {.id = ids[n], .list = static_cast<int>(n) + 1, .mode = FillMode::Masked};
    return boxes;
}

// The id at index k gets list firstBoxList + k, the list OwnValueBox(k + 1) fills, so each id
// shows the presets of value box k + 1.
template <std::size_t N>
constexpr std::array<BoxFill, N> PresetBoxes(const int (&ids)[N], int firstBoxList = kFirstBoxList)
{
    std::array<BoxFill, N> boxes{};
    for (std::size_t n = 0; n < N; ++n)
        boxes[n] = {.id = ids[n], .list = firstBoxList + static_cast<int>(n)};
    return boxes;
}

// Copies a, then b, into one array so that words or boxes built by different helpers form a single
// table.
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Joined(const std::array<T, A>& a, const std::array<T, B>& b)
{
    std::array<T, A + B> joined{};
    for (std::size_t i = 0; i < A; ++i)
        joined[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        joined[A + i] = b[i];
    return joined;
}

// Folds from the right: Joined(a, b, c) becomes Joined(a, Joined(b, c)); the requires clause
// leaves two-argument calls to the overload above.
template <class T, std::size_t A, class... Rest>
constexpr auto Joined(const std::array<T, A>& a, const Rest&... rest) requires(sizeof...(Rest) > 1)
{
    return Joined(a, Joined(rest...));
}

// Wraps single words in an array so they can be Joined with the arrays of MaskedLists and
// ValueBoxLines.
template <class T, class... More> constexpr auto Words(const T& first, const More&... more)
{
    return std::array<T, 1 + sizeof...(More)>{first, more...};
}

// ---- Three-phase motor control timer

// One item list takes both lists' items and every box's presets, each preset piece
// counted apart.
constexpr int kCombinedList = 0;
// Each counter tallies one preset piece apart, and a BoxFill reads its item count back by countOf.
// Box 3 has three counters because it takes presets from pieces 27, 28 and 29.
enum ThreePhaseCounter { kBox1 = 1, kBox2, kBox3A, kBox3B, kBox3C, kBox4 };

// "Radiobox_6" to "Radiobox_9" each name one button of the two idb pairs.
void ReadIdbButtonText(CThreePhaseMotorTimerPage& page, int n, const Pieces& pieces, BuildRun&)
{
    // Buttons 6 and 7 go to m_strRadioText[6] and buttons 8 and 9 go to [7]; an even n takes slot
    // 0 and an odd n takes slot 1.
    auto& texts = page.m_strRadioText[6 + (n - 6) / 2];
    // The list only grows, to at least two entries, so either button of a pair may come first
    // without dropping the other's text.
    texts.resize(std::max<std::size_t>(texts.size(), 2));
    texts[static_cast<std::size_t>((n - 6) % 2)] = PieceAt(pieces, 0);
}

constexpr ControlWord ThreePhaseBox(int n, ThreePhaseCounter counter)
{
    // Presets of piece 8 go into the combined list; the counter set below lets the matching
    // BoxFill find how many belong to this box.
    ControlWord word = ValueBoxLine(n, 1, 8, kCombinedList);
    word.presets[0].counter = counter;
    return word;
}

// Both lists share the combined list: the boxes table takes items 0 to 5 for the first list and 6
// to 11 for the second, then each box's presets by its counter.
constexpr ControlWord kThreePhaseWords[] = {
    Radios(1, 1),
    Radios(2, 2, {{{0, 3}, {0, 5}, {0, 7}, {0, 9}}}),
    Radios(3, 5),
    {.kind = RadioGroup,
     .first = 6,
     .last = 9,
     .captionPiece = -1,
     .hook = PageHook<ReadIdbButtonText>},
    {.kind = List,
     .first = 1,
     .last = 2,
     .items = {.first = 1, .count = 6, .list = kCombinedList},
     .defaults = {{{0, 7}}}},
    ThreePhaseBox(1, kBox1),
    ThreePhaseBox(2, kBox2),
    ThreePhaseBox(4, kBox4),
    {.kind = ValueBox,
     .first = 3,
     .last = 3,
     .firstText = 1,
     .textCount = 6,
     .presets = {{{.piece = 27, .list = kCombinedList, .counter = kBox3A},
                  {.piece = 28, .list = kCombinedList, .counter = kBox3B},
                  {.piece = 29, .list = kCombinedList, .counter = kBox3C}}},
     .defaults = {{{0, 7}, {0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}}}},
};

// Six items each for the two lists, then the boxes' presets by their counts.
constexpr BoxFill kThreePhaseBoxes[] = {
    {.id = 1080, .list = kCombinedList, .first = 0, .count = 6},
    {.id = 1086, .list = kCombinedList, .first = 6, .count = 6},
    {.id = 1222, .list = kCombinedList, .first = 12, .countOf = kBox1},
    {.id = 1305, .list = kCombinedList, .countOf = kBox2},
    {.id = 1297, .list = kCombinedList, .countOf = kBox3A},
    {.id = 1299, .list = kCombinedList, .countOf = kBox3B},
    {.id = 1468, .list = kCombinedList, .countOf = kBox3C},
    {.id = 1312, .list = kCombinedList, .countOf = kBox4},
};

// ---- Timer RA

void ReadLayoutFlag(CTimerRaPage& page, int, const Pieces& pieces, BuildRun&)
{
    // The flag is 1 only when the line's piece 12 reads v1.31; every other value, including a
    // missing piece, gives 0.
    page.m_bV131Layout = PieceAt(pieces, 12) == kLayoutV131 ? 1 : 0;
}

// "Combobox_2" is read by the layout flag as it stands when the line comes.
void ReadTimerRaCombobox2(CTimerRaPage& page, int n, const Pieces& pieces, BuildRun& run)
{
    // With the flag set, items come from pieces 1 to 8, the mask from piece 34 and the parameter
    // value from piece 9. Otherwise items come from pieces 1 to 5, the mask from piece 22 and the
    // value from piece 6.
    const int count = page.m_bV131Layout ? 8 : 5;
    // The item list is indexed by the list number n, here 2, the one the boxes table binds to
    // 1086.
    ItemList& list = run.lists[n];
    for (int i = 1; i <= count; ++i)
        list.texts.push_back(PieceAt(pieces, i));
    list.mask = PieceAt(pieces, page.m_bV131Layout ? 34 : 22);
    page.AddParameterLine(PieceAt(pieces, 0), PieceAt(pieces, count + 1));
}

// The radio group with ReadLayoutFlag comes first among the words, ahead of the list 2 word that
// depends on it.
constexpr ControlWord kTimerRaWords[] = {
    {.kind = RadioGroup, .firstText = 1, .textCount = 2, .hook = PageHook<ReadLayoutFlag>},
    Radios(2, 8),
    MaskedList(1, 5, 17),
    {.kind = List, .first = 2, .last = 2, .hook = PageHook<ReadTimerRaCombobox2>},
    MaskedList(3, 4, 14),
    MaskedList(4, 4, 14),
    MaskedList(5, 4, 14),
    OwnValueBox(1, 11, {{{0, 2}, {0, 3}}}),
    {.kind = ValueBox,
     .first = 2,
     .last = 2,
     .firstText = 1,
     .textCount = 2,
     .presets = {{{.piece = 19, .list = kFirstBoxList + 1},
                  {.piece = 20, .list = kFirstBoxList + 2}}},
     .defaults = {{{0, 3}, {0, 4}}}},
};
// The combo ids take lists 1 to 5. 1222 takes list 11 from value box 1, while 1286 and 1288 take
// lists 12 and 13, where value box 2 sends pieces 19 and 20.
constexpr auto kTimerRaBoxes =
    Joined(MaskedBoxes({1080, 1086, 1208, 1319, 1321}), PresetBoxes({1222, 1286, 1288}));

// ---- Timer RE

constexpr ControlWord kTimerReWords[] = {
    Radios(1, 1, {}),     Radios(2, 2),         Radios(3, 3, {{{0, 8}}}, 7), Radios(4, 8),
    MaskedList(1, 7, 23), MaskedList(2, 4, 14), OwnValueBox(1, 8),           OwnValueBox(2, 8),
    OwnValueBox(3, 11),   OwnValueBox(4, 8),
};
// The two combos take lists 1 and 2, and the four boxes take lists 11 to 14, filled by OwnValueBox
// 1 to 4.
constexpr auto kTimerReBoxes =
    Joined(MaskedBoxes({1080, 1086}), PresetBoxes({1222, 1305, 1309, 1312}));

// ---- Timer RF

constexpr ControlWord kTimerRfWords[] = {
    Radios(1, 1, {}),
    Radios(2, 5),
    MaskedList(1, 3, 14),
    MaskedList(2, 3, 11),
    MaskedList(3, 4, 14),
    MaskedList(4, 4, 14),
    MaskedList(5, 4, 14),
    MaskedList(6, 3, 11),
    OwnValueBox(1, 8),
    OwnValueBox(2, 8),
    CheckBoxes(1, 1, 6, {{{0, 7}, {0, 9}, {0, 11}, {0, 13}, {0, 15}, {0, 17}}}),
};
// The six combos take lists 1 to 6, and 1222 and 1305 take lists 11 and 12 from value boxes 1 and
// 2.
constexpr auto kTimerRfBoxes =
    Joined(MaskedBoxes({1080, 1086, 1208, 1319, 1321, 1231}), PresetBoxes({1222, 1305}));

// ---- Timer RC and Timer RD

// The boxes' item lists follow the page's lists.
template <std::size_t Lists>
constexpr int kBoxListsAfter = Lists < kFirstBoxList ? kFirstBoxList : Lists + 1;

// Both id tables are read from index 1, so list n and value box n get the n-th entries. The boxes'
// lists start where kBoxListsAfter says: 21 for Timer RC's twenty lists and 11 for Timer RD's ten.
template <std::size_t Lists, std::size_t Boxes> constexpr auto RcRdBoxes()
{
    int lists[Lists]{};
    int boxes[Boxes]{};
    for (std::size_t n = 0; n < Lists; ++n)
        lists[n] = kComboboxIds[n + 1];
    for (std::size_t n = 0; n < Boxes; ++n)
        boxes[n] = kValueBoxIds[n + 1];
    return Joined(MaskedBoxes(lists), PresetBoxes(boxes, kBoxListsAfter<Lists>));
}

// Value boxes 1 to 10 are told to start at list 21, the same start RcRdBoxes<20, 10> uses; a
// change to one needs the same change to the other.
constexpr auto kTimerRcWords =
    Joined(Words(Radios(1, 1, {}), Radios(2, 21)), ValueBoxLines<1, 10>(8, kBoxListsAfter<20>),
           Words(MaskedList(1, 4, 14), MaskedList(2, 7, 30)), MaskedLists<3, 10>(4, 14),
           MaskedLists<11, 13>(3, 11), MaskedLists<14, 15>(4, 14),
           Words(MaskedList(16, 3, 11), MaskedList(17, 5, 17), MaskedList(18, 7, 23)),
           MaskedLists<19, 20>(6, 20));
constexpr auto kTimerRcBoxes = RcRdBoxes<20, 10>();

// Default lines for the groups of eight check boxes, two pieces apart.
constexpr std::array<DefaultLine, 8> kEightByCaption = {
    {{0, 9}, {0, 11}, {0, 13}, {0, 15}, {0, 17}, {0, 19}, {0, 21}, {0, 23}}};

// The second argument of CheckBoxes runs on from group to group: 1, 9, 17, 23, 30, 32, 34. Value
// box 20 uses list 30 like its neighbours, but takes presets from piece 10 and two default lines.
constexpr auto kTimerRdWords = Joined(
    Words(Radios(1, 1, {}), Radios(2, 5), MaskedList(1, 6, 20)), MaskedLists<2, 4>(7, 30),
    MaskedLists<5, 8>(12, 38), MaskedLists<9, 10>(3, 11), ValueBoxLines<1, 19>(8),
    Words(OwnValueBox(20, 10, {{{0, 2}, {0, 3}}})), ValueBoxLines<21, 24>(8),
    Words(CheckBoxes(1, 1, 8, kEightByCaption), CheckBoxes(2, 9, 8, kEightByCaption),
          CheckBoxes(3, 17, 6, {{{0, 7}, {0, 9}, {0, 11}, {0, 13}, {0, 15}, {0, 17}}}),
          CheckBoxes(4, 23, 7,
                     {{{0, 8}, {0, 10}, {0, 12}, {0, 14}, {0, 16}, {0, 18}, {0, 20}, {0, 22}}}),
          CheckBoxes(5, 30, 2, {{{0, 3}, {0, 5}}}), CheckBoxes(6, 32, 2, {{{0, 3}, {0, 5}}}),
          // The one group whose default lines are named by each box's own text.
          CheckBoxes(7, 34, 8,
                     {{{1, 9}, {2, 11}, {3, 13}, {4, 15}, {5, 17}, {6, 19}, {7, 21}, {8, 23}}})));
// Ten lists and 24 value boxes, matching MaskedLists 1 to 10 and ValueBoxLines 1 to 24 above.
constexpr auto kTimerRdBoxes = RcRdBoxes<10, 24>();

} // namespace

// Its list prefix is spelled ComboBox with a capital B, unlike the other tables here.
const BuilderTable kThreePhaseMotorTimerBuilder = {
    .dialogValues = {"Three phase motor control timer"},
    .overrunCode = 1239,
    .prefixes = {"Radiobox", "ComboBox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kThreePhaseWords,
    .boxes = kThreePhaseBoxes,
    .closing = {Window, ClockPage, Clock2Page, Refresh, Items, RefreshPage, Show},
};

const BuilderTable kTimerRaBuilder = {
    .dialogValues = {"Timer RA"},
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerRaWords,
    .boxes = kTimerRaBoxes,
    .closing = {Window, ClockPage, Clock2Page, Items, Show},
};

const BuilderTable kTimerReBuilder = {
    .dialogValues = {"Timer RE"},
    .overrunCode = 1263,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerReWords,
    .boxes = kTimerReBoxes,
    .closing = {Window, ClockPage, Clock2Page, Refresh, Items, RefreshPage, Show},
};

// Timer RF and Timer RD are the only tables here that add the Checkbox prefix, matching the
// CheckBoxes words in their tables.
const BuilderTable kTimerRfBuilder = {
    .dialogValues = {"Timer RF"},
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox", "Checkbox"},
    .fileTexts = 4,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerRfWords,
    .boxes = kTimerRfBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Show},
};

// Timer RC and Timer RD are the only tables here that set line and piece limits and append their
// error rows; the others start at row 0.
const BuilderTable kTimerRcBuilder = {
    .dialogValues = {"Timer RC"},
    .lastLine = 99,
    .pieces = 100,
    .lineCapacity = 3600,
    .overrunCode = 1258,
    .pieceOverrun = {1114, 1115, 1000},
    .initialValueCell = {.length = 499},
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::Appended,
    .words = kTimerRcWords,
    .boxes = kTimerRcBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Show},
};

const BuilderTable kTimerRdBuilder = {
    .dialogValues = {"Timer RD"},
    .lastLine = 129,
    .pieces = 610,
    .lineCapacity = 3600,
    .overrunCode = 1265,
    .pieceOverrun = {1114, 1115, 1000},
    .initialValueCell = {.length = 499},
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox", "Checkbox"},
    .fileTexts = 2,
    .errorRows = ErrorRows::Appended,
    .words = kTimerRdWords,
    .boxes = kTimerRdBoxes,
    .closing = {Window, ClockPage, Clock2Page, Refresh, Items, RefreshPage, Show},
};

// Each builder only forwards its table; all the page's differences live in the tables above.
void BuildThreePhaseMotorTimerParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kThreePhaseMotorTimerBuilder, page, c, owner);
}

void BuildTimerRaParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerRaBuilder, page, c, owner);
}

void BuildTimerReParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerReBuilder, page, c, owner);
}

void BuildTimerRfParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerRfBuilder, page, c, owner);
}

void BuildTimerRcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerRcBuilder, page, c, owner);
}

void BuildTimerRdParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerRdBuilder, page, c, owner);
}
