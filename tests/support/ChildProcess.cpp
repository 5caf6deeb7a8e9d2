#include "support/ChildProcess.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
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

// A thread of Qt's pool, by the name the pool gives its threads.
bool IsPoolThread(const std::filesystem::path& task)
{
    std::FILE* file = std::fopen((task / "comm").c_str(), "r");
    if (!file)
        return false;
    char name[32] = {};
    const bool read = std::fgets(name, sizeof name, file) != nullptr;
    std::fclose(file);
    return read && std::string_view(name) == "Thread (pooled)\n";
}

bool PoolThreadsLeft()
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
        if (IsPoolThread(task.path()))
            return true;
    return false;
}

// A forked child has only the calling thread: the pool's threads must be gone, or the
// child would wait for ever on work handed to threads it does not have (Qt scales and
// converts pictures on them), or on a lock a thread held at the fork. The pool hands a
// thread back once its work is done, but the thread still runs its exit (destructors of
// its thread-local objects, the C library's own clean-up) a while after that, under
// locks of its own: wait until the system has let it go too.
void LetThePoolThreadsGo()
{
    QThreadPool::globalInstance()->waitForDone();
    constexpr auto kPatience = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (PoolThreadsLeft() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

// Forks a child that runs the call as RunInChild tells; its process id, or -1.
pid_t StartChild(const std::function<void()>& call, unsigned guardSeconds)
{
    LetThePoolThreadsGo();
    // Output waiting in the buffers would otherwise be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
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

std::string WaitForChild(pid_t child, unsigned guardSeconds)
{
    if (child < 0)
        return "fork failed";
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return "wait failed";
    }
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        std::string ended = "signal " + std::to_string(WTERMSIG(status));
        if (WTERMSIG(status) == SIGALRM)
            ended += " (the " + std::to_string(guardSeconds) + "-second guard)";
        return ended;
    }
    return "ended otherwise";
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
    std::vector<pid_t> children;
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
    for (const pid_t child : children)
        ended.push_back(WaitForChild(child, guardSeconds));
    return ended;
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

std::string PlantLinkAsSecondUser(const std::string& target, const std::string& link)
{
    return RunInChild([&] {
        const passwd* user = OrdinaryUser();
        ASSERT_TRUE(user && SwitchToUser(*user));
        std::filesystem::create_symlink(target, link);
    });
}
