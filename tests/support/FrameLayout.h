#pragma once

#include <string>
#include <vector>

class CWnd;

// The controls of the page that a frame's drawing cuts: each shown control that lies on a
// shown frame's line or caption, as the frame's title, ": " and the control's id. A control
// inside the line, below the caption, is clear of it; so is one wholly outside the line.
std::vector<std::string> ControlsCutByFrames(const CWnd& page);

// The shown frames of the page whose drawings meet (a caption on another frame's line, two
// lines crossing), as their two titles joined by " / ", in the page's order.
std::vector<std::string> OverlappingFrames(const CWnd& page);

// The shown frames of the page, shown in a tab control, whose left line runs less than two
// dialog units inside the border the tab control draws round its pages, by title.
std::vector<std::string> FramesAtTheTabBorder(const CWnd& page);

// The shown captions of the page (a frame's caption, a static) that meet a shown control
// standing above them: the control's rectangle reaches into the caption's. As the caption's
// text (a frame's title) and the control's id joined by " / ".
std::vector<std::string> CaptionsMeetingAControlAbove(const CWnd& page);

// The shown frames of the page whose caption's text reaches their own right line, where the
// line cuts it, by title.
std::vector<std::string> FramesCuttingTheirCaption(const CWnd& page);

// The shown frames of the page whose caption stands no more than one dialog unit below the
// bottom line of another frame above it, as the upper and the lower title joined by " / ".
std::vector<std::string> CaptionsCrowdingALineAbove(const CWnd& page);
