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

    // For a text laid out for the Windows dialog font, whose runs of blanks fill each line
    // so that the next part starts a new one: shows every run of two or more blanks as a
    // line break, so the parts start their lines in any font. The window text stays as
    // written, now and after later texts are set.
    void BreakLinesAtBlankRuns();
    // Breaks a word longer than a line (a folder's path) where it reaches the line's end,
    // which a static otherwise cuts; other words still wrap at blanks.
    void BreakLongWords();
    // The height in pixels that the text takes, wrapped as shown, in a static `width` wide.
    int GetTextHeight(int width) const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

    // A static's text as the system wrote it. Tabs are shown as Windows draws them in a
    // static: up to the next stop of eight average character widths.
    static void SetLabelText(QLabel* label, const std::string& text);
    static std::string GetLabelText(const QLabel* label);
};
