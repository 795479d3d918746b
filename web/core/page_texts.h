#pragma once

#include "curves/translatable.h"
#include "explorer/window_texts.h"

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
// What the site's administrator must allow, when the site's policy refuses a part of the page.
inline constexpr Text workerRefusedTitle = MIRELKA_TEXT("Page", "グラフ表示");
inline constexpr Text workerRefusedNotice = MIRELKA_TEXT(
    "Page",
    "ブラウザーがパスワードを確かめる worker を動かせないため、グラフを表示できません。"
    "このサイトの Content-Security-Policy が worker を止めているなら、サイトの管理者は worker-src に 'self' を許して下さい。");
inline constexpr Text offlineRefusedNotice = MIRELKA_TEXT(
    "Page",
    "このサイトの Content-Security-Policy が service worker を止めているため、オフラインでは使えません。"
    "サイトの管理者は worker-src に 'self' を許して下さい。");
// The broken setting's notice on the page, which tells how the page's file is made; %1 is what is wrong.
inline constexpr Text pageBrokenSettingMessage = MIRELKA_TEXT(
    "Page",
    "グラフ表示のパスワードの設定が使えないため、グラフを表示できません。\n\n%1\n\n"
    "先生は、このサイトの set-password.html で show-graph-password ファイルを作り、index.html の横に置いて下さい。");
// The help on the page: its keys and its password file, where the desktop's
// speaks of Ctrl+Q and of the command that sets the password; %1 is the version.
inline constexpr Text pageHelpMessage = MIRELKA_TEXT(
    "Page",
    "Mirelka は、平面曲線の方程式をマウスで探しながら学ぶプログラムです。"
    "曲線を選び、左辺と右辺が等しくなる点を探しましょう。\n\n"
    "グラフの上のキー\n"
    "矢印キー：プローブを 1 ピクセル動かす\n"
    "Shift + 矢印キー：10 ピクセル動かす\n"
    "Home：原点へ\n"
    "Space、Return：クリックと同じく印を付ける\n"
    "T：近さの音のオン・オフ\n\n"
    "指やペンで：グラフに触れると、指の少し上にプローブが出て、その点の値が表示されます。"
    "曲線の上で指を離すと印が付きます。タッチ画面では、下のボタンがグラフの上のキーの代わりになります。\n\n"
    "F1：このヘルプ　終　了ボタン：このページを終える\n"
    "Ctrl+S：グラフを画像（PNG）で保存\n\n"
    "先生へ：グラフ表示のパスワードは、このサイトのフォルダーの show-graph-password ファイルで決まります。"
    "ファイルは set-password.html のページで作れます。\n\n"
    "バージョン %1\n"
    "GNU 一般公衆利用許諾書 第 3 版以降のもとで配布される自由ソフトウェアです。"
    "ソースは、このサイトの mirelka-source.tar.gz にあります。");

// The page's words where the desktop's tell of its own keys and its command.
inline constexpr WindowTexts pageTexts{pageHelpMessage, pageBrokenSettingMessage};

}  // namespace mirelka
