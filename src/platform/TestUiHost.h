#pragma once

#include "platform/UiHost.h"

#include <deque>
#include <string>
#include <vector>

// Thrown by the test host where the real host would end the process, so that a test
// sees the exit code and goes on.
struct CProcessExit {
    int code;
};

// The host of the tests: installs itself for its lifetime, records every message
// text in order, answers message boxes from a script (IDOK when the script is used
// up), makes sleeps instant and turns a process end into CProcessExit.
class TestUiHost final : public UiHost {
public:
    TestUiHost();
    ~TestUiHost() override;
    TestUiHost(const TestUiHost&) = delete;
    TestUiHost& operator=(const TestUiHost&) = delete;

    int MessageBox(const std::string& text, UINT type) override;
    [[noreturn]] void ExitProcess(int code) override;
    void Sleep(unsigned milliseconds) override;
    bool OpenInTextEditor(const std::string& path) override;
    bool InitializeOle() override;

    // Answers for the next message boxes, in order.
    void ScriptAnswers(std::vector<int> answers);

    std::vector<std::string> m_messages;
    std::vector<UINT> m_messageTypes;
    std::vector<std::string> m_openedInEditor;
    unsigned long long m_sleptMilliseconds = 0;
    bool m_oleSucceeds = true;

private:
    std::deque<int> m_answers;
    UiHost* m_previous;
};
