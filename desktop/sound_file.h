#pragma once

#include <string>

namespace mirelka {

// What the program learns of a sound file before the sound library reads it.
struct SoundFile {
  // Why the library must not be given the file; empty when it may.
  std::string problem;
  // Changes whenever the file does: its name in the server's cache carries it,
  // so a changed file is never played from an old copy there.
  std::string identity;
  double seconds = 0;
};

// Only a regular WAV file of a sound's size and length passes: a pipe or
// a device could block the reader or never end, and a long sound would keep
// ringing after the program has gone.
SoundFile InspectSoundFile(const std::string& path);

}  // namespace mirelka
