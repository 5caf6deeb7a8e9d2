/*
 * Locks each distinct folder of a write's targets in a fixed order, waiting with a growing pause
 * while another process holds one. The constructor folds targets whose folders are the same onto
 * one lock and keeps, per target, its lock and, per lock, its first target. Take runs
 * TakeWithPatience over the sorted order, and Patience decides when waiting on a held folder
 * stops.
 */
#include "platform/FolderLocks.h"

#include <algorithm>
#include <chrono>
#include <thread>

FolderLocks::FolderLocks(const std::vector<std::string>& targets)
{
    for (size_t i = 0; i < targets.size(); ++i) {
        auto lock = std::make_unique<FolderLock>(ParentFolder(targets[i]));
        const auto same = std::find_if(m_locks.begin(), m_locks.end(),
                                       [&lock](const auto& other) { return lock->IsOf(*other); });
        // When no lock matches, same equals m_locks.end(), so the index is m_locks.size(), which
        // is exactly the slot the new lock gets below.
        m_lockOf.push_back(size_t(same - m_locks.begin()));
        if (same == m_locks.end()) {
            m_firstTarget.push_back(i);
            m_locks.push_back(std::move(lock));
        }
    }
    for (size_t k = 0; k < m_locks.size(); ++k)
        m_order.push_back(k);
    std::sort(m_order.begin(), m_order.end(),
              [this](size_t a, size_t b) { return *m_locks[a] < *m_locks[b]; });
}

std::optional<size_t> FolderLocks::Take(const FolderBusyHandler& busy)
{
    for (;;) {
        const std::optional<size_t> held = TakeWithPatience();
        if (!held)
            return std::nullopt;
        // Every lock is let go before `busy` is asked, so no folder stays held while it decides; a
        // retry then starts again from the first lock.
        for (const auto& lock : m_locks)
            lock->Release();
        if (!busy || !busy(m_locks[*held]->Folder()))
            return m_firstTarget[*held];
    }
}

// The lock (by index) another process still held at the end of the patience.
std::optional<size_t> FolderLocks::TakeWithPatience()
{
    constexpr auto kFirstPause = std::chrono::microseconds(100);
    Patience patience(Clock::now());
    auto pause = kFirstPause;
    for (const size_t k : m_order) {
        while (m_locks[k]->TryTake() == FolderLock::Taking::Busy) {
            const auto now = Clock::now();
            // After a change the holder may let go soon: a writer that looks again at
            // once, not one that has waited long, is the likely next one.
            if (patience.Note(k, m_locks[k]->SignOfProgress(), now))
                pause = kFirstPause;
            if (patience.IsOver(now))
                return k;
            std::this_thread::sleep_for(pause);
            // Pauses grow 100, 200, 400, 800, 1600, then stay at 2000 microseconds until a change
            // resets them.
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
    }
    return std::nullopt;
}

bool FolderLocks::Patience::Note(size_t lock, const FolderLock::Progress& sign,
                                 Clock::time_point now)
{
    const bool changed = m_lock == lock && sign != m_sign;
    // Moving on to another lock restarts the patience clock without counting as a change, so the
    // pause keeps growing.
    if (m_lock != lock || changed)
        m_lastChange = now;
    m_lock = lock;
    m_sign = sign;
    return changed;
}

bool FolderLocks::Patience::IsOver(Clock::time_point now) const
{
    return now - m_lastChange >= std::chrono::milliseconds(kFolderLockPatienceMilliseconds) ||
           now - m_firstTry >= std::chrono::milliseconds(kFolderLockLongestWaitMilliseconds);
}
