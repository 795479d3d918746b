#include "explorer/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "curves/pointer_readout.h"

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

// The window's shape, as every front-end counts it, is the controls' table's:
// the readout frames are its captioned frames, and they hold the position's
// readouts and the two values, each label once.
TEST(FormControls, HoldTheReadoutsInTheReadoutFrames) {
  std::set<Parent> captioned;
  std::set<int> positions, values;
  for (const Control& control : FormControls()) {
    if (control.kind == Kind::Frame && !control.text.original.empty()) captioned.insert(static_cast<Parent>(control.slot));
    if (control.kind != Kind::Label || (control.style != Style::Readout && control.style != Style::Value)) continue;
    EXPECT_NE(std::ranges::find(readoutFrames, control.parent), readoutFrames.end()) << control.name;
    const int label = control.slot;
    if (control.style == Style::Readout) positions.insert(label - static_cast<int>(TextLabel::Position0));
    if (control.style == Style::Value) values.insert(label - static_cast<int>(TextLabel::ExValue0));
  }
  EXPECT_EQ(captioned, std::set<Parent>(readoutFrames.begin(), readoutFrames.end()));
  std::set<int> allPositions, allValues;
  for (int i = 0; i < positionCount; ++i) allPositions.insert(i);
  for (int i = 0; i < valueCount; ++i) allValues.insert(i);
  EXPECT_EQ(positions, allPositions);
  EXPECT_EQ(values, allValues);
}

// The page's scale: the width always fits; the height shrinks the window only
// where a CSS pixel is one device pixel, else the page scrolls; only a touch
// screen grows it beyond the layout's size. Rooms net of the status line.
TEST(ViewportScale, FitsTheWidthAlwaysTheHeightUnlessZoomedAndGrowsOnlyForTouch) {
  struct Case {
    const char* what;
    int roomWidth, roomHeight;
    double ratio;
    bool touch;
    int across;
    int scrollbar = 0;
  };
  for (const auto& [what, w, h, ratio, touch, across, scrollbar] : {
           Case{"a roomy desktop", 1280, 1000, 1, false, 430},
           Case{"a roomy desktop with scrollbars beside the page", 1280, 1000, 1, false, 430, 15},
           Case{"the layout's own size", 685, 569, 1, false, 430},
           Case{"a small screen, as the desktop's", 640, 458, 1, false, 346},
           Case{"the same zoomed to 200 %", 640, 458, 2, false, 402},
           Case{"a 1366 x 768 Chromebook at 200 %", 683, 295, 2, false, 428},
           Case{"the same beside the scrollbar its scrolling brings", 683, 295, 2, false, 418, 15},
           Case{"a low narrow window beside a scrollbar", 340, 200, 1, false, 204, 13},
           Case{"a tablet in landscape", 1024, 694, 2, true, 524},
           Case{"a tablet in portrait", 810, 1000, 2, true, 508},
           Case{"a 320-pixel phone", 320, 500, 2, true, 200},
           Case{"a 320-pixel screen without touch", 320, 500, 1, false, 200},
           Case{"a huge touch screen", 4000, 4000, 1, true, 1720},
           Case{"nothing", 0, 0, 1, false, 106},
       }) {
    EXPECT_EQ(GraphPixelsAt(ViewportScale(w, h, ratio, touch, scrollbar)), across) << what;
  }
}

}  // namespace
}  // namespace mirelka
