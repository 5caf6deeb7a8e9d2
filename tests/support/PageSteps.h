#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CPeripheralPage;
class CWnd;

// What the page tests share: the user's actions as table entries, the driver that runs a
// table of steps, and readers of a page's slots.

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// One user action on a control of a page: a click, a pick of an item by its text, or a
// typed or pasted text that replaces the box's text.
struct UserAction {
    enum Kind { Click, Pick, Type, Paste };
    Kind kind = Click;
    int id = 0;
    std::string text;
};

inline UserAction Click(int id)
{
    return {UserAction::Click, id, {}};
}
inline UserAction Pick(int id, std::string item)
{
    return {UserAction::Pick, id, std::move(item)};
}
inline UserAction Type(int id, std::string text)
{
    return {UserAction::Type, id, std::move(text)};
}

inline UserAction Paste(int id, std::string text)
{
    return {UserAction::Paste, id, std::move(text)};
}

// Does the action through the platform's test driver; false when the user could not.
bool Perform(CWnd& page, const UserAction& action);

// The page's settings line with its tag (of instance `instance` for a numbered tag).
std::string SettingsLine(CPeripheralPage& page, int instance = 0);

// The page's statements and comments, slot by slot up to the last one in use.
Rows Slots(const CPeripheralPage& page);
// Every slot, the empty ones too.
Rows AllSlots(const CPeripheralPage& page);
// The slots as a list that shows every slot shows them: the empty slots left out.
Rows Listed(const Rows& statements);

// A step table: for each step (a struct with `what` and `action`), the action, then the
// test's own checks, each under the step's name. A step whose action fails ends the run.

template <class Step>
void RunSteps(CWnd& page, const std::vector<Step>& steps,
              const std::function<void(const Step&)>& check)
{
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Perform(page, step.action));
        check(step);
    }
}
