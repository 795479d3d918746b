#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

struct ca_context;

namespace mirelka {

// The chime, through the desktop's event-sound library: cached in the sound
// server once and started without waiting. Whenever it cannot sound, the
// system beep stands in and the first reason goes to standard error.
class Chime final : public QObject {
 public:
  Chime(const QString& wavFile, QObject* parent);
  ~Chime() override;
  Chime(const Chime&) = delete;
  Chime& operator=(const Chime&) = delete;

  // Starts the chime from its beginning, cutting short the one still sounding.
  void Play();
  // Whether the closeness tone's ticks, beside the chime, can sound.
  bool HasTicks();
  // Starts the tick of a closeness step, 1 to 12, cutting short the last tick.
  // A tick that cannot sound is silent: the tone is an extra, the beep is the chime's.
  void Tick(int step);

 private:
  int Open();
  void Close();
  // Starts a cached sound, cutting short the last one of the same id.
  int Start(std::uint32_t id, const QByteArray& event, const QByteArray& file);
  void Fail(const QString& why);

  QString TickFile(int step) const;

  QString file_;
  QByteArray fileName_;
  ca_context* context_ = nullptr;
  bool complained_ = false;
};

}  // namespace mirelka
