#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace mirelka {

// The chime: loaded once, started without waiting. Without a sound to play or
// a device to play it on, the system beep stands in.
class Chime final : public QObject {
 public:
  Chime(const QString& wavFile, QObject* parent);
  void Play();

 private:
  void Complain(const char* why);

  QSoundEffect effect_;
  bool hasOutput_ = false;
  bool complained_ = false;
};

}  // namespace mirelka
