#include <QImage>
#include <QString>
#include <cstdio>

#include "resources/mirelka.xpm"

// Writes the window icon as PNG files for the desktop's icon theme:
// icon_export OUT_DIR SIZE... writes OUT_DIR/SIZExSIZE.png for each size.
int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_export OUT_DIR SIZE...\n");
    return 2;
  }
  const QImage icon(mirelka_xpm);
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    // Whole multiples keep the drawn pixels sharp; other sizes are smoothed.
    const auto mode = size % icon.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QString file = QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (size <= 0 || !icon.scaled(size, size, Qt::IgnoreAspectRatio, mode).save(file)) {
      std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
