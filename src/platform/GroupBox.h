#pragma once

#include <QRect>

class QString;
class QWidget;

// A group box drawn where the dialog templates expect it: the caption at the top of the
// box's rectangle, one dialog-unit text row (8 vertical units) high, and one line round the
// rest of the rectangle whose top side runs through the caption's middle and breaks for the
// caption. A control the template puts a text row below the box's top stands clear of both.
QWidget* CreateGroupBoxWidget(const QString& text, QWidget* parent);

// Where a group box draws, in its own pixels.
struct GroupBoxPlaces {
    QRect caption; // the caption's box, where the line breaks; empty without a caption
    QRect line;    // the rectangle the one-pixel line runs round
};
GroupBoxPlaces GroupBoxPlacesOf(const QWidget* box);
