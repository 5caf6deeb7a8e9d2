/*
 * Checks that a window sits centred on its owner or on a given area. When it does not, the failure
 * shows both rectangles as "(left, top) - (right, bottom)".
 */
#include "support/WindowPlacement.h"

#include "platform/Wnd.h"

#include <cstdlib>
#include <string>

namespace {

std::string Describe(const CRect& rect)
{
    // Appended piece by piece: "(" + std::to_string(...) trips a false -Wrestrict in g++ 12.
    std::string text = "(";
    text += std::to_string(rect.left) + ", " + std::to_string(rect.top) + ") - (";
    text += std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
    return text;
}

} // namespace

::testing::AssertionResult IsCentredOn(const CRect& rect, const CRect& area)
{
    // Twice the centres, so that odd sizes compare exactly.
    const int dx = (rect.left + rect.right) - (area.left + area.right);
    // A limit of 2 on these doubled centres means one pixel. E.g. left 0 and right 11 against an
    // area from 0 to 10 give dx 1, half a pixel off, which passes. An empty or inverted rectangle
    // fails wherever it lies.
    const int dy = (rect.top + rect.bottom) - (area.top + area.bottom);
    if (rect.Width() > 0 && rect.Height() > 0 && std::abs(dx) <= 2 && std::abs(dy) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "window " << Describe(rect) << ", centred on " << Describe(area) << " expected";
}

::testing::AssertionResult IsCentredOn(const CWnd& window, const CWnd& owner)
{
    CRect rect;
    CRect ownerRect;
    window.GetWindowRect(&rect);
    owner.GetWindowRect(&ownerRect);
    return IsCentredOn(rect, ownerRect);
}
