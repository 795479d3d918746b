#include "explorer/qt/chime.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>
#include <cstdio>

namespace mirelka {

Chime::Chime(const QString& wavFile, QObject* parent) : QObject(parent) {
  auto* devices = new QMediaDevices(this);
  const auto lookForOutput = [this, devices] { hasOutput_ = !devices->audioOutputs().isEmpty(); };
  lookForOutput();
  connect(devices, &QMediaDevices::audioOutputsChanged, this, lookForOutput);
  connect(&effect_, &QSoundEffect::statusChanged, this, [this] {
    if (effect_.status() == QSoundEffect::Error) Complain("the chime could not be loaded");
  });
  effect_.setSource(QUrl::fromLocalFile(wavFile));
}

void Chime::Complain(const char* why) {
  if (complained_) return;
  complained_ = true;
  std::fprintf(stderr, "mirelka: %s; the system beep stands in for it\n", why);
}

void Chime::Play() {
  if (effect_.status() == QSoundEffect::Error) {
    QApplication::beep();
    return;
  }
  if (!hasOutput_) {
    Complain("there is no audio output");
    QApplication::beep();
    return;
  }
  effect_.play();
}

}  // namespace mirelka
