#include "platform/FolderLocks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// What a waiting write notes of the folder it waits for, at a moment after its first try,
// and what that tells.
struct Look {
    int milliseconds;
    size_t lock;
    int sign; // the same number for the same sign
    bool progress;
    bool over;
};

struct PatienceCase {
    const char* what;
    std::vector<Look> looks;
};

// A write waits for a folder as long as the writers in it go forward, and until none has
// for the patience; a wait for a second folder of the write begins its count afresh; and
// no wait lasts longer than the longest, however the writers go forward.
TEST(FolderLocksTest, AWriteWaitsWhileTheWritersInTheFolderGoForward)
{
    const int patience = kFolderLockPatienceMilliseconds;
    const int longest = kFolderLockLongestWaitMilliseconds;
    const PatienceCase cases[] = {
        {"nothing changes (a holder stopped)",
         {{1, 0, 0, false, false},
          {patience - 1, 0, 0, false, false},
          {patience + 1, 0, 0, false, true}}},
        {"the folder changes less often than the patience, never after it",
         {{1, 0, 0, false, false},
          {patience, 0, 1, true, false},
          {2 * patience - 1, 0, 2, true, false},
          {3 * patience - 2, 0, 2, false, false},
          {3 * patience - 1, 0, 2, false, true}}},
        {"a second folder's wait counts from its first look",
         {{1, 0, 0, false, false},
          {patience - 1, 0, 0, false, false},
          {patience - 1, 1, 0, false, false},
          {2 * patience - 2, 1, 0, false, false},
          {2 * patience - 1, 1, 0, false, true}}},
        {"the folder changes all the time",
         {{1, 0, 0, false, false},
          {longest / 2, 0, 1, true, false},
          {longest - 1, 0, 2, true, false},
          {longest, 0, 3, true, true}}},
    };
    using Clock = FolderLocks::Clock;
    for (const PatienceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Clock::time_point firstTry{};
        FolderLocks::Patience wait(firstTry);
        for (const Look& look : c.looks) {
            SCOPED_TRACE(look.milliseconds);
            const Clock::time_point now = firstTry + std::chrono::milliseconds(look.milliseconds);
            FolderLock::Progress sign;
            sign.folderSeconds = look.sign;
            EXPECT_EQ(wait.Note(look.lock, sign, now), look.progress);
            EXPECT_EQ(wait.IsOver(now), look.over);
        }
    }
}

} // namespace
