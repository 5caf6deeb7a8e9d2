/*
 * Test host: construction installs it in place of the current host and destruction restores that
 * host, so nested test hosts unwind in scope order.
 */
#include "platform/TestUiHost.h"

TestUiHost::TestUiHost() : m_previous(&GetUiHost()) { SetUiHost(this); }

TestUiHost::~TestUiHost() { SetUiHost(m_previous); }

int TestUiHost::MessageBox(const std::string& text, UINT type)
{
    m_messages.push_back(text);
    m_messageTypes.push_back(type);
    // Past the script's end every box answers IDOK.
    if (m_answers.empty())
        return IDOK;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void TestUiHost::ExitProcess(int code) { throw CProcessExit{code}; }

void TestUiHost::Sleep(unsigned milliseconds) { m_sleptMilliseconds += milliseconds; }

bool TestUiHost::OpenInTextEditor(const std::string& path)
{
    m_openedInEditor.push_back(path);
    return true;
}

bool TestUiHost::InitializeOle() { return m_oleSucceeds; }

void TestUiHost::ScriptAnswers(std::vector<int> answers)
{
    m_answers.assign(answers.begin(), answers.end());
}
