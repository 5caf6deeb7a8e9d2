#pragma once

// What the Timer A channels of one set-up share within a part: the reload form of value
// box 1 and whether box 1 counts the sub clock (third family). Any channel's ClearPageData
// resets it for all of them.
struct TimerASharedFlags {
    bool reloadMode = false;
    bool subClock = false;
};
