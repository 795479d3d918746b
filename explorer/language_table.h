#pragma once

#include "explorer/language.h"

namespace mirelka {

// The languages of this build: the original and one for each translation's
// file in resources/translations, as the build found them.
Languages BuiltLanguages();

}  // namespace mirelka
