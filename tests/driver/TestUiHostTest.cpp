/*
 * Checks the test host's own contract: it installs itself and answers message boxes from its
 * script, then IDOK. It records message texts and types in order, turns AfxExitProcess into a
 * CProcessExit the test can catch, and reports OLE as m_oleSucceeds says. Nested hosts put back
 * the previous host as each one ends.
 */
#include "driver/TestUiHost.h"

#include <gtest/gtest.h>

namespace {

TEST(TestUiHostTest, RecordsAnswersAndTurnsTheProcessEndIntoAResult)
{
    TestUiHost host;
    EXPECT_EQ(&GetUiHost(), &host);
    host.ScriptAnswers({IDCANCEL});
    EXPECT_EQ(AfxMessageBox("first", MB_OKCANCEL), IDCANCEL);
    // The script held one answer, so this second box falls back to IDOK, and its type defaults to
    // MB_OK.
    EXPECT_EQ(AfxMessageBox("second"), IDOK);
    EXPECT_EQ(host.m_messages, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(host.m_messageTypes, (std::vector<UINT>{MB_OKCANCEL, MB_OK}));

    int code = -1;
    try {
        AfxExitProcess(3);
    } catch (const CProcessExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 3);

    host.m_oleSucceeds = false;
    EXPECT_FALSE(AfxOleInit());
}

TEST(TestUiHostTest, RestoresThePreviousHost)
{
    UiHost* before = &GetUiHost();
    {
        TestUiHost outer;
        {
            TestUiHost inner;
            EXPECT_EQ(&GetUiHost(), &inner);
        }
        EXPECT_EQ(&GetUiHost(), &outer);
    }
    EXPECT_EQ(&GetUiHost(), before);
}

} // namespace
