#include "explorer/form.h"

#include <gtest/gtest.h>

namespace mirelka {
namespace {

// The window keeps the layout's size wherever it and its frame fit; else it
// takes the largest even drawing area that fits (worked by hand from the
// layout's 10,275 × 8,535 twips), but never under half the layout's,
// whichever of the room's sides is short.
TEST(FitScale, ShrinksOnlyAsMuchAsTheRoomAndItsFrameNeed) {
  struct Case {
    int roomWidth, roomHeight, frameWidth, frameHeight;
    int across;  // the drawing area's pixels across
  };
  for (const auto& [w, h, fw, fh, across] : {
           Case{1280, 1024, 2, 21, 430},
           Case{800, 600, 2, 21, 430},   // 569 + 21 = 590 fits
           Case{687, 590, 2, 21, 430},   // exactly
           Case{686, 590, 2, 21, 428},   // one pixel short across
           Case{687, 589, 2, 21, 428},   // one pixel short down
           Case{640, 480, 2, 21, 346},
           Case{640, 512, 1, 11, 378},   // 1280 × 1024 at scale 2, the frame in logical pixels
           Case{600, 1000, 0, 0, 376},   // the width is the short side
           Case{200, 150, 2, 21, 216},   // too small even for half: half it is
           Case{0, 0, 0, 0, 216},
       }) {
    EXPECT_EQ(GraphPixelsAt(FitScale(w, h, fw, fh)), across) << w << "x" << h;
  }
}

}  // namespace
}  // namespace mirelka
