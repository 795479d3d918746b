#pragma once

#include <QObject>
#include <QString>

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

 private:
  int Open();
  void Close();
  int Start();
  void Fail(const QString& why);

  QString file_;
  QByteArray fileName_;
  ca_context* context_ = nullptr;
  bool complained_ = false;
};

}  // namespace mirelka
