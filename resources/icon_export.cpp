#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

// Renders the scalable icon as PNG files for the desktop's icon theme and the window:
// icon_export ICON.svg OUT_DIR SIZE... writes OUT_DIR/SIZExSIZE.png for each size.
int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_export ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "icon_export: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    const QString file = QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[2]), QString::number(size));
    QImage image;
    if (size > 0) {
      image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg.render(&painter);
    }
    if (image.isNull() || !image.save(file)) {
      std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
