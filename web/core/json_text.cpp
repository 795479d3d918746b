#include "web/core/json_text.h"

#include <string>

namespace mirelka {

void JsonText::Separate() {
  if (comma_) text_ += ',';
}

JsonText& JsonText::Open(char bracket) {
  Separate();
  text_ += bracket;
  comma_ = false;
  return *this;
}

JsonText& JsonText::Close(char bracket) {
  text_ += bracket;
  comma_ = true;
  return *this;
}

JsonText& JsonText::Key(std::string_view name) {
  String(name);
  text_ += ':';
  comma_ = false;
  return *this;
}

JsonText& JsonText::String(std::string_view utf8) {
  Separate();
  text_ += '"';
  for (const char c : utf8) {
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char hex[] = "0123456789abcdef";
      text_ += "\\u00";
      text_ += hex[c >> 4];
      text_ += hex[c & 0xf];
    } else {
      text_ += c;
    }
  }
  text_ += '"';
  comma_ = true;
  return *this;
}

JsonText& JsonText::Int(long value) {
  Separate();
  text_ += std::to_string(value);
  comma_ = true;
  return *this;
}

JsonText& JsonText::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
  comma_ = true;
  return *this;
}

JsonText& JsonText::Null() {
  Separate();
  text_ += "null";
  comma_ = true;
  return *this;
}

}  // namespace mirelka
