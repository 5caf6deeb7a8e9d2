#pragma once

#include "platform/UiHost.h"

// The real host: Qt message boxes with the caption "Varnetto", the desktop's
// editor through QDesktopServices, a real sleep and a real process end.
class QtUiHost final : public UiHost {
public:
    int MessageBox(const std::string& text, UINT type) override;
    [[noreturn]] void ExitProcess(int code) override;
    void Sleep(unsigned milliseconds) override;
    bool OpenInTextEditor(const std::string& path) override;
    bool InitializeOle() override;
};
