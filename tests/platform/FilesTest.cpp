#include "platform/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(FindFileNoCaseTest, ExactCaseFirstThenIgnoringCase)
{
    TempFolder folder;
    const std::string exact = folder.Write("IO Files/Tavrel_2A.ini", "x");
    folder.Write("IO Files/tavrel_2a.INI", "y");
    EXPECT_EQ(FindFileNoCase(exact), exact);
    EXPECT_EQ(FindFileNoCase(folder.Path() + "/io files/TAVREL_2A.ini").has_value(), true);
    const std::string onlyOther = folder.Write("IO Files/Morrik.ini", "z");
    EXPECT_EQ(FindFileNoCase(folder.Path() + "/io files/MORRIK.INI"), onlyOther);
    EXPECT_FALSE(FindFileNoCase(folder.Path() + "/IO Files/none.ini").has_value());
}

TEST(WriteFileAtomicallyTest, ReplacesTheWholeFile)
{
    TempFolder folder;
    const std::string path = folder.Write("a.txt", "old content, longer");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(folder.Read("a.txt"), "new");
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/missing/a.txt", "x"));
}

} // namespace
