#include "platform/QtUiHost.h"

#include "platform/Dialog.h"
#include "platform/QtText.h"
#include "platform/WinApp.h"
#include "platform/WndSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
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

// The desktop's openers of one call, its children while they run: the first failure is
// reported once, however many openers fail, and the object goes when the last one ended.
// The desktop's opener, with the path as its one argument, tells by its exit code whether
// it found a program for the file; that may take seconds (a terminal looked for), or as
// long as the editor it runs stays open. It holds no pipe of ours.
class EditorOpening final : public QObject {
public:
    EditorOpening(QObject* owner, const QString& opener,
                  std::function<void(const OpenerFailure&)> notOpened)
        : QObject(owner), m_opener(opener), m_program(FromQString(QFileInfo(opener).fileName())),
          m_notOpened(std::move(notOpened))
    {
    }

    // The host ends: the openers still running are ended and reaped without a report. The
    // editor one of them started is a process of its own and stays open.
    ~EditorOpening() override
    {
        m_notOpened = nullptr;
        for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
            process->disconnect();
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void Start(const QString& path)
    {
        auto* process = new QProcess(this);
        process->setProgram(m_opener);
        process->setArguments({path});
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        QObject::connect(process, &QProcess::finished, this,
                         [this, process](int code, QProcess::ExitStatus status) {
                             if (status == QProcess::CrashExit)
                                 Ended(*process, OpenerFailure::Kind::Crashed);
                             else if (code != 0)
                                 Ended(*process, OpenerFailure::Kind::ExitStatus, code);
                             else
                                 Ended(*process, std::nullopt);
                         });
        QObject::connect(process, &QProcess::errorOccurred, this,
                         [this, process](QProcess::ProcessError error) {
                             // Any other error ends in `finished` too.
                             if (error == QProcess::FailedToStart)
                                 Ended(*process, OpenerFailure::Kind::NotStarted);
                         });
        ++m_running;
        process->start();
    }

private:
    // `failure`: none when the opener opened its file.
    void Ended(QProcess& process, std::optional<OpenerFailure::Kind> failure, int exitStatus = 0)
    {
        process.disconnect();
        process.deleteLater();
        if (failure) {
            if (const auto once = std::exchange(m_notOpened, nullptr))
                once({*failure, m_program, exitStatus});
        }
        if (--m_running == 0)
            deleteLater();
    }

    QString m_opener;
    std::string m_program;
    std::function<void(const OpenerFailure&)> m_notOpened;
    int m_running = 0;
};

// Qt's dialog reads a typed name that holds a double quote as a list of quoted names ("a" "b"):
// `build "q"/Config.c` would choose q.c in the folder shown. The dialogs here choose one file,
// so the typed text is one name, taken whole.
class OneNameFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString ChosenPath() const
    {
        return m_typedPath.isEmpty() ? selectedFiles().value(0) : m_typedPath;
    }

    void accept() override
    {
        QLineEdit* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit || !edit->text().contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        // As Qt reads a name without quotes: in the folder shown, "~" for the home folder, the
        // default extension added to a name without a dot.
        QString path = edit->text();
        const QDir folder = directory();
        if ((path == u'~' || path.startsWith(QStringLiteral("~/"))) && !folder.exists(path))
            path = QDir::homePath() + path.mid(1);
        path = folder.absoluteFilePath(path);
        const QFileInfo typed(path);
        if (typed.isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        if (!defaultSuffix().isEmpty() && !typed.fileName().contains(u'.'))
            path += u'.' + defaultSuffix();
        const QFileInfo file(path);
        if (acceptMode() == AcceptOpen && !file.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1\nFile not found.\nPlease verify the correct file name "
                                    "was given.")
                                     .arg(file.fileName()));
            return;
        }
        if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(
                this, windowTitle(),
                tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_typedPath = path;
        QDialog::accept();
    }

private:
    QString m_typedPath;
};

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
                                std::function<void(const OpenerFailure&)> notOpened)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        notOpened({});
        return;
    }
    auto* opening = new EditorOpening(&m_openers, opener, std::move(notOpened));
    for (const std::string& path : paths)
        opening->Start(ToQString(path));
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
    OneNameFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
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
    // The folder list and the filter list, as the program's own lists.
    for (QComboBox* list : dialog.findChildren<QComboBox*>())
        KeepWheelToFocus(list);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
        return std::nullopt;
    return FromQString(dialog.ChosenPath());
}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ExitOnOutOfMemory();
    }
}
