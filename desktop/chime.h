#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace mirelka {

class SoundThread;
struct SoundReport;

// The chime and the closeness tone's ticks, played by a sound thread of their
// own, so that nothing here waits on the sound server. Whenever the chime
// cannot sound, or the server does not answer in time, the beep stands in,
// and the first reason goes to standard error with what really stood in.
class Chime final : public QObject {
 public:
  Chime(const QString& wavFile, QObject* parent);
  ~Chime() override;
  Chime(const Chime&) = delete;
  Chime& operator=(const Chime&) = delete;

  // Starts the chime from its beginning, cutting short the one still sounding.
  void Play();
  // Whether the closeness tone's ticks, beside the chime, are ready to sound,
  // as the sound thread last said; until it has, they are not.
  bool HasTicks();
  // Starts the tick of a closeness step, 1 to closenessSteps, cutting short the last tick.
  // A tick that cannot sound is silent: the tone is an extra, the beep is the chime's.
  void Tick(int step);
  // The system's beep, or where the platform has none (Wayland), the sound
  // theme's bell.
  void Beep();
  // How long the chime rings, once the sound thread has read it; 0 before.
  double ChimeSeconds() const { return chimeSeconds_; }

 private:
  // The sound thread still waits on a server that did not answer in time.
  bool Stuck() const;
  void Answered(const SoundReport& report);
  void Unanswered();
  void Fail(const QString& why);
  void Complain(const QString& why, const QString& standIn) const;
  void BellUnanswered();

  QString file_;
  std::unique_ptr<SoundThread> sound_;
  // Waits for the sound thread's answer to the last chime.
  QTimer deadline_;
  std::uint64_t plays_ = 0;
  std::uint64_t awaited_ = 0;
  // The sound server has not answered in time since it last did.
  bool unanswered_ = false;
  bool ticks_ = false;
  QString ticksProblem_;
  bool ticksComplained_ = false;
  double chimeSeconds_ = 0;
  bool complained_ = false;
  const bool platformBeeps_;
  // The first complaint, said once the bell that stands in has answered.
  QString bellComplaint_;
  QTimer bellDeadline_;
};

}  // namespace mirelka
