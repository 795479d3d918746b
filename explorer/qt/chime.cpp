#include "explorer/qt/chime.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>
#include <utility>

#include "explorer/qt/cached_sound.h"
#include "explorer/qt/wav_file.h"

namespace mirelka {

Chime::Chime(const QString& wavFile, QObject* parent) : QObject(parent), wavFile_(wavFile) {
  QFile file(wavFile);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const auto sound = ReadWav(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  if (sound) {
    cached_ = std::make_unique<CachedSound>("mirelka-chime", *sound, [this](CachedSound::State state) {
      QMetaObject::invokeMethod(this, [this, state] {
        if (state == CachedSound::State::Failed) UseEffect();
        if (std::exchange(playWhenReady_, false)) Play();
      }, Qt::QueuedConnection);
    });
  }
  if (!cached_ || cached_->state() == CachedSound::State::Failed) UseEffect();
}

Chime::~Chime() = default;

// QSoundEffect plays where the sample cache cannot, and says why a file will not load.
void Chime::UseEffect() {
  if (effect_) return;
  cached_.reset();
  effect_ = std::make_unique<QSoundEffect>();
  auto* devices = new QMediaDevices(this);
  const auto lookForOutput = [this, devices] { hasOutput_ = !devices->audioOutputs().isEmpty(); };
  lookForOutput();
  connect(devices, &QMediaDevices::audioOutputsChanged, this, lookForOutput);
  connect(effect_.get(), &QSoundEffect::statusChanged, this, [this] {
    if (effect_->status() == QSoundEffect::Error) Complain("the chime could not be loaded");
  });
  effect_->setSource(QUrl::fromLocalFile(wavFile_));
}

void Chime::Complain(const char* why) {
  if (complained_) return;
  complained_ = true;
  std::fprintf(stderr, "mirelka: %s; the system beep stands in for it\n", why);
}

void Chime::Play() {
  if (cached_) {
    if (cached_->state() == CachedSound::State::Ready) cached_->Play();
    else playWhenReady_ = true;
    return;
  }
  if (effect_->status() == QSoundEffect::Error) {
    QApplication::beep();
    return;
  }
  if (!hasOutput_) {
    Complain("there is no audio output");
    QApplication::beep();
    return;
  }
  effect_->play();
}

}  // namespace mirelka
