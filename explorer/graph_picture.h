#pragma once

#include "curves/translatable.h"

namespace mirelka {

// Where a picture of the graph goes, for a worksheet, homework or a slide.
enum class GraphPicture { Save, Copy, Print };

inline constexpr Text savePictureTitle = MIRELKA_TEXT("Picture", "グラフを画像で保存");
inline constexpr Text printPictureTitle = MIRELKA_TEXT("Picture", "グラフの印刷");
inline constexpr Text pictureNoticeTitle = MIRELKA_TEXT("Picture", "グラフの画像");
inline constexpr Text pictureNoticeMessage = MIRELKA_TEXT("Picture", "グラフの画像を保存できませんでした。\n\n%1");

}  // namespace mirelka
