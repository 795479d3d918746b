#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace mirelka {

// A JSON text written as it goes, for descriptions handed to the page whole:
// one JSON.parse there costs less than a crossing into JavaScript for each
// property. Commas come by themselves; the caller keeps the nesting right.
class JsonText {
 public:
  JsonText& Open(char bracket);  // '{' or '['
  JsonText& Close(char bracket);  // '}' or ']'
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view utf8);
  JsonText& Int(long value);
  JsonText& Bool(bool value);
  JsonText& Null();
  std::string Take() { return std::move(text_); }

 private:
  void Separate();

  std::string text_;
  bool comma_ = false;
};

}  // namespace mirelka
