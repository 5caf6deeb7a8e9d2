/*
 * Turns a page's table of PageControl declarations into what the frame works from: a child dialog
 * template listing each control's windows, the settings-line fields of the saved controls, and the
 * id list of each mask. MakePageTemplate walks the table in order. For each control it emits the
 * frame, the statics before the control, the control's own windows through AddControlWindows, then
 * the remaining statics. PageTemplateOf caches that template in a static map keyed by the table's
 * address, so each page class builds it once. MakeSettingFields and MakeMaskDependents read the
 * same table on their own and need no earlier call.
 */
#include "pages/frame/PageDeclaration.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Builds one control template from an id, kind, style bits and a declared place; the caption
// defaults to empty.
ControlTemplate WindowOf(int id, ControlKind kind, UINT style, const PageRect& place,
                         const char* text = "")
{
    return {id, kind, style, text, place.x, place.y, place.cx, place.cy};
}

// Appends the windows of the control's own ids, choosing style bits by kind; groupBoxBefore means
// a group box was the last window added, so that box already opens the tab group.
void AddControlWindows(std::vector<ControlTemplate>& windows, const PageControl& control,
                       bool groupBoxBefore)
{
    const int count = OptionCount(control);
    switch (control.kind) {
    case PageControlKind::RadioGroup: {
        // A set size below 1 is raised to 1 so the modulo never divides by zero; with setSize 2
        // and 5 options, radios 0, 2 and 4 start sets and get a tab stop.
        const int setSize = std::max(SetSize(control), 1);
        for (int k = 0; k < count; ++k) {
            const bool setStart = k % setSize == 0;
            // A radio set begins a group unless the group box just before it does.
            const bool groupStart = setStart && !(k == 0 && groupBoxBefore);
            windows.push_back(
                WindowOf(control.ids[k], ControlKind::RadioButton,
                         kAutoCheck | (setStart ? kTabStop : 0u) | (groupStart ? kGroupStart : 0u),
                         control.rects[k]));
        }
        break;
    }
    case PageControlKind::CheckBox: {
        // A run of check boxes is one tab group.
        const bool groupStart = windows.empty() || windows.back().kind != ControlKind::CheckBox;
        // With three check boxes declared in a row, only the first gets kGroupStart, because the
        // next two each follow a check box window.
        windows.push_back(WindowOf(control.ids[0], ControlKind::CheckBox,
                                   kAutoCheck | kTabStop | (groupStart ? kGroupStart : 0u),
                                   control.rects[0], control.text));
        break;
    }
    // A List is a combo with no edit field; a ValueBox gets kEditable unless listOnly is set, and
    // both sort only when sorted is set.
    case PageControlKind::List:
        windows.push_back(WindowOf(control.ids[0], ControlKind::ComboBox,
                                   kTabStop | (control.sorted ? kSort : 0u), control.rects[0]));
        break;
    case PageControlKind::ValueBox:
        windows.push_back(
            WindowOf(control.ids[0], ControlKind::ComboBox,
                     kTabStop | (control.listOnly ? 0u : kEditable) | (control.sorted ? kSort : 0u),
                     control.rects[0]));
        break;
    // A Label adds its static only when OptionCount is positive; its frame, if any, was already
    // added by the caller.
    case PageControlKind::Label:
        if (count > 0)
            windows.push_back(WindowOf(control.ids[0], ControlKind::Static, 0, control.rects[0]));
        break;
    }
}

} // namespace

DialogTemplate MakePageTemplate(const PagePolicy& policy, std::span<const PageControl> controls)
{
    // Starts from the policy's id and size, an empty caption, child style and no controls; windows
    // aliases the control list, so each push below lands in the returned template.
    DialogTemplate dialog = {
        policy.templateId, "", policy.width, policy.height, DialogStyle::Child, 0, {}};
    std::vector<ControlTemplate>& windows = dialog.controls;
    for (const PageControl& control : controls) {
        // A layout-only entry adds just its frame window with its caption and no style bits, and
        // nothing else of it is emitted.
        if (control.layout) {
            windows.push_back(
                WindowOf(control.frameId, control.frameKind, 0, control.frame, control.text));
            continue;
        }
        // Only a group box frame opens a tab group; a frame of any other kind is added with no
        // style.
        const bool groupBox = control.frameId && control.frameKind == ControlKind::GroupBox;
        if (control.frameId)
            windows.push_back(WindowOf(control.frameId, control.frameKind,
                                       groupBox ? kGroupStart : 0u, control.frame));
        // Adds the statics with indices from up to to, skipping zero ids, so extraIds may contain
        // gaps.
        const auto extras = [&](int from, int to) {
            for (int i = from; i < to; ++i)
                if (control.extraIds[i])
                    windows.push_back(WindowOf(control.extraIds[i], ControlKind::Static, 0,
                                               control.extraRects[i]));
        };
        extras(0, control.extrasBefore);
        // The first radio relies on the group box's group flag only when no static lies between
        // them; for example, a group box followed by one unit static makes the first radio start
        // its own group.
        AddControlWindows(windows, control, groupBox && control.extrasBefore == 0);
        extras(control.extrasBefore, static_cast<int>(control.extraIds.size()));
    }
    return dialog;
}

const DialogTemplate& PageTemplateOf(const PagePolicy& policy,
                                     std::span<const PageControl> controls)
{
    // One template per page class: its declaration's address names it.
    static std::map<const void*, std::unique_ptr<DialogTemplate>> made;
    // An empty span has no data address to tell pages apart, so the policy's address is used as
    // the key instead.
    const void* key = controls.empty() ? static_cast<const void*>(&policy) : controls.data();
    std::unique_ptr<DialogTemplate>& entry = made[key];
    // operator[] inserts a null entry the first time a key is seen, and this test fills it; later
    // calls with the same key ignore their arguments and return the stored template, whose address
    // stays fixed inside its unique_ptr.
    if (!entry)
        entry = std::make_unique<DialogTemplate>(MakePageTemplate(policy, controls));
    return *entry;
}

std::vector<SettingField> MakeSettingFields(std::span<const PageControl> controls)
{
    // Layout windows and controls that are not saved get no field.
    std::vector<const PageControl*> saved;
    for (const PageControl& control : controls)
        if (control.saved != Saved::No && !control.layout)
            saved.push_back(&control);
    // stable_sort keeps declaration order among equal ranks; for example, ranks 2, 1, 2 put the
    // second control first, then the first and third in their declared order.
    std::stable_sort(saved.begin(), saved.end(), [](const PageControl* a, const PageControl* b) {
        return a->saveRank < b->saveRank;
    });
    std::vector<SettingField> fields;
    for (const PageControl* control : saved) {
        switch (control->kind) {
        case PageControlKind::RadioGroup: {
            const int setSize = std::max(SetSize(*control), 1);
            const int count = OptionCount(*control);
            for (int k = 0; k < count; ++k) {
                // Each radio gets a Check field tagged with its set index k / setSize. Only the
                // last radio of each set, or the last radio overall, carries the control pointer.
                // With setSize 3 and 5 radios, radios 2 and 4 carry it, and the indices run 0, 0,
                // 0, 1, 1.
                const bool setEnd = (k + 1) % setSize == 0 || k + 1 == count;
                fields.push_back(
                    {SettingKind::Check, control->ids[k], setEnd ? control : nullptr, k / setSize});
            }
            break;
        }
        case PageControlKind::CheckBox:
            fields.push_back({SettingKind::Check, control->ids[0], control});
            break;
        case PageControlKind::List:
            fields.push_back({SettingKind::Selection, control->ids[0], control});
            break;
        // A value box saved ByText records its text; any other saved mode records its selection.
        case PageControlKind::ValueBox:
            fields.push_back(
                {control->saved == Saved::ByText ? SettingKind::Text : SettingKind::Selection,
                 control->ids[0], control});
            break;
        // A saved Label adds no field.
        case PageControlKind::Label:
            break;
        }
    }
    return fields;
}

std::vector<int> MakeMaskDependents(std::span<const PageControl> controls, int maskIndex)
{
    std::vector<int> dependents;
    // An out-of-range index returns an empty list instead of reading past maskAt.
    if (maskIndex < 0 || maskIndex >= kPageMasks)
        return dependents;
    for (const PageControl& control : controls) {
        const int at = control.maskAt[static_cast<std::size_t>(maskIndex)];
        // A negative maskAt entry means this mask does not cover the control.
        if (at < 0 || control.layout)
            continue;
        // A radio group takes one position per option from at onward, and any other control takes
        // one; for example, a group of three with at 4 fills positions 4, 5 and 6.
        const int count = control.kind == PageControlKind::RadioGroup ? OptionCount(control) : 1;
        for (int k = 0; k < count; ++k) {
            const auto position = static_cast<std::size_t>(at + k);
            // The list grows to the highest position used, and gaps hold 0; a later control at the
            // same position overwrites an earlier one.
            if (dependents.size() <= position)
                dependents.resize(position + 1, 0);
            dependents[position] = control.ids[k];
        }
    }
    return dependents;
}
