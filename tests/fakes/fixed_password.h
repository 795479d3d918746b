#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "desktop/password_setting.h"

namespace mirelka::fakes {

// Takes one fixed entry as the show-graph password and keeps the last one it
// was given; with a fault, it stands for a setting that cannot be used.
class FixedPassword final : public PasswordCheck {
 public:
  explicit FixedPassword(std::string password = "6.28") : password_(std::move(password)) {}
  bool Matches(std::string_view entry) override {
    last = std::string(entry);
    return fault.empty() && entry == password_;
  }
  std::string Fault() override { return fault; }
  std::string last;
  std::string fault;

 private:
  std::string password_;
};

}  // namespace mirelka::fakes
