#include "desktop/chime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/sound_thread.h"
#include "explorer/closeness.h"

namespace mirelka {

namespace {

// The ticks lie beside the chime, one for each step of the closeness tone.
std::vector<std::string> TickFiles(const QString& chime) {
  std::vector<std::string> files;
  const QDir folder = QFileInfo(chime).absoluteDir();
  for (int step = 1; step <= closenessSteps; ++step)
    files.push_back(folder.filePath(QStringLiteral("tick-%1.wav").arg(step, 2, 10, QChar(u'0'))).toStdString());
  return files;
}

}  // namespace

Chime::Chime(const QString& wavFile, QObject* parent)
    : QObject(parent),
      file_(QFileInfo(wavFile).absoluteFilePath()),
      // Of Qt's platforms here, only X11's rings anything for QApplication::beep().
      platformBeeps_(QGuiApplication::platformName() == QLatin1String("xcb")) {
  for (QTimer* timer : {&deadline_, &bellDeadline_}) {
    timer->setSingleShot(true);
    timer->setInterval(SoundThread::answerDeadline);
  }
  connect(&deadline_, &QTimer::timeout, this, &Chime::Unanswered);
  connect(&bellDeadline_, &QTimer::timeout, this, &Chime::BellUnanswered);
  // Posted to this object's thread; events still queued go with the object.
  sound_ = std::make_unique<SoundThread>(file_.toStdString(), TickFiles(file_), [this](SoundReport report) {
    QMetaObject::invokeMethod(this, [this, report] { Answered(report); }, Qt::QueuedConnection);
  });
}

// The sound thread's listener goes first, so nothing is posted to a Chime half gone.
Chime::~Chime() { sound_.reset(); }

void Chime::Play() {
  // A server that has not answered is asked again only once the thread is free of it.
  if (Stuck()) return Fail(QStringLiteral("the sound server does not answer"));
  awaited_ = ++plays_;
  sound_->PlayChime(awaited_);
  // Counted from the oldest play not yet answered, or chimes in quick succession would never time out.
  if (!deadline_.isActive()) deadline_.start();
}

// Said when the tone is asked for, not at start: a learner who never asks needs no ticks.
bool Chime::HasTicks() {
  if (!ticksProblem_.isEmpty() && !std::exchange(ticksComplained_, true))
    std::fprintf(stderr, "mirelka: the closeness tone cannot sound: %s\n", ticksProblem_.toLocal8Bit().constData());
  // Not ready when asked: the thread tries them again, for the next time.
  if (!ticks_ && sound_->Idle()) sound_->RetryTicks();
  return ticks_ && !unanswered_;
}

void Chime::Tick(int step) {
  if (ticks_ && !Stuck()) sound_->PlayTick(step);
}

void Chime::Beep() {
  if (platformBeeps_) return QApplication::beep();
  // A server that has not answered is not asked for the bell either.
  if (!Stuck()) sound_->PlayBell();
}

bool Chime::Stuck() const { return unanswered_ && !sound_->Idle(); }

void Chime::Answered(const SoundReport& report) {
  if (report.kind == SoundReport::Kind::Bell) {
    if (bellComplaint_.isEmpty()) return;
    bellDeadline_.stop();
    Complain(std::exchange(bellComplaint_, {}),
             report.problem.empty() && !report.late
                 ? QStringLiteral("the sound theme's bell stands in for it")
                 : QStringLiteral("nothing stands in for it: the platform has no beep, and the sound theme's bell "
                                  "cannot sound: %1")
                       .arg(QString::fromStdString(report.problem)));
    return;
  }
  if (report.kind == SoundReport::Kind::Ticks) {
    ticks_ = report.ticks;
    ticksProblem_ = QString::fromStdString(report.problem);
    return;
  }
  if (report.connecting) {
    // The server answers, if slowly: the chime is given its time anew.
    if (report.serial == awaited_ && deadline_.isActive()) deadline_.start();
    return;
  }
  chimeSeconds_ = report.chimeSeconds;
  if (report.serial == 0) return;
  unanswered_ = false;
  if (report.serial != awaited_) {
    if (awaited_ != 0) deadline_.start();
    return;
  }
  awaited_ = 0;
  deadline_.stop();
  // A late answer has had its beep already.
  if (!report.late && !report.problem.empty()) Fail(QString::fromStdString(report.problem));
}

void Chime::Unanswered() {
  if (awaited_ == 0) return;
  awaited_ = 0;
  unanswered_ = true;
  Fail(QStringLiteral("the sound server does not answer within %1 ms").arg(SoundThread::answerDeadline.count()));
}

void Chime::Fail(const QString& why) {
  const bool first = !std::exchange(complained_, true);
  if (platformBeeps_) {
    Beep();
    if (first) Complain(why, QStringLiteral("the system beep stands in for it"));
    return;
  }
  if (Stuck()) {
    if (first)
      Complain(why, QStringLiteral("nothing stands in for it: the platform has no beep, and the sound theme's bell "
                                   "needs the same sound server"));
    return;
  }
  Beep();
  if (!first) return;
  bellComplaint_ = why;
  bellDeadline_.start();
}

void Chime::BellUnanswered() {
  if (bellComplaint_.isEmpty()) return;
  Complain(std::exchange(bellComplaint_, {}),
           QStringLiteral("nothing stands in for it: the platform has no beep, and the sound server does not answer "
                          "for the sound theme's bell"));
}

void Chime::Complain(const QString& why, const QString& standIn) const {
  std::fprintf(stderr, "mirelka: the chime %s cannot sound: %s; %s\n", file_.toLocal8Bit().constData(),
               why.toLocal8Bit().constData(), standIn.toLocal8Bit().constData());
}

}  // namespace mirelka
