#include "explorer/qt/chime.h"

#include <canberra.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace mirelka {

namespace {

constexpr const char* eventId = "mirelka-chime";
constexpr std::uint32_t playId = 1;
constexpr std::uint32_t tickId = 2;
constexpr int tickCount = 12;

QByteArray TickEventId(int step) { return QStringLiteral("mirelka-tick-%1").arg(step, 2, 10, QChar(u'0')).toLatin1(); }
// Far above any chime; a file larger than this is not one, and reading it would stall the window.
constexpr qint64 maxChimeBytes = 4 << 20;

// Only a regular file of a chime's size is handed to the library, which reads
// it on the window's thread: a pipe or a device could block it or never end.
QString Unreadable(const QString& file) {
  const QFileInfo info(file);
  if (!info.exists()) return QStringLiteral("there is no such file");
  if (!info.isFile()) return QStringLiteral("it is not a regular file");
  if (info.size() > maxChimeBytes) return QStringLiteral("it is larger than %1 MiB").arg(maxChimeBytes >> 20);
  if (!info.isReadable()) return QStringLiteral("it cannot be read");
  return {};
}

// Errors that say the connection to the sound server is gone, rather than
// that this sound cannot play; only these are worth a new connection.
bool LostConnection(int error) {
  return error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED || error == CA_ERROR_IO;
}

QString Reason(int error) {
  return QStringLiteral("the sound library says \"%1\"").arg(QString::fromUtf8(ca_strerror(error)));
}

}  // namespace

Chime::Chime(const QString& wavFile, QObject* parent)
    : QObject(parent), file_(wavFile), fileName_(QFileInfo(wavFile).absoluteFilePath().toLocal8Bit()) {
  Open();
}

Chime::~Chime() { Close(); }

// A context is connected once and kept; the sound goes into the server's cache
// under its event id, so that each play is one message.
int Chime::Open() {
  if (const int error = ca_context_create(&context_); error != CA_SUCCESS) {
    context_ = nullptr;
    return error;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Mirelka", CA_PROP_APPLICATION_ID,
                          "org.mirelka.Mirelka", nullptr);
  if (const int error = ca_context_open(context_); error != CA_SUCCESS) {
    Close();
    return error;
  }
  // Where the backend has no cache, each play reads the file instead; a file
  // the library cannot take is reported by the play.
  if (Unreadable(file_).isEmpty())
    ca_context_cache(context_, CA_PROP_EVENT_ID, eventId, CA_PROP_MEDIA_FILENAME, fileName_.constData(), nullptr);
  for (int step = 1; step <= tickCount; ++step)
    if (const QString tick = TickFile(step); Unreadable(tick).isEmpty())
      ca_context_cache(context_, CA_PROP_EVENT_ID, TickEventId(step).constData(), CA_PROP_MEDIA_FILENAME,
                       tick.toLocal8Bit().constData(), nullptr);
  return CA_SUCCESS;
}

// The ticks lie beside the chime.
QString Chime::TickFile(int step) const {
  return QFileInfo(file_).absoluteDir().filePath(QStringLiteral("tick-%1.wav").arg(step, 2, 10, QChar(u'0')));
}

bool Chime::HasTicks() {
  for (int step = 1; step <= tickCount; ++step)
    if (!Unreadable(TickFile(step)).isEmpty()) return false;
  return context_ || Open() == CA_SUCCESS;
}

void Chime::Tick(int step) {
  if (step < 1 || step > tickCount) return;
  const QString tick = TickFile(step);
  if (Unreadable(tick).isEmpty()) Start(tickId, TickEventId(step), tick.toLocal8Bit());
}

void Chime::Close() {
  if (context_) ca_context_destroy(context_);
  context_ = nullptr;
}

void Chime::Fail(const QString& why) {
  QApplication::beep();
  if (complained_) return;
  complained_ = true;
  std::fprintf(stderr, "mirelka: the chime %s cannot sound: %s; the system beep stands in for it\n",
               fileName_.constData(), why.toLocal8Bit().constData());
}

void Chime::Play() {
  if (const QString why = Unreadable(file_); !why.isEmpty()) return Fail(why);
  if (const int error = Start(playId, eventId, fileName_); error != CA_SUCCESS)
    Fail(context_ ? Reason(error) : QStringLiteral("no sound server or audio device answers; ") + Reason(error));
}

// A lost connection is made anew once: the server may have gone, or gone and
// come back, since the context was made.
int Chime::Start(std::uint32_t id, const QByteArray& event, const QByteArray& file) {
  const auto start = [&] {
    ca_context_cancel(context_, id);
    // Without the cache control the library streams the file anew for every play.
    return ca_context_play(context_, id, CA_PROP_EVENT_ID, event.constData(), CA_PROP_MEDIA_FILENAME,
                           file.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
  };
  const int error = context_ ? start() : CA_ERROR_STATE;
  if (!LostConnection(error)) return error;
  Close();
  if (const int opened = Open(); opened != CA_SUCCESS) return opened;
  return start();
}

}  // namespace mirelka
