#include "explorer/qt/readout_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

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
  cell.fill(QColor::fromRgba(cellsBackground_));
  QPainter painter(&cell);
  painter.setFont(font());
  style()->drawItemText(&painter, cell.rect(), static_cast<int>(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask)),
                        palette(), isEnabled(), QString(character), foregroundRole());
  return &*cells_.insert(key, cell);
}

// Copies the cells to where the whole text would have been drawn, when this
// label paints into an image of 32-bit pixels at its own resolution and its
// characters stand on whole pixels, as fully hinted text does; false otherwise.
// Without a painter, a frame costs no painter set-up, clipping or blending.
bool ReadoutLabel::CopyCells(const QRegion& region) {
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  const QString shown = text();
  if (!device || device->devType() != QInternal::Image || shown.isEmpty() ||
      font().hintingPreference() != QFont::PreferFullHinting || devicePixelRatioF() != 1.0)
    return false;
  QImage& target = *static_cast<QImage*>(device);
  if (target.depth() != 32 || target.devicePixelRatio() != 1.0) return false;

  const QRect area = contentsRect();
  const QRgb background = palette().color(QPalette::Window).rgba();
  if (background != cellsBackground_ || area.height() != cellsHeight_ || target.format() != cellsFormat_) {
    cells_.clear();
    cellsBackground_ = background;
    cellsHeight_ = area.height();
    cellsFormat_ = target.format();
    QImage pixel(1, 1, cellsFormat_);
    pixel.fill(QColor::fromRgba(background));
    backgroundPixel_ = *reinterpret_cast<const quint32*>(pixel.constScanLine(0));
  }
  const QRgb ink = palette().color(foregroundRole()).rgba();
  QVarLengthArray<const QImage*, 12> cells;
  int width = 0;
  for (const QChar character : shown) {
    const QImage* cell = Cell(character, ink);
    if (!cell) return false;
    cells.append(cell);
    width += cell->width();
  }
  int left = area.left();
  if (alignment() & Qt::AlignRight) left = area.right() + 1 - width;
  else if (alignment() & Qt::AlignHCenter) left = area.left() + (area.width() - width) / 2;

  // The painter would have drawn at this point less the offset.
  const QPoint origin = -offset;
  const QRegion visible = region & rect() & target.rect().translated(-origin);
  for (const QRect& part : visible) {
    for (int y = part.top(); y <= part.bottom(); ++y) {
      auto* row = reinterpret_cast<quint32*>(target.scanLine(origin.y() + y)) + origin.x();
      std::fill(row + part.left(), row + part.right() + 1, backgroundPixel_);
      const int cellRow = y - area.top();
      if (cellRow < 0 || cellRow >= cellsHeight_) continue;
      int x = left;
      for (const QImage* cell : cells) {
        const int from = std::max(x, part.left());
        const int to = std::min(x + cell->width(), part.right() + 1);
        if (from < to)
          std::memcpy(row + from, reinterpret_cast<const quint32*>(cell->constScanLine(cellRow)) + (from - x),
                      static_cast<std::size_t>(to - from) * sizeof(quint32));
        x += cell->width();
      }
    }
  }
  return true;
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
  if (CopyCells(event->region())) return;
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace mirelka
