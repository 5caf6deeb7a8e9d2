/*
 * Tests that classic bar-separated filter text splits into description and pattern pairs, and that
 * a file dialog passes its request to the host and keeps the host's scripted answer. Trailing or
 * doubled bars add no filter, and empty text yields none.
 */
#include "platform/FileDialog.h"

#include "driver/TestUiHost.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogTest, ReadsTheClassicFilterText)
{
    struct Case {
        std::string filter;
        std::vector<FileDialogFilter> filters;
    };
    const std::vector<Case> cases = {
        {"C Source Files (*.c;*.h)|*.c;*.h|All Files (*.*)|*.*||",
         {{"C Source Files (*.c;*.h)", "*.c;*.h"}, {"All Files (*.*)", "*.*"}}},
        {"Varnetto File (*.vto)|*.vto|", {{"Varnetto File (*.vto)", "*.vto"}}},
        {"Text|*.txt", {{"Text", "*.txt"}}},
        {"", {}},
        {"||", {}},
    };
    // The filter text is streamed on failure so the failing case is named.
    for (const Case& test : cases)
        EXPECT_EQ(ParseFileDialogFilter(test.filter), test.filters) << test.filter;
}

TEST(FileDialogTest, AsksTheHostAndKeepsTheAnswer)
{
    TestUiHost host;
    // Scripted answers are used in order: the save dialog gets this path, and the open dialog gets
    // no answer, which reads as IDCANCEL.
    host.ScriptFileDialog("/home/user/Generated/Config.c");
    host.ScriptFileDialog(std::nullopt);

    CFileDialog save(FALSE, "c", "Config", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "C Source Files (*.c)|*.c|All Files (*.*)|*.*||");
    save.m_request.initialFolder = "/home/user/Generated/";
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/home/user/Generated/Config.c");
    EXPECT_EQ(save.GetFileName(), "Config.c");

    CFileDialog open(TRUE, "vto");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), "");

    FileDialogRequest expectedSave;
    expectedSave.open = false;
    expectedSave.filters = {{"C Source Files (*.c)", "*.c"}, {"All Files (*.*)", "*.*"}};
    expectedSave.defaultExtension = "c";
    expectedSave.initialFolder = "/home/user/Generated/";
    expectedSave.initialFile = "Config";
    expectedSave.overwritePrompt = true;
    // Only the extension is set, since the open dialog got no filter or name; its other fields
    // stay at their defaults.
    FileDialogRequest expectedOpen;
    expectedOpen.defaultExtension = "vto";
    EXPECT_EQ(host.m_fileDialogRequests,
              (std::vector<FileDialogRequest>{expectedSave, expectedOpen}));
}

} // namespace
