/*
 * Sets up the Qt application and UI host, then runs the app.
 */
#include "app/VarnettoApp.h"
#include "platform/QtUiHost.h"
#include "platform/WinApp.h"
#include "ui/main/McuSelectPage.h"

int main(int argc, char* argv[])
{
    QtApplication application(argc, argv);
    ConfigureProcess();
    QtUiHost host;
    SetUiHost(&host);

    // argv + 1 drops the program name; the rest are passed as arguments.
    static CVarnettoApp app({}, std::vector<std::string>(argv + 1, argv + argc), CreateMainWindow);
    return app.Run();
}
