#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

namespace mirelka {

class CachedSound;

// The chime: loaded once, started without waiting. It plays from the sound
// server's sample cache; where that cannot be had, through QSoundEffect; and
// without a sound to play or a device to play it on, the system beep stands in.
class Chime final : public QObject {
 public:
  Chime(const QString& wavFile, QObject* parent);
  ~Chime() override;
  void Play();

 private:
  void UseEffect();
  void Complain(const char* why);

  QString wavFile_;
  std::unique_ptr<CachedSound> cached_;
  bool playWhenReady_ = false;
  std::unique_ptr<QSoundEffect> effect_;
  bool hasOutput_ = false;
  bool complained_ = false;
};

}  // namespace mirelka
