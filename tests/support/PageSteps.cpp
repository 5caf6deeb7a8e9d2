/*
 * Runs user actions on a page through the test driver, and reads a peripheral page's parameter
 * slots as rows of a statement and its comment.
 */
#include "support/PageSteps.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"

bool Perform(CWnd& page, const UserAction& action)
{
    switch (action.kind) {
    case UserAction::Click:
        return TestDriver::Click(page, action.id);
    case UserAction::Pick:
        return TestDriver::PickItem(page, action.id, action.text);
    case UserAction::Type:
        return TestDriver::TypeText(page, action.id, action.text);
    case UserAction::Paste:
        return TestDriver::PasteText(page, action.id, action.text);
    }
    // Reached only for a kind outside the enum.
    return false;
}

Rows AllSlots(const CPeripheralPage& page)
{
    Rows statements;
    // m_paramComments is indexed alongside m_paramLines, so it must be at least as long. Row i
    // pairs line i with comment i.
    for (std::size_t i = 0; i < page.m_paramLines.size(); ++i)
        statements.push_back({page.m_paramLines[i], page.m_paramComments[i]});
    return statements;
}

std::string SettingsLine(CPeripheralPage& page, int instance)
{
    std::string line = page.GetSettingsTag(instance);
    // The tag is the starting value of the line that SaveSettingsLine works on in place; the
    // result is returned as it is.
    page.SaveSettingsLine(line);
    return line;
}

Rows Slots(const CPeripheralPage& page)
{
    Rows statements = AllSlots(page);
    // Only trailing empty slots are dropped. Empty slots between used ones stay, so each row keeps
    // its slot's index.
    while (!statements.empty() && statements.back() == Texts{"", ""})
        statements.pop_back();
    return statements;
}

Rows Listed(const Rows& statements)
{
    Rows rows;
    for (const Texts& slot : statements)
        if (!slot[0].empty())
            rows.push_back(slot);
    return rows;
}
