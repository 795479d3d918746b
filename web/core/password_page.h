#pragma once

#include <emscripten/val.h>

#include <string>

#include "curves/translatable.h"
#include "web/core/page_window.h"

namespace mirelka {

// The page that makes the teacher's password file in the browser, as
// `mirelka --set-password` makes it: its texts, and its checks of the entries.
inline constexpr Text makerTitle = MIRELKA_TEXT("PasswordPage", "グラフ表示のパスワードの設定");
inline constexpr Text makerIntro = MIRELKA_TEXT(
    "PasswordPage",
    "新しいパスワードを 2 回入力して下さい。このブラウザーの中で、パスワードのダイジェスト（Argon2id）だけを持つ "
    "show-graph-password ファイルを作ります。パスワードはどこにも送られません。");
inline constexpr Text makerFirst = MIRELKA_TEXT("PasswordPage", "新しいパスワード");
inline constexpr Text makerSecond = MIRELKA_TEXT("PasswordPage", "もう一度");
inline constexpr Text makerButton = MIRELKA_TEXT("PasswordPage", "ファイルを作る");
inline constexpr Text makerWorking = MIRELKA_TEXT("PasswordPage", "ダイジェストを計算しています…");
inline constexpr Text makerDone = MIRELKA_TEXT(
    "PasswordPage",
    "show-graph-password ファイルを保存しました。サイトのフォルダーの index.html の横に置いて下さい。"
    "そのときから、グラフ表示はこのパスワードを求めます。");
inline constexpr Text makerFailed = MIRELKA_TEXT("PasswordPage", "ファイルを作れませんでした：%1");
inline constexpr Text entriesDiffer = MIRELKA_TEXT("PasswordPage", "2 回の入力が違います。");
inline constexpr Text entryEmpty = MIRELKA_TEXT("PasswordPage", "空のパスワードは使えません。");
inline constexpr Text entryTooLong = MIRELKA_TEXT("PasswordPage", "パスワードは 4096 バイトまでです。");
inline constexpr Text entryNotText = MIRELKA_TEXT("PasswordPage", "パスワードに使えない文字があります。");

class PasswordPage {
 public:
  explicit PasswordPage(emscripten::val catalogue);

  emscripten::val Texts();
  // What is wrong with the two entries, in the page's language; "" when nothing is.
  std::string EntryFault(const std::string& first, const std::string& second);
  // The file's text around the digest the worker made.
  std::string FileText(const std::string& digest) const;

 private:
  PageWindow window_;
};

}  // namespace mirelka
