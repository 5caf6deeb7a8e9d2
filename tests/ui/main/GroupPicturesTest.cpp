/*
 * Checks the group picture table and its lookup. Each row's name is unique, ends in " Group" and
 * starts with one of three family prefixes, and each row's bitmap comes from a fixed set and
 * loads. A group is found by its whole name, ignoring case.
 */
#include "ui/main/GroupPictures.h"

#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(GroupPicturesTest, TheTableHoldsEachFamilysGroupsWithTheGroupPictures)
{
    const std::set<int> groupBitmaps = {156, 203, 206, 207, 209, 238, 239, 253, 254};
    int families[3] = {};
    std::set<std::string> names;
    std::set<int> used;
    for (const GroupPicture& row : GroupPictureTable()) {
        const std::string group = row.group;
        // rfind with start position 0 can only match at the first character, so each line is a
        // prefix test whose bool adds 0 or 1 to that family's count.
        families[0] += group.rfind("Tavrel/", 0) == 0;
        families[1] += group.rfind("Morrik/", 0) == 0;
        families[2] += group.rfind("Quend/", 0) == 0;
        EXPECT_EQ(group.substr(group.size() - 6), " Group") << group;
        EXPECT_TRUE(groupBitmaps.count(row.bitmap)) << group;
        EXPECT_FALSE(LoadBitmapResource(row.bitmap).isNull()) << group;
        EXPECT_TRUE(names.insert(group).second) << group;
        used.insert(row.bitmap);
    }
    // 28 + 3 + 1 = 32 and the prefixes exclude each other, so every row counts in exactly one
    // family.
    EXPECT_EQ(GroupPictureTable().size(), 32u);
    EXPECT_EQ(families[0], 28);
    EXPECT_EQ(families[1], 3);
    EXPECT_EQ(families[2], 1);
    EXPECT_EQ(used, groupBitmaps);
}

TEST(GroupPicturesTest, GroupsAreFoundByTheirWholeNameIgnoringCase)
{
    EXPECT_EQ(GroupPictureId("Tavrel/2A Group"), 156);
    EXPECT_EQ(GroupPictureId("tavrel/26 group"), 156);
    EXPECT_EQ(GroupPictureId("Tavrel/35A Group"), 239);
    EXPECT_EQ(GroupPictureId("Morrik/10K Group"), 209);
    EXPECT_EQ(GroupPictureId("Quend/3X Group"), 253);
    EXPECT_EQ(GroupPictureId("Morrik/13T Group"), 209);
    // Partial names have no row.
    EXPECT_EQ(GroupPictureId("Tavrel/2A"), 0);
    EXPECT_EQ(GroupPictureId(""), 0);
}

} // namespace
