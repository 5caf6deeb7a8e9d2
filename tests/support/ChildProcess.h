#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Runs the call in a forked child process and tells how the child ended: "exit 0" when
// the call returned without a failure, "exit 1" when it had one (the test's failures
// before the call are the parent's to tell and do not count), "signal N" when signal N
// ended it. The child ends by SIGALRM after the guard's seconds ("signal 14 (the
// 60-second guard)") and has a few gigabytes of memory, so a call that would block or
// read for ever fails instead of hanging the test run or exhausting the machine. A child
// is forked only once the calling thread is the process's only one (the threads of Qt's
// pool end a while after their work); when another thread still runs after 10 seconds,
// no child is forked and the text says so ("not forked: threads still running ...").
std::string RunInChild(const std::function<void()>& call, unsigned guardSeconds = 60);

// Runs each call in a child process of its own, all of them at the same time, and tells
// how each child ended as RunInChild does.
std::vector<std::string> RunInChildrenAtOnce(const std::vector<std::function<void()>>& calls,
                                             unsigned guardSeconds = 60);

// A child process, forked as RunInChild forks, whose call stops it (raise(SIGSTOP)) at the
// moment it chooses, as a debugger or a hung network mount stops a program: what it
// holds stays held. Made once the child has stopped or ended.
class StoppedChild {
public:
    explicit StoppedChild(const std::function<void()>& call, unsigned guardSeconds = 60);
    ~StoppedChild(); // ends a child still stopped
    StoppedChild(const StoppedChild&) = delete;
    StoppedChild& operator=(const StoppedChild&) = delete;

    // "stopped", or how the child ended without stopping.
    const std::string& State() const { return m_state; }
    // Lets the stopped child go on; how it ended, as RunInChild tells.
    std::string Resume();

private:
    pid_t m_child = -1;
    unsigned m_guardSeconds;
    std::string m_state;
};

// Whether a test can act as an ordinary user: the process is not root, or it is and the
// system has the user "nobody" to become. Otherwise the test is skipped for this reason.
bool CanActAsOrdinaryUser();
inline constexpr const char* kNoOrdinaryUser =
    "runs as root, and there is no user \"nobody\" to become";

// For a call run by RunInChild: as root, hands the folder and all in it to "nobody"
// (modes unchanged) and becomes that user for the rest of the child; as an ordinary user, nothing.
// Write protections then apply as they do to the program's users. False when that failed.
bool BecomeOrdinaryUser(const std::string& folder);

// Whether a test can act as a second user beside its own: it runs as root and the system
// has the user "nobody". Otherwise the test is skipped for this reason.
bool CanActAsSecondUser();
inline constexpr const char* kNoSecondUser =
    "acting as a second user needs root and the user \"nobody\"";

// As root: makes the folder (and those above it in the temporary folder, `root`) one
// every user may enter, with the mode given, owned by root.
void OpenFolderToEveryone(const std::string& root, const std::string& folder, mode_t mode);

// For a call run in a child: becomes the second user for the rest of the child. False
// when that failed.
bool BecomeSecondUser();

// As the second user, in a child process: plants a symbolic link at `link` holding
// `target`. "exit 0" when it was planted.
std::string PlantLinkAsSecondUser(const std::string& target, const std::string& link);
