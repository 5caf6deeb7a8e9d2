#pragma once

// Every control that has the focus shows it, however it got it: the program's style draws
// its focus frames without waiting for a keyboard focus change (the layer moves the focus
// itself), list views and list boxes get a frame in the highlight colour and push buttons
// a dotted one inside. Done once, when the first window is created.
void InstallFocusFrames();
