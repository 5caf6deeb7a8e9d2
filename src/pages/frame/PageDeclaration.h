#pragma once

#include "pages/frame/PageControls.h"
#include "pages/frame/PagePolicy.h"
#include "platform/DialogTemplate.h"

#include <array>
#include <span>
#include <vector>

// What the frame makes of a page's declaration (its PageControl table), and the ids the
// page layouts share.

// The page's dialog template: the windows of its controls in declaration order (frame,
// the statics before it, the control's own windows, the statics after it), sized as the
// policy says. Made once per page class and kept for the program's life.
const DialogTemplate& PageTemplateOf(const PagePolicy& policy,
                                     std::span<const PageControl> controls);
DialogTemplate MakePageTemplate(const PagePolicy& policy, std::span<const PageControl> controls);

// The settings-line fields of the saved controls, by rank, then in declaration order. The
// fields of a radio set end with its handler; a list's or box's field runs its own.
std::vector<SettingField> MakeSettingFields(std::span<const PageControl> controls);

// The control ids of mask `maskIndex`, in mask order; a position no control takes holds 0.
std::vector<int> MakeMaskDependents(std::span<const PageControl> controls, int maskIndex);

// The ids a definition key names on every page: the group box and the first two radios
// of "Radiobox_n" (larger groups add ids of their page), the list of "Combobox_n".
struct RadioboxIds {
    int frame = 0;
    int first = 0;
    int second = 0;
};

inline constexpr RadioboxIds kRadioboxIds[] = {
    {},
    {1152, 1008, 1009},
    {1153, 1062, 1064},
    {1154, 1068, 1070},
    {1151, 1076, 1077},
    {1155, 1081, 1083},
    {1172, 1095, 1096},
    {1174, 1098, 1101},
    {1531, 1105, 1107},
    {1178, 1176, 1177},
    {1181, 1529, 1530},
    {1283, 1281, 1282},
    {1373, 1372, 1374},
    {1371, 1348, 1370},
    {1375, 1376, 1377},
    {1378, 1379, 1380},
    {1381, 1382, 1383},
    {1386, 1384, 1385},
    {1389, 1387, 1388},
    {1394, 1391, 1393},
    {1397, 1395, 1396},
    {1501, 1499, 1500},
    {1504, 1502, 1503},
    {1507, 1505, 1506},
    {1513, 1508, 1509},
    {1512, 1510, 1511},
    {1517, 1514, 1515},
};

// The shared radio pair that holds the id; null for a window that is no such radio.
constexpr const RadioboxIds* RadioPairOf(int id)
{
    for (const RadioboxIds& pair : kRadioboxIds)
        if (pair.first != 0 && (pair.first == id || pair.second == id))
            return &pair;
    return nullptr;
}

inline constexpr int kComboboxIds[] = {0,    1080, 1086, 1208, 1319, 1321, 1231,
                                       1435, 1082, 1084, 1087, 1091, 1094, 1089,
                                       1092, 1234, 1235, 1236, 1237, 1238, 1239};
// The box of "ComboEditbox_n", for the pages with up to 24 value boxes.
inline constexpr int kValueBoxIds[] = {0,    1222, 1305, 1309, 1312, 1315, 1224, 1332, 1336,
                                       1230, 1339, 1225, 1228, 1235, 1227, 1237, 1240, 1342,
                                       1243, 1245, 1318, 1233, 1344, 1244, 1246};
// The group box that shows the caption of "Combobox_1".
inline constexpr int kCombobox1Frame = 1168;

// `count` places from `first` on, each `dx` and `dy` further.
constexpr std::array<PageRect, PageControl::kMaxIds> Stacked(PageRect first, int dy, int dx = 0)
{
    std::array<PageRect, PageControl::kMaxIds> rects{};
    for (int k = 0; k < PageControl::kMaxIds; ++k)
        rects[k] = {first.x + k * dx, first.y + k * dy, first.cx, first.cy};
    return rects;
}

// "Radiobox_n" with its shared ids, its frame and its radios stacked `dy` apart; `more`
// are the page's own ids of options 3 and on.
constexpr PageControl Radiobox(int n, PageRect frame, PageRect firstRadio, int dy,
                               std::array<int, PageControl::kMaxIds - 2> more = {})
{
    PageControl control;
    control.kind = PageControlKind::RadioGroup;
    control.number = n;
    control.frameId = kRadioboxIds[n].frame;
    control.frame = frame;
    control.ids = {kRadioboxIds[n].first, kRadioboxIds[n].second};
    for (std::size_t k = 0; k < more.size(); ++k)
        control.ids[k + 2] = more[k];
    control.rects = Stacked(firstRadio, dy);
    return control;
}

// "Combobox_n" with its shared id and place; its frame where the page gives one.
constexpr PageControl Combobox(int n, PageRect place, int frameId = 0, PageRect frame = {})
{
    PageControl control;
    control.kind = PageControlKind::List;
    control.number = n;
    control.frameId = frameId;
    control.frame = frame;
    control.ids = {kComboboxIds[n]};
    control.rects = {place};
    return control;
}

// A radio group whose option k writes the register text of column 3 + k with the comment
// of column 5 + k, its start flags in column 7; kept by the settings line.
constexpr PageControl RegisterGroup(PageControl group, int tooltip, int activeEntry,
                                    PageHandler handler = nullptr)
{
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = 7;
    group.tooltip = tooltip;
    group.activeEntry = activeEntry;
    group.saved = Saved::ByState;
    group.handler = handler;
    return group;
}

// Value box n in its frame, with its unit static beside it where `unitId` is set.
constexpr PageControl UnitBox(int n, int frameId, PageRect frame, int boxId, PageRect place,
                              int unitId, PageRect unit, ValueCompute compute = nullptr)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = n;
    box.frameId = frameId;
    box.frame = frame;
    box.ids = {boxId};
    box.rects = {place};
    if (unitId) {
        box.extraIds = {unitId};
        box.extraRects = {unit};
    }
    box.compute = compute;
    return box;
}

// The six check boxes of the block "Checkbox_1" in group box 1202, whose one row holds
// box n's register text while checked in column 2n + 5, while cleared in 2n + 6, their
// comments 12 columns on and its start flag as character n - 1 of column 31. Box 1 shows
// the frame and names the block six times among the active names from `activeEntry` on.
inline constexpr int kCheckBlockIds[] = {1041, 1198, 1323, 1324, 1325, 1326};
constexpr PageControl CheckBlockBox(int n, PageRect place, PageRect frame, int activeEntry)
{
    PageControl box;
    box.kind = PageControlKind::CheckBox;
    box.number = n;
    if (n == 1) {
        box.frameId = 1202;
        box.frame = frame;
        box.activeEntry = activeEntry;
        box.activeCount = 6;
    }
    box.ids = {kCheckBlockIds[n - 1]};
    box.rects = {place};
    box.apply = RadioApply::WhileGroupShownOrEnabled;
    box.registerColumn = 5 + 2 * n;
    box.commentColumn = 17 + 2 * n;
    box.enableColumn = 31;
    box.enableFlag = n - 1;
    box.saved = Saved::ByState;
    box.groupCaption = 1;
    box.checkBlock = true;
    return box;
}

// A window of the layout alone: a heading or a frame no key names.
constexpr PageControl LayoutWindow(int id, ControlKind kind, const char* text, PageRect place)
{
    PageControl control;
    control.kind = PageControlKind::Label;
    control.frameId = id;
    control.frame = place;
    control.frameKind = kind;
    control.inRules = false;
    control.layout = true;
    control.text = text;
    return control;
}
