#include "support/ChildProcess.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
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

} // namespace

std::string RunInChild(const std::function<void()>& call, unsigned guardSeconds)
{
    // A forked child has only the calling thread: the pool's threads must be gone, or
    // the child would wait for ever on work handed to threads it does not have (Qt
    // scales and converts pictures on them).
    QThreadPool::globalInstance()->waitForDone();
    // Output waiting in the buffers would otherwise be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        ::alarm(guardSeconds);
        if (!kAddressSanitizer) {
            const rlimit limit = {kChildAddressSpace, kChildAddressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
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
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return "wait failed";
    }
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "ended otherwise";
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
    return !error && ::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 &&
           ::setuid(user->pw_uid) == 0;
}
