#pragma once

#include <functional>
#include <string>

class CWnd;

// Takes a page through the modes its heads give, as a user clicks and picks them, and calls
// `visit` in each with the mode's description: the page as it stands ("as shown"), then each
// option of each radio group, list and check box it offers (the heads whose masks enable and
// show its other controls), one head at a time, and within each option the options of the
// heads it offers besides: each head goes back to its option once its options are done.
void WalkPageModes(CWnd& page, const std::function<void(const std::string& mode)>& visit);
