#pragma once

#include "pages/timers/TimerASharedFlags.h"

// What the page objects of one set-up page share. The set-up page owns it, resets it at the
// start of each run and hands it to each page object as the object is made.
struct SharedPageState {
    TimerASharedFlags timerA;
};
