#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirelka {

// What the sound thread tells its owner.
struct SoundReport {
  enum class Kind { Chime, Ticks, Bell };
  Kind kind = Kind::Chime;
  // Chime: the play it answers, or 0 when the chime is first read; chime and
  // bell: empty `problem` when it sounds.
  std::uint64_t serial = 0;
  std::string problem;
  // Chime: answered after the deadline; the sound, if any, was cut off at once.
  bool late = false;
  // Chime: not the answer yet, but the server has answered a step of making
  // the connection anew for it; its deadline counts from here.
  bool connecting = false;
  // Ticks: whether every tick is ready to sound.
  bool ticks = false;
  double chimeSeconds = 0;
};

// The one thread that talks to the sound server. It makes the library's
// context, puts the sounds in the server's cache and plays what is posted:
// a chime, and at most one tick waiting, a newer one replacing it. Posting
// never waits. A request the thread takes up later than `answerDeadline`
// after its post is dropped: its owner has let the beep stand in by then. A
// chime that finds the connection lost is given its deadline anew at each
// step of the new connection the server answers.
class SoundThread {
 public:
  static constexpr std::chrono::milliseconds answerDeadline{300};

  // `listener` is called on the sound thread, never after the destructor has begun.
  SoundThread(std::string chimeFile, std::vector<std::string> tickFiles, std::function<void(SoundReport)> listener);
  // Cuts off what is playing; a thread stuck in the library for longer than a
  // moment is left to the end of the process rather than waited for.
  ~SoundThread();
  SoundThread(const SoundThread&) = delete;
  SoundThread& operator=(const SoundThread&) = delete;

  void PlayChime(std::uint64_t serial);
  void PlayTick(int step);
  // The sound theme's bell, or its error sound where it has no bell: the
  // beep of a platform that has none.
  void PlayBell();
  // Connects anew if need be and tries the ticks again, reporting them once more.
  void RetryTicks();
  // Whether the thread waits for work, rather than for the library.
  bool Idle() const;

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace mirelka
