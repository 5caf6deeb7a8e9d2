#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <QImage>

// Static texts and pictures; a picture is shown at its own size.
class CStatic : public CWnd {
public:
    void SetBitmap(const QImage& image);
    QImage GetBitmap() const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
};
