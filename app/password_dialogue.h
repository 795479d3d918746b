#pragma once

#include <filesystem>
#include <iosfwd>

namespace mirelka {

// The --set-password dialogue: asks twice (without echo on a terminal) and
// writes the digest. Gives the process exit status.
int SetPasswordDialogue(const std::filesystem::path& file, std::istream& in, std::ostream& out, bool hideInput);

}  // namespace mirelka
