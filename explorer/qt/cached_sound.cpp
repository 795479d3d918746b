#include "explorer/qt/cached_sound.h"

#include <pulse/pulseaudio.h>

namespace mirelka {
namespace {

pa_sample_format_t FormatOf(WavSound::Encoding encoding) {
  switch (encoding) {
    case WavSound::Encoding::U8: return PA_SAMPLE_U8;
    case WavSound::Encoding::S16: return PA_SAMPLE_S16LE;
    case WavSound::Encoding::S24: return PA_SAMPLE_S24LE;
    case WavSound::Encoding::S32: return PA_SAMPLE_S32LE;
    case WavSound::Encoding::F32: return PA_SAMPLE_FLOAT32LE;
  }
  return PA_SAMPLE_INVALID;
}

void Unref(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

CachedSound::CachedSound(const char* name, const WavSound& sound, std::function<void(State)> changed)
    : name_(name),
      samples_(reinterpret_cast<const char*>(sound.samples.data()), static_cast<qsizetype>(sound.samples.size())),
      changed_(std::move(changed)),
      playing_(PA_INVALID_INDEX),
      encoding_(sound.encoding),
      rate_(sound.rate),
      channels_(sound.channels) {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) {
    state_ = State::Failed;
    return;
  }
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Mirelka");
  if (!context_) {
    state_ = State::Failed;
    return;
  }
  pa_context_set_state_callback(
      context_, [](pa_context*, void* self) { static_cast<CachedSound*>(self)->ContextChanged(); }, this);
  // Without a server running, this fails at once or soon after, from the loop's thread.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(loop_) < 0)
    state_ = State::Failed;
}

CachedSound::~CachedSound() {
  if (loop_) pa_threaded_mainloop_stop(loop_);
  if (upload_) pa_stream_unref(upload_);
  if (context_) {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  if (loop_) pa_threaded_mainloop_free(loop_);
}

// Loading ends in Ready or Failed; a server that goes away later fails a Ready sound.
void CachedSound::Become(State state) {
  if (state_ == State::Failed || state_ == state) return;
  state_ = state;
  changed_(state);
}

// On the loop's thread, as are the other callbacks.
void CachedSound::ContextChanged() {
  switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY: Upload(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: Become(State::Failed); break;
    default: break;
  }
}

void CachedSound::Upload() {
  const pa_sample_spec layout{FormatOf(encoding_), static_cast<std::uint32_t>(rate_),
                            static_cast<std::uint8_t>(channels_)};
  if (!pa_sample_spec_valid(&layout) || samples_.isEmpty()) return Become(State::Failed);
  upload_ = pa_stream_new(context_, name_, &layout, nullptr);
  if (!upload_) return Become(State::Failed);
  pa_stream_set_state_callback(
      upload_, [](pa_stream*, void* self) { static_cast<CachedSound*>(self)->UploadChanged(); }, this);
  pa_stream_set_write_callback(
      upload_, [](pa_stream*, std::size_t bytes, void* self) { static_cast<CachedSound*>(self)->Write(bytes); }, this);
  if (pa_stream_connect_upload(upload_, static_cast<std::size_t>(samples_.size())) < 0) Become(State::Failed);
}

void CachedSound::Write(std::size_t bytes) {
  const std::size_t left = static_cast<std::size_t>(samples_.size()) - sent_;
  const std::size_t now = std::min(bytes, left);
  if (now > 0 && pa_stream_write(upload_, samples_.constData() + sent_, now, nullptr, 0, PA_SEEK_RELATIVE) < 0)
    return Become(State::Failed);
  sent_ += now;
  if (sent_ == static_cast<std::size_t>(samples_.size()) && pa_stream_finish_upload(upload_) < 0)
    Become(State::Failed);
}

// A finished upload ends its stream; the sound is then in the cache.
void CachedSound::UploadChanged() {
  switch (pa_stream_get_state(upload_)) {
    case PA_STREAM_TERMINATED: {
      const bool whole = sent_ == static_cast<std::size_t>(samples_.size());
      samples_ = QByteArray();
      Become(whole ? State::Ready : State::Failed);
      break;
    }
    case PA_STREAM_FAILED: Become(State::Failed); break;
    default: break;
  }
}

void CachedSound::Play() {
  if (state_ != State::Ready) return;
  pa_threaded_mainloop_lock(loop_);
  if (playing_ != PA_INVALID_INDEX) Unref(pa_context_kill_sink_input(context_, playing_, nullptr, nullptr));
  playing_ = PA_INVALID_INDEX;
  Unref(pa_context_play_sample_with_proplist(
      context_, name_, nullptr, PA_VOLUME_NORM, nullptr,
      [](pa_context*, std::uint32_t index, void* self) { static_cast<CachedSound*>(self)->playing_ = index; }, this));
  pa_threaded_mainloop_unlock(loop_);
}

}  // namespace mirelka
