#include "desktop/sound_thread.h"

#include <canberra.h>
#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "desktop/sound_file.h"

namespace mirelka {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t chimeId = 1;
constexpr std::uint32_t tickId = 2;
constexpr std::uint32_t bellId = 3;
// How long the owner waits at exit for the thread to cut off its sounds.
constexpr auto exitWait = std::chrono::milliseconds(200);

// Errors that say the connection to the sound server is gone, rather than
// that this sound cannot play; only these are worth a new connection.
bool LostConnection(int error) {
  return error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED || error == CA_ERROR_IO;
}

// The library keeps track of a sound it can cut off only when told of its end.
void Ended(ca_context*, std::uint32_t, int, void*) {}

std::string Reason(int error) { return std::string("the sound library says \"") + ca_strerror(error) + "\""; }

struct Request {
  std::uint64_t serial = 0;  // the chime's play, or the tick's step
  Clock::time_point posted;
};

}  // namespace

struct SoundThread::State {
  State(std::string chimePath, std::vector<std::string> tickPaths)
      : chimeFile(std::move(chimePath)), tickFiles(std::move(tickPaths)) {}

  const std::string chimeFile;
  const std::vector<std::string> tickFiles;

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable ended;
  std::function<void(SoundReport)> listener;
  std::optional<Request> chime;
  std::optional<Request> tick;
  std::optional<Request> bell;
  bool retry = false;
  bool stop = false;
  bool finished = false;
  bool idle = false;

  // The rest belongs to the sound thread alone.
  ca_context* context = nullptr;
  // The chime being played, and when the server last answered for it.
  std::uint64_t chimePlaying = 0;
  Clock::time_point chimeHeard;
  std::size_t ticksCached = 0;
  bool ticksReported = false;

  void Report(const SoundReport& report) {
    const std::lock_guard lock(mutex);
    if (listener) listener(report);
  }

  void Close() {
    if (context) ca_context_destroy(context);
    context = nullptr;
  }

  // A server that comes back after a restart answers a new connection step by
  // step, each a round trip: a busy machine, or a distant server, can take
  // longer than the deadline for all of them, and the chime waiting on them
  // would be dropped although the server answers.
  void Heard() {
    if (chimePlaying == 0) return;
    chimeHeard = Clock::now();
    SoundReport report;
    report.serial = chimePlaying;
    report.connecting = true;
    Report(report);
  }

  int Open() {
    if (const int error = ca_context_create(&context); error != CA_SUCCESS) {
      context = nullptr;
      return error;
    }
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Mirelka", CA_PROP_APPLICATION_ID,
                            "org.mirelka.Mirelka", nullptr);
    if (const int error = ca_context_open(context); error != CA_SUCCESS) {
      Close();
      return error;
    }
    Heard();
    // The chime first: it may be asked for before the ticks are all in.
    const SoundFile file = InspectSoundFile(chimeFile);
    if (file.problem.empty()) {
      ca_context_cache(context, CA_PROP_EVENT_ID, ChimeEvent(file).c_str(), CA_PROP_MEDIA_FILENAME, chimeFile.c_str(),
                       nullptr);
      Heard();
    }

    // A new connection, maybe to a server that was not there before: the ticks are tried and reported anew.
    ticksCached = 0;
    ticksReported = false;
    return CA_SUCCESS;
  }

  // A sound's name in the server's cache carries its file's identity.
  static std::string ChimeEvent(const SoundFile& file) { return "mirelka-chime-" + file.identity; }
  static std::string TickEvent(std::size_t index, const SoundFile& file) {
    const std::string step = std::to_string(index + 1);
    return "mirelka-tick-" + std::string(step.size() < 2 ? "0" : "") + step + "-" + file.identity;
  }

  // Starts a sound, cutting short the last one of the same id. A lost
  // connection is made anew once: the server may have gone, or gone and come
  // back, since the context was made.
  int Start(std::uint32_t id, const std::string& event, const std::string& path) {
    const auto start = [&] {
      ca_context_cancel(context, id);
      // Without the cache control the library streams the file anew for every play.
      ca_proplist* props = nullptr;
      ca_proplist_create(&props);
      ca_proplist_sets(props, CA_PROP_EVENT_ID, event.c_str());
      ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path.c_str());
      ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
      const int error = ca_context_play_full(context, id, props, Ended, nullptr);
      ca_proplist_destroy(props);
      return error;
    };
    const int error = context ? start() : CA_ERROR_STATE;
    if (!LostConnection(error)) return error;
    Close();
    if (const int opened = Open(); opened != CA_SUCCESS) return opened;
    return start();
  }

  void PlayChime(const Request& request) {
    SoundReport report;
    report.serial = request.serial;
    const SoundFile file = InspectSoundFile(chimeFile);
    report.chimeSeconds = file.seconds;
    chimePlaying = request.serial;
    chimeHeard = request.posted;
    if (!file.problem.empty()) {
      report.problem = file.problem;
    } else if (const int error = Start(chimeId, ChimeEvent(file), chimeFile); error != CA_SUCCESS) {
      report.problem = context ? Reason(error) : "no sound server or audio device answers; " + Reason(error);
    }
    chimePlaying = 0;
    if (Clock::now() - chimeHeard > answerDeadline) {
      // The beep has stood in already; a chime long after its move would mislead.
      report.late = true;
      if (context) ca_context_cancel(context, chimeId);
    }
    Report(report);
  }

  void PlayTick(const Request& request) {
    const std::size_t index = request.serial - 1;
    const SoundFile file = InspectSoundFile(tickFiles[index]);
    if (!file.problem.empty() || !context) return;
    Start(tickId, TickEvent(index, file), tickFiles[index]);
    if (Clock::now() - request.posted > answerDeadline && context) ca_context_cancel(context, tickId);
  }

  void PlayBell(const Request& request) {
    SoundReport report;
    report.kind = SoundReport::Kind::Bell;
    int error = Start(bellId, "bell", {});
    if (error == CA_ERROR_NOTFOUND) error = Start(bellId, "dialog-error", {});
    if (error != CA_SUCCESS)
      report.problem = context ? Reason(error) : "no sound server or audio device answers; " + Reason(error);
    if (Clock::now() - request.posted > answerDeadline) {
      report.late = true;
      if (context) ca_context_cancel(context, bellId);
    }
    Report(report);
  }

  // One tick into the cache at a time, between plays. The tone is offered
  // only once every tick is in; a backend without a cache plays any tick the
  // library can read.
  void CacheNextTick() {
    const std::size_t index = ticksCached;
    const SoundFile file = InspectSoundFile(tickFiles[index]);
    std::string problem = file.problem;
    if (problem.empty()) {
      const int error = ca_context_cache(context, CA_PROP_EVENT_ID, TickEvent(index, file).c_str(),
                                         CA_PROP_MEDIA_FILENAME, tickFiles[index].c_str(), nullptr);
      if (LostConnection(error)) return Close();
      if (error != CA_SUCCESS && error != CA_ERROR_NOTSUPPORTED) problem = Reason(error);
    }
    ticksCached = problem.empty() ? index + 1 : tickFiles.size();
    if (problem.empty() && ticksCached < tickFiles.size()) return;
    ticksReported = true;
    SoundReport report;
    report.kind = SoundReport::Kind::Ticks;
    report.ticks = problem.empty();
    if (!problem.empty()) report.problem = tickFiles[index] + ": " + problem;
    Report(report);
  }

  bool TicksToCache() const { return context && !ticksReported && ticksCached < tickFiles.size(); }

  // Without a server no tick goes into a cache, so the ticks' report says why.
  void OpenForTicks() {
    const int error = Open();
    if (error == CA_SUCCESS) return;
    ticksReported = true;
    SoundReport report;
    report.kind = SoundReport::Kind::Ticks;
    report.problem = "no sound server or audio device answers; " + Reason(error);
    Report(report);
  }
};

SoundThread::SoundThread(std::string chimeFile, std::vector<std::string> tickFiles,
                         std::function<void(SoundReport)> listener)
    : state_(std::make_shared<State>(std::move(chimeFile), std::move(tickFiles))) {
  state_->listener = std::move(listener);
  std::thread thread(Run, state_);
  pthread_setname_np(thread.native_handle(), "mirelka-sound");
  thread.detach();
}

SoundThread::~SoundThread() {
  std::unique_lock lock(state_->mutex);
  state_->listener = nullptr;
  state_->stop = true;
  state_->wake.notify_one();
  // A thread still in the library after this is waiting on a server that does
  // not answer; the state it shares lives on with it.
  state_->ended.wait_for(lock, exitWait, [this] { return state_->finished; });
}

void SoundThread::PlayChime(std::uint64_t serial) {
  const std::lock_guard lock(state_->mutex);
  state_->chime = Request{serial, Clock::now()};
  state_->wake.notify_one();
}

void SoundThread::PlayTick(int step) {
  if (step < 1 || static_cast<std::size_t>(step) > state_->tickFiles.size()) return;
  const std::lock_guard lock(state_->mutex);
  state_->tick = Request{static_cast<std::uint64_t>(step), Clock::now()};
  state_->wake.notify_one();
}

void SoundThread::PlayBell() {
  const std::lock_guard lock(state_->mutex);
  state_->bell = Request{0, Clock::now()};
  state_->wake.notify_one();
}

void SoundThread::RetryTicks() {
  const std::lock_guard lock(state_->mutex);
  state_->retry = true;
  state_->wake.notify_one();
}

bool SoundThread::Idle() const {
  const std::lock_guard lock(state_->mutex);
  return state_->idle;
}

void SoundThread::Run(const std::shared_ptr<State>& state) {
  State& s = *state;
  // The chime's length is the file's, whether or not a server answers.
  SoundReport length;
  length.chimeSeconds = InspectSoundFile(s.chimeFile).seconds;
  s.Report(length);
  s.OpenForTicks();
  for (;;) {
    std::optional<Request> chime, tick, bell;
    bool retry = false;
    {
      std::unique_lock lock(s.mutex);
      s.idle = true;
      s.wake.wait(lock, [&] { return s.stop || s.chime || s.tick || s.bell || s.retry || s.TicksToCache(); });
      s.idle = false;
      if (s.stop) break;
      // A chime is never dropped for a tick.
      if (s.chime) {
        chime = std::exchange(s.chime, std::nullopt);
      } else if (s.bell) {
        bell = std::exchange(s.bell, std::nullopt);
      } else if (s.tick) {
        tick = std::exchange(s.tick, std::nullopt);
      } else {
        retry = std::exchange(s.retry, false);
      }
    }
    const auto stale = [](const Request& request) { return Clock::now() - request.posted > answerDeadline; };
    if (chime) {
      if (stale(*chime)) {
        SoundReport report;
        report.serial = chime->serial;
        report.late = true;
        s.Report(report);
      } else {
        s.PlayChime(*chime);
      }
    } else if (bell) {
      if (stale(*bell)) {
        SoundReport report;
        report.kind = SoundReport::Kind::Bell;
        report.problem = "the sound server does not answer";
        report.late = true;
        s.Report(report);
      } else {
        s.PlayBell(*bell);
      }
    } else if (tick) {
      if (!stale(*tick)) s.PlayTick(*tick);
    } else if (retry) {
      s.ticksCached = 0;
      s.ticksReported = false;
      if (!s.context) s.OpenForTicks();
    } else if (s.TicksToCache()) {
      s.CacheNextTick();
    }
  }
  if (s.context) {
    ca_context_cancel(s.context, chimeId);
    ca_context_cancel(s.context, tickId);
    ca_context_cancel(s.context, bellId);
    // The library sends a cancel without waiting for it, and closing at once
    // would drop it: the sound would ring on. A play of a sound in no cache
    // waits for the server's answer, which comes after the cancel is done.
    ca_context_play(s.context, 0, CA_PROP_EVENT_ID, "mirelka-none", CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                    nullptr);
  }
  s.Close();
  const std::lock_guard lock(s.mutex);
  s.finished = true;
  s.ended.notify_one();
}

}  // namespace mirelka
