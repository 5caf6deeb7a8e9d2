#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <QImage>

class QLabel;

// Static texts and pictures; a picture is shown at its own size.
class CStatic : public CWnd {
public:
    void SetBitmap(const QImage& image);
    QImage GetBitmap() const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

    // A static's text as the system wrote it. Tabs are shown as Windows draws them in a
    // static: up to the next stop of eight average character widths.
    static void SetLabelText(QLabel* label, const std::string& text);
    static std::string GetLabelText(const QLabel* label);
};
