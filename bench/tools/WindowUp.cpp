// Starts as the program does (its own main's steps, on the database beside the given
// program path) and ends right after its first window is painted; with "--bare", a
// plain Qt window instead: an application object and one shown widget; with "--label",
// that window showing one label, which pays the font set-up any window with text pays.
// The window-up benchmark times them as processes started the same way.
#include "app/VarnettoApp.h"
#include "platform/QtUiHost.h"
#include "platform/WinApp.h"
#include "ui/main/McuSelectPage.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A window is painted whole within one event: the process ends once that is done.
class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_ending) {
            m_ending = true;
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_ending = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: window_up --bare | --label | PROGRAM_PATH\n", stderr);
        return 2;
    }
    const std::string target = argv[1];
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    EndAfterFirstPaint filter;
    application.installEventFilter(&filter);

    if (target == "--bare") {
        QWidget window;
        window.show();
        return application.exec();
    }
    if (target == "--label") {
        QLabel window("Varnetto");
        window.show();
        return application.exec();
    }

    ConfigureProcess();
    QtUiHost host;
    SetUiHost(&host);
    CVarnettoApp app(target, {}, CreateMainWindow);
    app.Run();
    // The program ended before it painted a window.
    return 1;
}
