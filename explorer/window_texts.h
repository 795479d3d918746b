#pragma once

#include "curves/translatable.h"

namespace mirelka {

// What the explorer tells of the window's own ways, which the desktop and the
// page each word for itself: the help, which names its keys and how the
// password is set (%1 the version), and the notice of a password setting that
// cannot be used, which says how to make one (%1 what is wrong with it).
struct WindowTexts {
  Text help;
  Text brokenSetting;
};

// The Help and About window: what the program is, its keys, how a teacher
// sets the password (never the password), and the version for %1.
inline constexpr Text helpTitle = MIRELKA_TEXT("Help", "Mirelka について");
inline constexpr Text helpMessage = MIRELKA_TEXT(
    "Help",
    "Mirelka は、平面曲線の方程式をマウスで探しながら学ぶプログラムです。"
    "曲線を選び、左辺と右辺が等しくなる点を探しましょう。\n\n"
    "グラフの上のキー\n"
    "矢印キー：プローブを 1 ピクセル動かす\n"
    "Shift + 矢印キー：10 ピクセル動かす\n"
    "Home：原点へ\n"
    "Space、Return：クリックと同じく印を付ける\n"
    "T：近さの音のオン・オフ\n\n"
    "指やペンで：グラフに触れると、指の少し上にプローブが出て、その点の値が表示されます。"
    "曲線の上で指を離すと印が付きます。\n\n"
    "F1：このヘルプ　Ctrl+Q：終了\n"
    "Ctrl+S：グラフを画像（PNG）で保存　Ctrl+C：コピー　Ctrl+P：印刷\n\n"
    "先生へ：グラフ表示のパスワードは、管理者が次のコマンドで設定します。\n"
    "  sudo mirelka --set-password\n\n"
    "バージョン %1\n"
    "GNU 一般公衆利用許諾書 第 3 版以降のもとで配布される自由ソフトウェアです。");

// The desktop's notice of a setting that cannot be used.
inline constexpr Text brokenSettingMessage = MIRELKA_TEXT(
    "Explorer",
    "グラフ表示のパスワードの設定が使えないため、グラフを表示できません。\n\n%1\n\n"
    "管理者は次のコマンドでパスワードを設定できます。\n  sudo mirelka --set-password");

inline constexpr WindowTexts desktopTexts{helpMessage, brokenSettingMessage};

}  // namespace mirelka
