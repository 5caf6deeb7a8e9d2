#pragma once

#include <memory>

class CDialog;

// The window the application object runs once the database is loaded: the MCU
// selection page. The windows sit above the application object, so it knows its main
// window only by this; the MCU selection page's source defines it.
std::unique_ptr<CDialog> CreateMainWindow();
