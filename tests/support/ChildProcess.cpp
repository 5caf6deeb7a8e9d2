#include "support/ChildProcess.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A call that reads without end fails on memory long before it troubles the machine.
// The address sanitizer reserves far more address space for itself and is held by
// hard_rss_limit_mb instead (scripts/check-sanitizers).
constexpr rlim_t kChildAddressSpace = rlim_t(4) << 30;

const passwd* OrdinaryUser()
{
    return ::getpwnam("nobody");
}

bool SwitchToUser(const passwd& user)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0;
}

} // namespace

namespace {

// The ids of the process's threads but the calling one.
std::vector<pid_t> OtherThreads()
{
    std::vector<pid_t> threads;
    const pid_t self = ::gettid();
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const pid_t id = pid_t(std::atoi(task.path().filename().c_str()));
        if (id != self)
            threads.push_back(id);
    }
    return threads;
}

std::string ThreadName(pid_t thread)
{
    std::FILE* file =
        std::fopen(("/proc/self/task/" + std::to_string(thread) + "/comm").c_str(), "r");
    if (!file)
        return "ended";
    char name[32] = {};
    const bool read = std::fgets(name, sizeof name, file) != nullptr;
    std::fclose(file);
    std::string text = read ? name : "";
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

using Clock = std::chrono::steady_clock;

// Until the thread has ended, or the deadline.
void WaitForThreadEnd(pid_t thread, Clock::time_point deadline)
{
#ifndef PIDFD_THREAD
    constexpr int PIDFD_THREAD = O_EXCL;
#endif
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const int fd = int(::syscall(SYS_pidfd_open, thread, PIDFD_THREAD));
    if (fd >= 0) {
        pollfd ended = {fd, POLLIN, 0};
        ::poll(&ended, 1, int(std::max<long long>(left.count(), 0)) + 1);
        ::close(fd);
        return;
    }
    // A system without descriptors of threads: look again soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A forked child has only the calling thread, so every other thread must be gone first:
// the child would wait for ever on work handed to threads it does not have (Qt's pool
// scales and converts pictures), or on a lock a thread held at the fork. The pool hands
// a thread back once its work is done, but the thread still runs its exit (destructors
// of its thread-local objects, the C library's own clean-up) a while after that, under
// locks of its own: wait until the system has let it go too. What is still running at the
// end of the patience, or nothing when the calling thread is alone.
// Threads the runtime started before the program's own code ran (a sanitizer's background
// thread) take none of the program's locks and prepare their own state for a fork: they are
// not waited for.
const std::vector<pid_t> g_threadsBeforeTheProgram = OtherThreads();

std::optional<std::string> LetTheOtherThreadsGo()
{
    QThreadPool::globalInstance()->waitForDone();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::vector<pid_t> others = OtherThreads();
        std::erase_if(others, [](pid_t thread) {
            return std::find(g_threadsBeforeTheProgram.begin(), g_threadsBeforeTheProgram.end(),
                             thread) != g_threadsBeforeTheProgram.end();
        });
        if (others.empty())
            return std::nullopt;
        if (Clock::now() >= deadline) {
            std::string names;
            for (const pid_t thread : others)
                names += (names.empty() ? "\"" : ", \"") + ThreadName(thread) + "\"";
            return "not forked: threads still running after 10 s: " + names;
        }
        WaitForThreadEnd(others.front(), deadline);
    }
}

// The failures the running test has had so far.
int FailuresSoFar()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return 0;
    int failures = 0;
    for (int i = 0; i < test->result()->total_part_count(); ++i)
        failures += test->result()->GetTestPartResult(i).failed() ? 1 : 0;
    return failures;
}

// A child started, or why none was.
struct Started {
    pid_t child = -1;
    std::string notStarted;
};

// Forks a child that runs the call as RunInChild tells.
Started StartChild(const std::function<void()>& call, unsigned guardSeconds)
{
    if (std::optional<std::string> running = LetTheOtherThreadsGo())
        return {-1, std::move(*running)};
    // Output waiting in the buffers would otherwise be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child != 0)
        return {child, child < 0 ? "fork failed" : ""};
    ::alarm(guardSeconds);
    if (!kAddressSanitizer) {
        const rlimit limit = {kChildAddressSpace, kChildAddressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    // The child tells of its own failures only: the test's earlier ones were reported
    // already, by the parent.
    const int inherited = FailuresSoFar();
    // An exception must not reach the test framework: the child would run the rest
    // of the tests.
    try {
        call();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "exception in the child: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "exception in the child";
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // No destructors and no exit handlers: they belong to the parent's objects.
    std::_Exit(FailuresSoFar() > inherited ? 1 : 0);
}

std::string HowItEnded(int status, unsigned guardSeconds)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        std::string ended = "signal " + std::to_string(WTERMSIG(status));
        if (WTERMSIG(status) == SIGALRM)
            ended += " (the " + std::to_string(guardSeconds) + "-second guard)";
        return ended;
    }
    if (WIFSTOPPED(status))
        return "stopped";
    return "ended otherwise";
}

// Until the child ends, or stops where `orStops`.
std::string WaitForChild(const Started& started, unsigned guardSeconds, bool orStops = false)
{
    if (started.child < 0)
        return started.notStarted;
    int status = 0;
    while (::waitpid(started.child, &status, orStops ? WUNTRACED : 0) < 0) {
        if (errno != EINTR)
            return "wait failed";
    }
    return HowItEnded(status, guardSeconds);
}

} // namespace

std::string RunInChild(const std::function<void()>& call, unsigned guardSeconds)
{
    return WaitForChild(StartChild(call, guardSeconds), guardSeconds);
}

std::vector<std::string> RunInChildrenAtOnce(const std::vector<std::function<void()>>& calls,
                                             unsigned guardSeconds)
{
    // The children wait for one another to be there, so that their calls overlap.
    int ready[2];
    if (::pipe(ready) != 0)
        return std::vector<std::string>(calls.size(), "pipe failed");
    std::vector<Started> children;
    for (const auto& call : calls)
        children.push_back(StartChild(
            [&] {
                ::close(ready[1]);
                char byte = 0;
                while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
                }
                call();
            },
            guardSeconds));
    ::close(ready[0]);
    ::close(ready[1]); // every child reads the end of the pipe: they start at once
    std::vector<std::string> ended;
    for (const Started& child : children)
        ended.push_back(WaitForChild(child, guardSeconds));
    return ended;
}

StoppedChild::StoppedChild(const std::function<void()>& call, unsigned guardSeconds)
    : m_guardSeconds(guardSeconds)
{
    const Started started = StartChild(call, guardSeconds);
    m_state = WaitForChild(started, guardSeconds, true);
    if (m_state == "stopped")
        m_child = started.child;
}

StoppedChild::~StoppedChild()
{
    if (m_child < 0)
        return;
    ::kill(m_child, SIGKILL);
    int status = 0;
    while (::waitpid(m_child, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string StoppedChild::Resume()
{
    if (m_child < 0)
        return m_state;
    ::kill(m_child, SIGCONT);
    m_state = WaitForChild(Started{m_child, {}}, m_guardSeconds);
    m_child = -1;
    return m_state;
}

bool CanActAsOrdinaryUser()
{
    return ::geteuid() != 0 || OrdinaryUser() != nullptr;
}

bool BecomeOrdinaryUser(const std::string& folder)
{
    if (::geteuid() != 0)
        return true;
    const passwd* user = OrdinaryUser();
    if (!user)
        return false;
    std::error_code error;
    std::vector<std::string> paths = {folder};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        paths.push_back(entry.path().string());
    for (const std::string& path : paths)
        if (::lchown(path.c_str(), user->pw_uid, user->pw_gid) != 0)
            return false;
    return !error && SwitchToUser(*user);
}

bool CanActAsSecondUser()
{
    return ::geteuid() == 0 && OrdinaryUser() != nullptr;
}

void OpenFolderToEveryone(const std::string& root, const std::string& folder, mode_t mode)
{
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0) << folder;
    std::filesystem::path path(folder);
    if (!path.has_filename()) // a final "/"
        path = path.parent_path();
    for (std::filesystem::path above = path.parent_path(); above.string().size() >= root.size();
         above = above.parent_path())
        ASSERT_EQ(::chmod(above.c_str(), 0755), 0) << above;
}

bool BecomeSecondUser()
{
    const passwd* user = OrdinaryUser();
    return user && SwitchToUser(*user);
}

std::string PlantLinkAsSecondUser(const std::string& target, const std::string& link)
{
    return RunInChild([&] {
        ASSERT_TRUE(BecomeSecondUser());
        std::filesystem::create_symlink(target, link);
    });
}
