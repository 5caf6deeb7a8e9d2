#include "support/ChildProcess.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A test that failed before it runs a child: the child's end tells of the child's own
// failures only, so that one failure is not reported again by every later child. The
// failing test runs in a child itself, its output silenced, and hands back what its
// children ended with.
TEST(RunInChildTest, AChildTellsOfItsOwnFailuresOnly)
{
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const std::string failingTest = RunInChild([&] {
        const int silence = ::open("/dev/null", O_WRONLY);
        ::dup2(silence, STDOUT_FILENO);
        ::dup2(silence, STDERR_FILENO);
        ADD_FAILURE() << "the test's own failure";
        const std::string ended = RunInChild([] {}) + ", " +
                                  RunInChild([] { ADD_FAILURE() << "the child's failure"; }) +
                                  ", " + RunInChild([] {});
        ASSERT_EQ(::write(told[1], ended.data(), ended.size()), ssize_t(ended.size()));
    });
    ::close(told[1]);
    char ended[256] = {};
    const ssize_t n = ::read(told[0], ended, sizeof ended - 1);
    ::close(told[0]);
    EXPECT_EQ(failingTest, "exit 1");
    EXPECT_EQ(std::string(ended, size_t(std::max<ssize_t>(n, 0))), "exit 0, exit 1, exit 0");
}

TEST(RunInChildTest, TheGuardsEndSaysItWasTheGuard)
{
    EXPECT_EQ(RunInChild([] { ::pause(); }, 1), "signal 14 (the 1-second guard)");
    EXPECT_EQ(RunInChild([] { ::raise(SIGTERM); }), "signal 15");
}

// A thread of Qt's pool still runs its exit, under a lock, when its work is done and the
// pool has let it go. A child forked meanwhile would find the lock held for ever: no
// child starts before the thread is gone.
TEST(RunInChildTest, NoChildStartsWhileAThreadOfThePoolStillExits)
{
    static std::mutex exitLock;
    struct HeldUntilTheThreadEnds {
        ~HeldUntilTheThreadEnds()
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            exitLock.unlock();
        }
    };
    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    QThreadPool::globalInstance()->start([&] {
        exitLock.lock();
        thread_local HeldUntilTheThreadEnds heldUntilTheEnd;
        const std::lock_guard<std::mutex> lock(m);
        held = true;
        cv.notify_one();
    });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return held; });
    }
    EXPECT_EQ(RunInChild([] { const std::lock_guard<std::mutex> lock(exitLock); }, 5), "exit 0");
    const std::lock_guard<std::mutex> lock(exitLock);
}

// A thread that does not end holds the fork back, and the test learns why: no child is
// forked with a thread whose lock the child could wait on for ever.
TEST(RunInChildTest, AThreadThatDoesNotEndIsNamedAndNoChildIsForked)
{
    std::mutex m;
    std::condition_variable cv;
    bool ended = false;
    std::thread held([&] {
        ::pthread_setname_np(::pthread_self(), "held thread");
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return ended; });
    });
    bool ran = false;
    EXPECT_EQ(RunInChild([&] { ran = true; }),
              "not forked: threads still running after 10 s: \"held thread\"");
    EXPECT_FALSE(ran);
    {
        const std::lock_guard<std::mutex> lock(m);
        ended = true;
    }
    cv.notify_one();
    held.join();
    EXPECT_EQ(RunInChild([] {}), "exit 0");
}

} // namespace
