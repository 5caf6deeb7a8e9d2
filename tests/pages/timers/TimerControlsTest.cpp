/*
 * Checks that each timer page, once built, puts every radio button at the place and size listed
 * for it. Each case builds a fresh page and reads the placement back for just the listed ids.
 */
#include "pages/timers/TimerControls.h"

#include "pages/timers/TemplatePlaces.h"
#include "pages/timers/TimerFPage.h"
#include "pages/timers/TimerSPage.h"
#include "pages/timers/TimerYPage.h"
#include "pages/timers/TimerZPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The radios of a group need not share one size: each button has its own width and height.
// The places are the template's, also on the pages whose frames start at its left edge.
TEST(TimerControlsTest, EveryRadioHasItsOwnPlaceAndSize)
{
    // One case per page: its name for the trace, a factory for the page, and the radios it is
    // expected to have.
    const struct {
        std::string page;
        // A factory rather than an object, so each case measures a page just as it is built.
        std::function<std::unique_ptr<CDialog>()> make;
        // Each entry is a control id followed by four numbers that give its place and size. Sizes
        // differ even within a group, such as 1062 and 1064 on Timer F (47 and 48 wide).
        Places radios;
    } cases[] = {
        {"Timer F",
         [] { return std::make_unique<CTimerFPage>(); },
         {{1008, 13, 15, 48, 8},
          {1009, 70, 14, 54, 10},
          {1062, 240, 40, 47, 8},
          {1064, 240, 50, 48, 8},
          {1068, 161, 70, 64, 8},
          {1070, 161, 80, 61, 8},
          {1076, 161, 100, 64, 8},
          {1077, 161, 110, 64, 8},
          {1081, 161, 130, 65, 8},
          {1083, 161, 140, 68, 8},
          {1095, 239, 70, 53, 8},
          {1096, 239, 80, 46, 8},
          {1098, 240, 101, 48, 8},
          {1101, 240, 110, 50, 8},
          {1105, 240, 130, 58, 8},
          {1107, 240, 139, 53, 8}}},
        {"Timer S",
         [] { return std::make_unique<CTimerSPage>(); },
         {{1008, 11, 12, 67, 8},
          {1009, 11, 24, 69, 8},
          {1062, 17, 90, 78, 11},
          {1064, 17, 102, 78, 11},
          {1068, 116, 41, 84, 8},
          {1070, 116, 53, 82, 8},
          {1076, 217, 12, 67, 8},
          {1077, 217, 24, 69, 8},
          {1081, 217, 50, 75, 8},
          {1083, 217, 62, 72, 8}}},
        {"Timer Y",
         [] { return std::make_unique<CTimerYPage>(); },
         {{1008, 2, 9, 93, 8},
          {1009, 2, 21, 90, 8},
          {1062, 2, 50, 89, 8},
          {1064, 2, 62, 96, 8},
          {1068, 2, 87, 96, 8},
          {1070, 2, 100, 89, 8},
          {1076, 2, 128, 90, 8},
          {1077, 2, 139, 89, 8},
          {1081, 200, 36, 93, 8},
          {1083, 200, 51, 94, 8},
          {1095, 199, 92, 95, 8},
          {1096, 199, 107, 95, 8}}},
        {"Timer Z",
         [] { return std::make_unique<CTimerZPage>(); },
         {{1008, 3, 9, 73, 8},
          {1009, 3, 20, 76, 8},
          {1062, 94, 56, 97, 8},
          {1064, 94, 69, 97, 8},
          {1068, 201, 10, 92, 10},
          {1070, 201, 22, 92, 9},
          {1076, 201, 45, 92, 8},
          {1077, 201, 57, 92, 8},
          {1081, 201, 80, 92, 8},
          {1083, 201, 92, 92, 8},
          {1095, 201, 115, 92, 8},
          {1096, 201, 127, 92, 8},
          {1113, 201, 139, 92, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // PlacesOf reads from the built page the place and size of each id in c.radios. Equality
        // then needs every one of them to match.
        EXPECT_EQ(PlacesOf(*c.make(), c.radios), c.radios);
    }
}

} // namespace
