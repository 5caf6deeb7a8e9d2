#pragma once

#include "platform/FolderLock.h"

#include <chrono>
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
    using Clock = std::chrono::steady_clock;

    // How long a write waits for the folders another process holds: while the writers in
    // the folder waited for go forward, however long each of their writes takes; until none
    // has for kFolderLockPatienceMilliseconds (a holder stopped, hung, or another program
    // that holds the lock), and never more than kFolderLockLongestWaitMilliseconds in all.
    class Patience {
    public:
        explicit Patience(Clock::time_point firstTry) : m_firstTry(firstTry), m_lastChange(firstTry)
        {
        }

        // Notes what the folder of the lock (by index) waited for shows at `now`: true when
        // it has changed since the wait for that folder began or since the last change.
        bool Note(size_t lock, const FolderLock::Progress& sign, Clock::time_point now);
        bool IsOver(Clock::time_point now) const;

    private:
        Clock::time_point m_firstTry;
        Clock::time_point m_lastChange;
        std::optional<size_t> m_lock;
        FolderLock::Progress m_sign;
    };

    explicit FolderLocks(const std::vector<std::string>& targets);

    // Takes every lock that can be taken. A folder another process holds is tried again
    // as long as Patience waits; then, with every lock let go meanwhile, `busy` is asked
    // whether to try again. The index of the first target in the folder given up, or
    // nothing when every lock is taken.
    std::optional<size_t> Take(const FolderBusyHandler& busy);

    const FolderLock& Of(size_t target) const { return *m_locks[m_lockOf[target]]; }

private:
    std::optional<size_t> TakeWithPatience();

    std::vector<std::unique_ptr<FolderLock>> m_locks;
    std::vector<size_t> m_order;       // the locks in the order they are taken
    std::vector<size_t> m_lockOf;      // a target's lock
    std::vector<size_t> m_firstTarget; // a lock's first target
};
