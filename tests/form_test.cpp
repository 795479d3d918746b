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

}  // namespace
}  // namespace mirelka
