#include "explorer/qt/readout_label.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QVarLengthArray>

namespace mirelka {
namespace {

// What the readouts' numbers are made of.
bool Kept(QChar character) { return character.isDigit() || character == u'.' || character == u'-'; }

}  // namespace

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setTextFormat(Qt::PlainText);
}

void ReadoutLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) cells_.clear();
  QLabel::changeEvent(event);
}

const QImage* ReadoutLabel::Cell(QChar character, QRgb ink) {
  if (!Kept(character)) return nullptr;
  const quint64 key = quint64{ink} << 16 | character.unicode();
  if (auto found = cells_.constFind(key); found != cells_.cend()) return &*found;

  QImage cell(fontMetrics().horizontalAdvance(character), cellsHeight_, cellsFormat_);
  cell.fill(cellsBackground_);
  QPainter painter(&cell);
  painter.setFont(font());
  style()->drawItemText(&painter, cell.rect(), static_cast<int>(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask)),
                        palette(), isEnabled(), QString(character), foregroundRole());
  return &*cells_.insert(key, cell);
}

// Places the cells where the whole text would have been drawn; false unless
// characters stand on whole pixels of an image, as with fully hinted text at
// the label's own resolution.
bool ReadoutLabel::DrawCells(QPainter& painter) {
  const QString shown = text();
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  if (shown.isEmpty() || font().hintingPreference() != QFont::PreferFullHinting || devicePixelRatioF() != 1.0 ||
      device->devType() != QInternal::Image)
    return false;
  const QRect area = contentsRect();
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  const QRgb background = palette().color(QPalette::Window).rgba();
  if (background != cellsBackground_ || area.height() != cellsHeight_ || format != cellsFormat_) {
    cells_.clear();
    cellsBackground_ = background;
    cellsHeight_ = area.height();
    cellsFormat_ = format;
  }
  const QRgb ink = palette().color(foregroundRole()).rgba();
  QVarLengthArray<const QImage*, 8> cells;
  int width = 0;
  for (const QChar character : shown) {
    const QImage* cell = Cell(character, ink);
    if (!cell) return false;
    cells.append(cell);
    width += cell->width();
  }
  int x = area.left();
  if (alignment() & Qt::AlignRight) x = area.right() + 1 - width;
  else if (alignment() & Qt::AlignHCenter) x = area.left() + (area.width() - width) / 2;
  for (const QImage* cell : cells) {
    painter.drawImage(x, area.top(), *cell);
    x += cell->width();
  }
  return true;
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (DrawCells(painter)) return;
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace mirelka
