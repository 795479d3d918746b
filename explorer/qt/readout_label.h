#pragma once

#include <QHash>
#include <QLabel>
#include <QImage>

namespace mirelka {

// A readout: coloured text on a solid background. It changes with every frame
// of pointer movement, so numbers are put together from pictures of their
// characters, drawn once per colour, and copied straight into the window's
// pixels rather than laid out and blended anew.
class ReadoutLabel final : public QLabel {
 public:
  ReadoutLabel(const QString& text, QWidget* parent);
  // How many pictures of characters are kept.
  int keptCells() const { return static_cast<int>(cells_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // One character in the current font and the colour `ink`, its advance wide
  // and the contents high; null for a character that is not kept.
  const QImage* Cell(QChar character, QRgb ink);
  bool CopyCells(const QRegion& region);

  // By colour and character, in the format of the window's pixels: text blends
  // into each format in its own way.
  QHash<quint64, QImage> cells_;
  QRgb cellsBackground_ = 0;
  quint32 backgroundPixel_ = 0;
  int cellsHeight_ = 0;
  QImage::Format cellsFormat_ = QImage::Format_Invalid;
};

}  // namespace mirelka
