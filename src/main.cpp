#include "app/VarnettoApp.h"
#include "platform/QtUiHost.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt takes the user's locale; numbers are read and written the C way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    QtUiHost host;
    SetUiHost(&host);

    static CVarnettoApp app({}, std::vector<std::string>(argv + 1, argv + argc));
    return app.Run();
}
