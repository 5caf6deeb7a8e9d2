/*
 * Checks what a page's control declarations turn into: the dialog template MakePageTemplate
 * builds, the settings fields and mask dependents taken from the same array, and the fixed ids the
 * Radiobox and Combobox helpers hand out. Windows flattens each template window into one
 * comparable string. kControls serves several tests, so the template, the fields and the masks are
 * all read from one declaration.
 */
#include "pages/frame/PageDeclaration.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One line per window: id, kind, style bits, text and place.
std::vector<std::string> Windows(const DialogTemplate& dialog)
{
    std::vector<std::string> lines;
    for (const ControlTemplate& c : dialog.controls) {
        std::ostringstream line;
        // The kind prints as its enum number and the text is quoted, so an empty caption shows as
        // '' and keeps the fields apart.
        line << c.id << ' ' << static_cast<int>(c.kind) << ' ' << c.style << " '" << c.text << "' "
             << c.x << ',' << c.y << ',' << c.cx << ',' << c.cy;
        lines.push_back(line.str());
    }
    return lines;
}

// The first test expects these three numbers back as the template's id, cx and cy.
constexpr PagePolicy kPolicy = {.templateId = 950, .width = 200, .height = 90, .tag = "T"};

// A heading, a framed group of three radios, a radio line of two sets under a static, two
// check boxes, a list with a label before it and a unit after it, a value box and a label.
const PageControl kControls[] = {
    LayoutWindow(1056, ControlKind::GroupBox, "Pins", {0, 0, 200, 90}),
    [] {
        // The first radio's rect repeats 10 units lower for each further radio. That gives y 14,
        // 24 and 34 for ids 1062, 1064 and 1075, all inside the frame 1153.
        PageControl group = Radiobox(2, {4, 4, 60, 40}, {8, 14, 50, 9}, 10, {1075});
        group.saved = Saved::ByState;
        // Rank 1 moves all three radios to the end of the settings fields, after every rank-0
        // control, although the group is declared second.
        group.saveRank = 1;
        // Each entry is this control's place in one mask, and -1 keeps it out. The first entry
        // puts the group third in the enable mask, after the check box at 0 and the list at 1. The
        // third entry makes it the only member of mask 2.
        group.maskAt = {2, -1, 0, -1};
        return group;
    }(),
    {.kind = PageControlKind::RadioGroup,
     .number = 3,
     .frameId = 1011,
     .frame = {70, 4, 20, 8},
     .frameKind = ControlKind::Static,
     .ids = {1068, 1070, 1075 + 1, 1088},
     .rects = Stacked({92, 4, 20, 9}, 0, 22),
     .sets = 2,
     .saved = Saved::ByState},
    {.kind = PageControlKind::CheckBox,
     .number = 1,
     .ids = {1013},
     .rects = {PageRect{4, 50, 60, 9}},
     .maskAt = {0, -1, -1, -1},
     .saved = Saved::ByState},
    {.kind = PageControlKind::CheckBox,
     .number = 2,
     .ids = {1114},
     .rects = {PageRect{4, 60, 60, 9}}},
    [] {
        // Combobox takes the list id 1086 from the number 2. The frame 1183 is emitted before the
        // list window.
        PageControl list = Combobox(2, {120, 20, 40, 60}, 1183, {100, 16, 96, 20});
        list.extraIds = {1138, 1142};
        list.extraRects = {PageRect{102, 22, 16, 8}, PageRect{162, 22, 20, 8}};
        // With one extra placed before, the label 1138 precedes the list window 1086 and the unit
        // 1142 follows it.
        list.extrasBefore = 1;
        list.maskAt = {1, -1, -1, -1};
        list.saved = Saved::ByState;
        return list;
    }(),
    {.kind = PageControlKind::ValueBox,
     .number = 1,
     .ids = {1222},
     .rects = {PageRect{100, 40, 40, 60}},
     .saved = Saved::ByText},
    {.kind = PageControlKind::ValueBox,
     .number = 2,
     .ids = {1223},
     .rects = {PageRect{100, 54, 40, 60}},
     .saved = Saved::ByState},
    {.kind = PageControlKind::Label,
     .number = 1,
     .ids = {1099},
     .rects = {PageRect{100, 70, 90, 8}}},
};

TEST(PageDeclarationTest, TheTemplateTakesEveryWindowInDeclarationOrder)
{
    // Group 3's four radios are laid 22 apart across, x 92 to 158, and the first radio of each of
    // its two sets carries the group bit (35 for 1068 and 1076). In group 2 the group bit sits on
    // the frame 1153, and its first radio 1062 has only 34. Value boxes show 258 (tab stop plus
    // editable), while the list shows only the tab stop.
    const DialogTemplate dialog = MakePageTemplate(kPolicy, kControls);
    EXPECT_EQ(dialog.id, 950);
    EXPECT_EQ(dialog.cx, 200);
    EXPECT_EQ(dialog.cy, 90);
    EXPECT_EQ(dialog.style, DialogStyle::Child);
    // Style bits: 1 group start, 2 tab stop, 32 auto check, 256 editable.
    EXPECT_EQ(Windows(dialog), (std::vector<std::string>{
                                   "1056 3 0 'Pins' 0,0,200,90", "1153 3 1 '' 4,4,60,40",
                                   "1062 1 34 '' 8,14,50,9",     "1064 1 32 '' 8,24,50,9",
                                   "1075 1 32 '' 8,34,50,9",     "1011 4 0 '' 70,4,20,8",
                                   "1068 1 35 '' 92,4,20,9",     "1070 1 32 '' 114,4,20,9",
                                   "1076 1 35 '' 136,4,20,9",    "1088 1 32 '' 158,4,20,9",
                                   "1013 2 35 '' 4,50,60,9",     "1114 2 34 '' 4,60,60,9",
                                   "1183 3 1 '' 100,16,96,20",   "1138 4 0 '' 102,22,16,8",
                                   "1086 6 2 '' 120,20,40,60",   "1142 4 0 '' 162,22,20,8",
                                   "1222 6 258 '' 100,40,40,60", "1223 6 258 '' 100,54,40,60",
                                   "1099 4 0 '' 100,70,90,8",
                               }));
    // One template per declaration, for the program's life.
    EXPECT_EQ(&PageTemplateOf(kPolicy, kControls), &PageTemplateOf(kPolicy, kControls));
}

TEST(PageDeclarationTest, AValueBoxThatOffersItsPresetsAloneHasNoEditField)
{
    const PageControl boxes[] = {
        {.kind = PageControlKind::ValueBox,
         .number = 1,
         .ids = {1222},
         .rects = {PageRect{4, 4, 40, 60}}},
        {.kind = PageControlKind::ValueBox,
         .number = 2,
         .ids = {1305},
         .rects = {PageRect{4, 20, 40, 60}},
         .listOnly = true},
    };
    // The listOnly box drops the editable bit 256, leaving only the tab stop 2, while the ordinary
    // value box keeps 258.
    EXPECT_EQ(Windows(MakePageTemplate(kPolicy, boxes)),
              (std::vector<std::string>{"1222 6 258 '' 4,4,40,60", "1305 6 2 '' 4,20,40,60"}));
}

TEST(PageDeclarationTest, ListsAndValueBoxesSortTheirItemsWhereDeclared)
{
    const PageControl controls[] = {
        Combobox(1, {4, 4, 40, 60}),
        [] {
            PageControl list = Combobox(2, {4, 20, 40, 60});
            list.sorted = true;
            return list;
        }(),
        {.kind = PageControlKind::ValueBox,
         .number = 1,
         .ids = {1222},
         .rects = {PageRect{4, 36, 40, 60}},
         .sorted = true},
    };
    // Sorting adds 64 to the bits a control already has: list 1080 stays 2 unsorted, list 1086
    // becomes 66, and the value box goes from 258 to 322.
    EXPECT_EQ(Windows(MakePageTemplate(kPolicy, controls)),
              (std::vector<std::string>{"1080 6 2 '' 4,4,40,60", "1086 6 66 '' 4,20,40,60",
                                        "1222 6 322 '' 4,36,40,60"}));
}

TEST(PageDeclarationTest, SettingsFieldsFollowRankThenDeclarationAndEndEachRadioSet)
{
    // Kinds come out as 0 for radios and check boxes, 1 for the ByState list and value box, and 2
    // for the ByText box. The check box 1114 and the label declare no saved state and make no
    // field.
    const std::vector<SettingField> fields = MakeSettingFields(kControls);
    std::vector<std::string> described;
    // Among radios, only the last of each set carries its control and set number: 1070 ends set 0
    // of group 3 and 1088 ends set 1. The radios before them print "-".
    for (const SettingField& field : fields)
        described.push_back(std::to_string(static_cast<int>(field.kind)) + " " +
                            std::to_string(field.id) + " " +
                            (field.control ? KeyPrefixOf(field.control->kind) +
                                                 std::to_string(field.control->number) + "/" +
                                                 std::to_string(field.set)
                                           : std::string("-")));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "0 1068 -",
                             "0 1070 Radiobox_3/0",
                             "0 1076 -",
                             "0 1088 Radiobox_3/1",
                             "0 1013 Checkbox_1/0",
                             "1 1086 Combobox_2/0",
                             "2 1222 ComboEditbox_1/0",
                             "1 1223 ComboEditbox_2/0",
                             "0 1062 -",
                             "0 1064 -",
                             "0 1075 Radiobox_2/0",
                         }));
}

TEST(PageDeclarationTest, MaskDependentsStandAtTheirDeclaredPositions)
{
    EXPECT_EQ(MakeMaskDependents(kControls, kEnableMask),
              (std::vector<int>{1013, 1086, 1062, 1064, 1075}));
    EXPECT_EQ(MakeMaskDependents(kControls, kShowMask), std::vector<int>());
    // Mask 2 holds only group 2, the one control whose third maskAt entry is set, so it yields
    // that group's three radios.
    EXPECT_EQ(MakeMaskDependents(kControls, 2), (std::vector<int>{1062, 1064, 1075}));
    EXPECT_EQ(MakeMaskDependents(kControls, kPageMasks), std::vector<int>());
}

TEST(PageDeclarationTest, TheSharedIdsNameTheSameControlsOnEveryPage)
{
    // With no ids passed, Radiobox takes the shared ones for group 9: frame 1178 and radios 1176
    // and 1177. The numbers do not rise evenly with the group or list number: list 1 is 1080, list
    // 2 is 1086 and list 10 is 1087. A list declared without a frame gets frame id 0.
    const PageControl group = Radiobox(9, {}, {}, 0);
    EXPECT_EQ(group.frameId, 1178);
    EXPECT_EQ(group.ids, (std::array<int, PageControl::kMaxIds>{1176, 1177}));
    EXPECT_EQ(Radiobox(22, {}, {}, 0).ids[1], 1503);
    EXPECT_EQ(Combobox(1, {}).ids[0], 1080);
    EXPECT_EQ(Combobox(10, {}).ids[0], 1087);
    EXPECT_EQ(Combobox(5, {}).frameId, 0);
}

} // namespace
