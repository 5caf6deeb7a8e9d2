#pragma once

#include "platform/FolderLock.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The locks of the folders a write's targets lie in: one for each folder however its
// path is written, taken in the order of the folders' device and inode numbers, so that
// two writes of sets that share folders never each wait for a folder the other holds.
// Each lock is let go, and its file removed, when the write ends.
class FolderLocks {
public:
    explicit FolderLocks(const std::vector<std::string>& targets);

    // Takes every lock that can be taken. A folder another process holds is tried again
    // for kFolderLockPatienceMilliseconds; then, with every lock let go meanwhile, `busy`
    // is asked whether to try again. The index of the first target in the folder given
    // up, or nothing when every lock is taken.
    std::optional<size_t> Take(const FolderBusyHandler& busy);

    const FolderLock& Of(size_t target) const { return *m_locks[m_lockOf[target]]; }

private:
    std::optional<size_t> TakeWithPatience();

    std::vector<std::unique_ptr<FolderLock>> m_locks;
    std::vector<size_t> m_order;       // the locks in the order they are taken
    std::vector<size_t> m_lockOf;      // a target's lock
    std::vector<size_t> m_firstTarget; // a lock's first target
};
