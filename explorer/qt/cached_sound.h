#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>

#include "explorer/qt/wav_file.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace mirelka {

// A short sound kept in the sound server's sample cache, as desktop event
// sounds are: the server plays it from there, so a play is one message rather
// than a stream fed from this process for as long as the sound lasts.
class CachedSound {
 public:
  enum class State { Loading, Ready, Failed };

  // Uploads `sound` to PulseAudio (or a server that speaks its protocol) as
  // `name`. `changed` is called on the server's thread when the sound is ready
  // or cannot be: no server, or one that would not take it.
  CachedSound(const char* name, const WavSound& sound, std::function<void(State)> changed);
  ~CachedSound();
  CachedSound(const CachedSound&) = delete;
  CachedSound& operator=(const CachedSound&) = delete;

  State state() const { return state_; }
  // Plays the sound from its start, cutting short the one still playing.
  void Play();

 private:
  void Become(State state);
  void ContextChanged();
  void Upload();
  void UploadChanged();
  void Write(std::size_t bytes);

  const char* name_;
  QByteArray samples_;
  std::size_t sent_ = 0;
  std::function<void(State)> changed_;
  std::atomic<State> state_{State::Loading};
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* upload_ = nullptr;
  std::uint32_t playing_;  // the server's index of the last play, guarded by the loop's lock
  WavSound::Encoding encoding_;
  int rate_;
  int channels_;
};

}  // namespace mirelka
