#include "platform/QtUiHost.h"

#include "platform/Dialog.h"
#include "platform/QtText.h"
#include "platform/WinApp.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace {

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Beside the title, a title bar holds the window's icon, about as wide as the bar is high,
// up to three buttons about twice as wide, and a margin of the bar's height.
constexpr int kTitleBarSquares = 8;

// A box as narrow as its short message would have its title cut ("Va...to") by the title
// bar: a spacer across the box's layout keeps it as wide as its title bar needs.
void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box),
                             metrics.height());
    const QMargins margins = grid->contentsMargins();
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarSquares * bar -
                      margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int QtUiHost::MessageBox(const std::string& text, UINT type)
{
    QMessageBox box(IconOf(type), QStringLiteral("Varnetto"), ToQString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    switch (type & 0xF) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MB_RETRYCANCEL:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    KeepTitleWhole(box);
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Retry:
        return IDRETRY;
    default:
        return IDOK;
    }
}

void QtUiHost::ExitProcess(int code)
{
    std::fflush(nullptr);
    std::exit(code);
}

void QtUiHost::RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step)
{
    RunStepsFromTimer(milliseconds, step);
}

void QtUiHost::OpenInTextEditor(const std::vector<std::string>& paths,
                                std::function<void()> notOpened)
{
    // However many openers fail, the user is told once.
    auto report = std::make_shared<std::function<void()>>(std::move(notOpened));
    const auto fail = [report] {
        if (const std::function<void()> once = std::exchange(*report, nullptr))
            once();
    };
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        fail();
        return;
    }
    for (const std::string& path : paths) {
        // The desktop's opener, with the path as its one argument, tells by its exit code
        // whether it found a program for the file; that may take seconds (a terminal
        // looked for), or as long as the editor it runs stays open. No object of the
        // program owns it, whose end would kill it, and it holds no pipe of ours: such an
        // editor outlives the program.
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({ToQString(path)});
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        QObject::connect(process, &QProcess::finished, process,
                         [process, fail](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if (status != QProcess::NormalExit || code != 0)
                                 fail();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, fail](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             process->deleteLater();
                             fail();
                         });
        process->start();
    }
}

bool QtUiHost::InitializeOle()
{
    return true;
}

int QtUiHost::RunModal(CDialog& dialog)
{
    // The program's windows come and go under its own control; a closed last window
    // must not end the loops.
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    m_modalLoops.emplace_back(&dialog, &loop);
    if (dialog.IsModalRunning())
        loop.exec(QEventLoop::DialogExec);
    std::erase_if(m_modalLoops, [&loop](const auto& entry) { return entry.second == &loop; });
    return dialog.GetModalResult();
}

void QtUiHost::EndModal(CDialog& dialog)
{
    for (const auto& [running, loop] : m_modalLoops) {
        if (running == &dialog)
            loop->exit();
    }
}

std::optional<std::string> QtUiHost::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const FileDialogFilter& filter : request.filters) {
        // Qt reads blank-separated patterns from the parentheses at the end of the text,
        // where the description usually shows them already.
        QString description = ToQString(filter.description);
        const qsizetype shown = description.lastIndexOf(QStringLiteral(" ("));
        if (description.endsWith(QLatin1Char(')')) && shown > 0)
            description.truncate(shown);
        const QString patterns =
            ToQString(filter.patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.initialFolder.empty()) {
        // The folder may be given as the path of a file in it.
        const QFileInfo folder(ToQString(request.initialFolder));
        dialog.setDirectory(folder.isDir() ? folder.absoluteFilePath() : folder.absolutePath());
    }
    if (!request.initialFile.empty())
        dialog.selectFile(ToQString(request.initialFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().front());
}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ExitOnOutOfMemory();
    }
}
