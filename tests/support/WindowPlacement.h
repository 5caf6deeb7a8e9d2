#pragma once

#include "platform/Rect.h"

#include <gtest/gtest.h>

class CWnd;

// The rectangle has the area's centre, within a pixel either way.
::testing::AssertionResult IsCentredOn(const CRect& rect, const CRect& area);
// The same for the window rectangles of a window and its owner.
::testing::AssertionResult IsCentredOn(const CWnd& window, const CWnd& owner);
