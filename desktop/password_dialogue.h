#pragma once

#include <filesystem>
#include <iosfwd>

namespace mirelka {

// The --set-password dialogue: asks twice and writes the digest. With
// hideInput it asks on the controlling terminal, without echo, and reads
// nothing from `in`. Gives the process exit status.
int SetPasswordDialogue(const std::filesystem::path& file, std::istream& in, std::ostream& out, bool hideInput);

}  // namespace mirelka
