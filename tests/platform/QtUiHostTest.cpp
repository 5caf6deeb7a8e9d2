#include "platform/QtUiHost.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Puts a stand-in for the desktop's opener first on PATH (or no opener at all) for the
// test's lifetime.
class OpenerOnPath {
public:
    explicit OpenerOnPath(const TempFolder& folder) : m_folder(folder)
    {
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        setenv("PATH", (folder.Path() + "/bin").c_str(), 1);
    }
    ~OpenerOnPath() { setenv("PATH", m_oldPath.c_str(), 1); }

    // An opener that notes its arguments, one a line, and ends as the script says.
    void Install(const std::string& ending)
    {
        const std::string script = m_folder.Write(
            "bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"" +
                                m_folder.Path() + "/args\"\n" + ending + "\n");
        chmod(script.c_str(), 0755);
    }

private:
    const TempFolder& m_folder;
    std::string m_oldPath;
};

TEST(QtUiHostTest, TheOpenersExitCodeTellsWhetherTheFileWasOpened)
{
    struct Case {
        const char* what;
        const char* ending; // nullptr: no opener on PATH
        bool opened;
    };
    const std::vector<Case> cases = {
        {"the opener found a program", "exit 0", true},
        {"no program for the file", "exit 4", false},
        {"no opener at all", nullptr, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        OpenerOnPath opener(folder);
        if (test.ending)
            opener.Install(test.ending);
        const std::string file = folder.Write("out dir/Config.c", "int x;\n");
        QtUiHost host;
        EXPECT_EQ(host.OpenInTextEditor(file), test.opened);
        // The path goes as one argument, never through a shell.
        if (test.ending) {
            EXPECT_EQ(folder.Read("args"), file + "\n");
        }
    }
}

// A message box, however short its text, is as wide as a title bar needs to show the
// program's name whole beside the window's icon (a square of the bar's height), three
// buttons of two squares each and a square of margin: the "Checksum failed!" box's title
// no longer shows as "Va...to".
TEST(QtUiHostTest, AMessageBoxIsWideEnoughForItsWholeTitle)
{
    struct Case {
        const char* text;
        UINT type;
    };
    const std::vector<Case> cases = {
        {"Checksum failed!", MB_OK},
        {"OK?", MB_OKCANCEL | MB_ICONQUESTION},
        {"", MB_OK},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        QString title;
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            width = box->width();
            const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
            const int bar =
                std::max(box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box),
                         metrics.height());
            needed = metrics.horizontalAdvance(title) + (1 + 3 * 2 + 1) * bar;
            box->button(QMessageBox::Ok)->click();
        });
        QtUiHost host;
        EXPECT_EQ(host.MessageBox(test.text, test.type), IDOK);
        EXPECT_EQ(title, QStringLiteral("Varnetto"));
        EXPECT_GE(width, needed);
    }
}

} // namespace
