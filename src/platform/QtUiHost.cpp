#include "platform/QtUiHost.h"

#include "platform/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int QtUiHost::MessageBox(const std::string& text, UINT type)
{
    QMessageBox box(IconOf(type), QStringLiteral("Varnetto"), ToQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (type & 0xF) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

void QtUiHost::ExitProcess(int code)
{
    std::fflush(nullptr);
    std::exit(code);
}

void QtUiHost::Sleep(unsigned milliseconds) { QThread::msleep(milliseconds); }

bool QtUiHost::OpenInTextEditor(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

bool QtUiHost::InitializeOle() { return true; }
