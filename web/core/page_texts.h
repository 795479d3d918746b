#pragma once

#include "curves/translatable.h"

namespace mirelka {

// What only the browser's page says: how its sound starts and why it may not,
// how a session ends where the tab stays open, and its dialogues' buttons.
inline constexpr Text soundStartsHint =
    MIRELKA_TEXT("Page", "画面に触れるか、クリックするかキーを押すと、音が出るようになります。");
// The sound did not start after a gesture, and nothing says the browser stops it: no output, as a machine without one.
inline constexpr Text soundSilentNotice = MIRELKA_TEXT("Page", "音が出ません。音なしで動きます。");
// What a screen reader calls the buttons for the graph's keys.
inline constexpr Text graphButtonsName = MIRELKA_TEXT("Page", "グラフの操作");
inline constexpr Text soundMissingNotice = MIRELKA_TEXT("Page", "このブラウザーは音を出せないため、音なしで動きます。");
inline constexpr Text soundBlockedNotice = MIRELKA_TEXT(
    "Page", "ブラウザーが音を止めているため、近さの音は使えません。ブラウザーの設定でこのサイトの音を許可して下さい。");
inline constexpr Text sessionEndedNotice = MIRELKA_TEXT("Page", "終了しました。このタブを閉じて下さい。");
inline constexpr Text restartButton = MIRELKA_TEXT("Page", "もう一度始める");
inline constexpr Text okButton = MIRELKA_TEXT("Page", "OK");
inline constexpr Text cancelButton = MIRELKA_TEXT("Page", "キャンセル");
inline constexpr Text closeButton = MIRELKA_TEXT("Page", "閉じる");

}  // namespace mirelka
