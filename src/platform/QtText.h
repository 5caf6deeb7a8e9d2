#pragma once

#include <QString>

#include <string>

// Texts are bytes inside the program and become QString only at the widget
// boundary: UTF-8 where the bytes are valid UTF-8, Latin-1 otherwise.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
