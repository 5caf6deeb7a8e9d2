#include "platform/UiHost.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Used only when nothing set a host: a message that can reach no window still
// reaches the terminal.
class FallbackHost final : public UiHost {
public:
    int MessageBox(const std::string& text, UINT) override
    {
        std::fprintf(stderr, "Varnetto: %s\n", text.c_str());
        return IDOK;
    }
    [[noreturn]] void ExitProcess(int code) override { std::exit(code); }
    void Sleep(unsigned) override {}
    bool OpenInTextEditor(const std::string&) override { return false; }
    bool InitializeOle() override { return true; }
};

FallbackHost g_fallbackHost;
UiHost* g_host = nullptr;

} // namespace

UiHost& GetUiHost() { return g_host ? *g_host : g_fallbackHost; }

void SetUiHost(UiHost* host) { g_host = host; }

int AfxMessageBox(const std::string& text, UINT type) { return GetUiHost().MessageBox(text, type); }

bool AfxOleInit() { return GetUiHost().InitializeOle(); }

void AfxExitProcess(int code)
{
    GetUiHost().ExitProcess(code);
    std::abort(); // no host returns from ExitProcess
}
