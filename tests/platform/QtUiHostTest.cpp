#include "platform/QtUiHost.h"

#include "driver/TestDriver.h"
#include "platform/QtText.h"
#include "support/KeyboardKeys.h"
#include "support/QtFileDialogs.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

    // An opener that notes its process id and its arguments, one a line, and ends as the
    // script says, finding its own commands on the PATH the test began with; run by the
    // interpreter named.
    void Install(const std::string& ending, const std::string& interpreter = "/bin/sh")
    {
        const std::string& folder = m_folder.Path();
        const std::string script = m_folder.Write(
            "bin/xdg-open", "#!" + interpreter + "\nPATH='" + m_oldPath + "'\necho $$ >> '" +
                                folder + "/pids'\nfor a in \"$@\"; do echo \"$a\"; done >> '" +
                                folder + "/args'\n" + ending + "\n");
        chmod(script.c_str(), 0755);
    }

    // How many openers began, and whether all of them have ended.
    size_t Began() const { return Lines("pids").size(); }
    bool AllEnded() const
    {
        const std::vector<std::string> pids = Lines("pids");
        return std::none_of(pids.begin(), pids.end(), [](const std::string& pid) {
            return std::filesystem::exists("/proc/" + pid);
        });
    }
    // The arguments the openers were given, sorted (they run side by side).
    std::vector<std::string> Arguments() const
    {
        std::vector<std::string> lines = Lines("args");
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private:
    std::vector<std::string> Lines(const std::string& name) const
    {
        std::vector<std::string> lines;
        std::ifstream file(m_folder.Path() + "/" + name);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    const TempFolder& m_folder;
    std::string m_oldPath;
};

// Runs the event loop until `done` holds; false when it still does not after a wait far
// longer than any opener here takes, so that a fault fails rather than hangs.
bool RunEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 30000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// An opener that ends at once: the one that fails, or none on PATH, is reported once
// whatever the number of files, with why; the path goes as one argument, never through a
// shell.
TEST(QtUiHostTest, AFailingOrMissingOpenerIsReportedOnce)
{
    using Kind = OpenerFailure::Kind;
    struct Case {
        const char* what;
        const char* ending; // nullptr: no opener on PATH
        std::vector<std::string> files;
        int reported;
        OpenerFailure failure;
        const char* interpreter = "/bin/sh";
    };
    const std::vector<Case> cases = {
        {"the opener found a program", "exit 0", {"out dir/Config.c"}, 0, {}},
        {"no program for the file",
         "exit 4",
         {"out dir/Config.c"},
         1,
         {Kind::ExitStatus, "xdg-open", 4}},
        {"no program for either file",
         "exit 4",
         {"out dir/Config.h", "out dir/Config.c"},
         1,
         {Kind::ExitStatus, "xdg-open", 4}},
        {"an opener killed", "kill -9 $$", {"out dir/Config.c"}, 1, {Kind::Crashed, "xdg-open"}},
        {"no opener at all", nullptr, {"out dir/Config.h", "out dir/Config.c"}, 1, {}},
        {"an opener that cannot start",
         "exit 0",
         {"out dir/Config.c"},
         1,
         {Kind::NotStarted, "xdg-open"},
         "/no such interpreter"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        OpenerOnPath opener(folder);
        if (test.ending)
            opener.Install(test.ending, test.interpreter);
        const bool starts = test.ending && test.failure.kind != Kind::NotStarted;
        std::vector<std::string> paths;
        for (const std::string& file : test.files)
            paths.push_back(folder.Write(file, "int x;\n"));
        int reported = 0;
        OpenerFailure failure;
        QtUiHost host;
        host.OpenInTextEditor(paths, [&](const OpenerFailure& why) {
            ++reported;
            failure = why;
        });
        if (test.ending) {
            ASSERT_TRUE(RunEventsUntil([&] {
                return (!starts || (opener.Began() == paths.size() && opener.AllEnded())) &&
                       (test.reported == 0 || reported > 0);
            }));
            // What the last opener's end left to report, and the openers' objects.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            std::sort(paths.begin(), paths.end());
            if (starts) {
                EXPECT_EQ(opener.Arguments(), paths);
            }
        }
        EXPECT_EQ(reported, test.reported);
        EXPECT_EQ(failure, test.failure);
    }
}

// Generate goes on at once: while the opener still works (here until the test lets it
// end), the window's events run; its failure is reported when it ends.
TEST(QtUiHostTest, TheWindowGoesOnWhileTheOpenerWorks)
{
    TempFolder folder;
    OpenerOnPath opener(folder);
    // Waits for the test's word, ten seconds at most, then finds no program.
    opener.Install("i=0; while [ ! -e '" + folder.Path() +
                   "/release' ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done; exit 4");
    const std::string file = folder.Write("Config.c", "int x;\n");
    int reported = 0;
    bool ticked = false;
    QtUiHost host;
    host.OpenInTextEditor({file}, [&](const OpenerFailure&) { ++reported; });
    QTimer::singleShot(0, [&] {
        ticked = reported == 0;
        folder.Write("release", "");
    });
    EXPECT_EQ(reported, 0);
    ASSERT_TRUE(RunEventsUntil([&] { return reported > 0 && opener.AllEnded(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{file});
}

// The host owns the openers it started: at its end, one still running (waiting for its
// editor) is ended and reaped, and its failure is not reported.
TEST(QtUiHostTest, AtItsEndTheHostEndsItsOpenersWithoutAReport)
{
    TempFolder folder;
    OpenerOnPath opener(folder);
    opener.Install("i=0; while [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done; exit 4");
    const std::string file = folder.Write("Config.c", "int x;\n");
    int reported = 0;
    {
        QtUiHost host;
        host.OpenInTextEditor({file}, [&reported](const OpenerFailure&) { ++reported; });
        ASSERT_TRUE(RunEventsUntil([&] { return opener.Began() == 1; }));
    }
    EXPECT_TRUE(opener.AllEnded());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reported, 0);
}

// What the user does in a file dialog: types a name and presses Enter; the dialog may ask about
// it with a message, which the user answers, and ends or stays.
struct NameTyped {
    std::string name;
    std::string asked; // empty: the dialog asks nothing
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool ends = true;
};

// Runs the Qt host's file dialog for the request while the user types each name in turn: the path
// chosen, nothing for none.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request,
                                         const std::vector<NameTyped>& steps)
{
    const auto asked = std::make_shared<std::vector<std::string>>();
    InTheNextFileDialog([&steps, asked](QFileDialog& dialog) {
        for (const NameTyped& step : steps) {
            SCOPED_TRACE(step.name);
            const size_t before = asked->size();
            EXPECT_TRUE(TypeFileName(dialog, step.name));
            if (!step.asked.empty())
                InTheNextMessageBox([asked, answer = step.answer](QMessageBox& box) {
                    asked->push_back(FromQString(box.text()));
                    if (QAbstractButton* button = box.button(answer))
                        button->click();
                    else
                        box.reject();
                });
            EXPECT_TRUE(PressEnter());
            QCoreApplication::processEvents();
            const std::vector<std::string> askedNow(asked->begin() + long(before), asked->end());
            EXPECT_EQ(askedNow, step.asked.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{step.asked});
            EXPECT_EQ(dialog.isVisible(), !step.ends);
            if (!dialog.isVisible())
                return;
        }
        ADD_FAILURE() << "the file dialog is still open";
        dialog.reject();
    });
    const StuckModalGuard guard;
    QtUiHost host;
    return host.FileDialog(request);
}

FileDialogRequest SaveAsRequest(const std::string& folder, const std::string& extension)
{
    FileDialogRequest request;
    request.open = false;
    request.title = "Save As";
    request.filters = {{"Files (*." + extension + ")", "*." + extension}, {"All Files", "*"}};
    request.defaultExtension = extension;
    request.initialFolder = folder;
    request.initialFile = "Config";
    request.overwritePrompt = true;
    return request;
}

// The file-name field of Qt's own file dialog reads a text with double quotes as a list of
// quoted names; the dialogs here choose one file, so the typed text is its name whole: the
// folder shown, or the home folder for "~", comes before a name that is no whole path, and the
// default extension after a name without a dot.
TEST(QtUiHostTest, ANameTypedIntoAFileDialogIsOneNameWhateverQuotesItHolds)
{
    struct Case {
        const char* what;
        bool open;
        const char* extension;
        std::string typed;  // "$F": the folder shown
        std::string chosen; // "$F": the folder shown, "$H": the home folder
    };
    const std::vector<Case> cases = {
        {"a folder whose name holds double quotes", false, "c", "build \"q\"/Config.c",
         "$F/build \"q\"/Config.c"},
        {"a name in double quotes", false, "c", "\"q\".c", "$F/\"q\".c"},
        {"quoted words without an extension", false, "vto", "board \"rev 2\"",
         "$F/board \"rev 2\".vto"},
        {"a lone double quote", false, "c", "a\"b", "$F/a\"b.c"},
        {"two quoted names", false, "c", "\"a.c\" \"b.c\"", "$F/\"a.c\" \"b.c\""},
        {"a whole path", false, "c", "$F/build \"q\"/Main.c", "$F/build \"q\"/Main.c"},
        {"the home folder", false, "c", "~/x \"y\".c", "$H/x \"y\".c"},
        {"a name without quotes", false, "c", "Board", "$F/Board.c"},
        {"a file there, opened", true, "vto", "board \"rev 2\".vto", "$F/board \"rev 2\".vto"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        folder.Write("build \"q\"/.keep", "");
        folder.Write("board \"rev 2\".vto", "");
        const auto in = [&folder](std::string text) {
            for (const auto& [mark, path] :
                 {std::pair<std::string, std::string>{"$F", folder.Path()},
                  {"$H", FromQString(QDir::homePath())}})
                if (text.starts_with(mark))
                    text.replace(0, mark.size(), path);
            return text;
        };
        FileDialogRequest request = SaveAsRequest(folder.Path(), test.extension);
        request.open = test.open;
        request.overwritePrompt = false;
        EXPECT_EQ(RunFileDialog(request, {{in(test.typed), {}, QMessageBox::NoButton, true}}),
                  in(test.chosen));
    }
}

// A typed name with double quotes is asked about as Qt asks about any other: a file that is
// there already before it is replaced, one to open that is not there; a folder's name opens the
// folder.
TEST(QtUiHostTest, ATypedNameWithDoubleQuotesIsAskedAboutAsAnyOther)
{
    const std::string replace = "\"q\".c already exists.\nDo you want to replace it?";
    const std::string notFound =
        "gone \"x\".vto\nFile not found.\nPlease verify the correct file name was given.";
    struct Case {
        const char* what;
        bool open;
        bool overwritePrompt;
        std::vector<NameTyped> steps;
        std::string chosen; // in the folder shown first
    };
    const std::vector<Case> cases = {
        {"a file there, not replaced, then replaced",
         false,
         true,
         {{"\"q\".c", replace, QMessageBox::No, false},
          {"\"q\".c", replace, QMessageBox::Yes, true}},
         "\"q\".c"},
        {"a file there, without asking",
         false,
         false,
         {{"\"q\".c", {}, QMessageBox::NoButton, true}},
         "\"q\".c"},
        {"a folder, then a name in it",
         false,
         true,
         {{"sub \"d\"", {}, QMessageBox::NoButton, false},
          {"\"q\".c", {}, QMessageBox::NoButton, true}},
         "sub \"d\"/\"q\".c"},
        {"a file not there, then one there",
         true,
         false,
         {{"gone \"x\".vto", notFound, QMessageBox::Ok, false},
          {"\"q\".c", {}, QMessageBox::NoButton, true}},
         "\"q\".c"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        folder.Write("\"q\".c", "int x;\n");
        folder.Write("sub \"d\"/.keep", "");
        FileDialogRequest request = SaveAsRequest(folder.Path(), "c");
        request.open = test.open;
        request.overwritePrompt = test.overwritePrompt;
        EXPECT_EQ(RunFileDialog(request, test.steps), folder.Path() + "/" + test.chosen);
        EXPECT_EQ(folder.Read("\"q\".c"), "int x;\n");
    }
}

// The wheel over the dialog's folder list and its filter list, the focus in the name field,
// changes neither: the name goes into the folder shown.
TEST(QtUiHostTest, TheWheelOverAFileDialogsListsChangesNeither)
{
    TempFolder folder;
    folder.Write("sub/.keep", "");
    std::string shown;
    std::string filter;
    InTheNextFileDialog([&](QFileDialog& dialog) {
        ASSERT_TRUE(TypeFileName(dialog, "board"));
        for (const char* list : {"lookInCombo", "fileTypeCombo"}) {
            auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(list));
            ASSERT_NE(combo, nullptr) << list;
            EXPECT_TRUE(TestDriver::TurnWheelOver(*combo, 2));
            EXPECT_TRUE(TestDriver::TurnWheelOver(*combo, -1));
        }
        shown = FromQString(dialog.directory().absolutePath());
        filter = FromQString(dialog.selectedNameFilter());
        EXPECT_TRUE(PressEnter());
    });
    const StuckModalGuard guard;
    QtUiHost host;
    EXPECT_EQ(host.FileDialog(SaveAsRequest(folder.Path() + "/sub", "c")),
              folder.Path() + "/sub/board.c");
    EXPECT_EQ(shown, folder.Path() + "/sub");
    EXPECT_EQ(filter, "Files (*.c)");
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

// A box with Retry and Cancel shows those two buttons and answers the one clicked.
TEST(QtUiHostTest, ARetryOrCancelBoxAnswersTheButtonClicked)
{
    const std::pair<QMessageBox::StandardButton, int> cases[] = {{QMessageBox::Retry, IDRETRY},
                                                                 {QMessageBox::Cancel, IDCANCEL}};
    for (const auto& [button, answer] : cases) {
        QMessageBox::StandardButtons shown;
        QTimer::singleShot(0, [&, button = button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->standardButtons();
            box->button(button)->click();
        });
        QtUiHost host;
        EXPECT_EQ(host.MessageBox("Busy", MB_RETRYCANCEL | MB_ICONWARNING), answer);
        EXPECT_EQ(shown, QMessageBox::Retry | QMessageBox::Cancel);
    }
}

} // namespace
