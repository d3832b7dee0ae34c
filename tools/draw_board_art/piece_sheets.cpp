// SPDX-License-Identifier: GPL-3.0-or-later
#include "piece_sheets.h"

#include <QPainter>

#include "piece_paths.h"

namespace {

constexpr int kCell = 41;
// The selection and last-move frames cover the outer 4 pixels of a square;
// every piece stays inside them.
constexpr int kFrameBand = 4;
const QRectF kPieceArea(kFrameBand, kFrameBand, kCell - 2 * kFrameBand, kCell - 2 * kFrameBand);

constexpr double kOutlineWidth = 3.6, kDetailWidth = 2.6;  // design units
constexpr double kRimPixels = 1.2;                         // the light rim around a black piece

const PieceKind kKinds[] = {PieceKind::Pawn, PieceKind::Knight, PieceKind::Bishop,
                            PieceKind::Rook, PieceKind::Queen,  PieceKind::King};

// One scale for all pieces, so that they keep their sizes to each other:
// the largest design, with its outline and rim, fits the piece area (less
// half a pixel of smoothing on each side), centred on the design's middle
// line and standing on the area's bottom.
struct CellFit {
  double scale = 1;  // pixels per design unit
  QPointF offset;    // pixel position of design (0, 0)
};

CellFit FitDesigns(const PieceStyle& style) {
  QRectF bounds;
  for (PieceKind kind : kKinds) bounds = bounds.united(style.design(kind).body.boundingRect());
  const QRectF area = kPieceArea.adjusted(0.5, 0.5, -0.5, -0.5);
  // The outline and the rim stand out of the body by this many pixels.
  auto fits = [&](double scale) {
    const double out = kOutlineWidth / 2 * scale + kRimPixels;
    return bounds.width() * scale + 2 * out <= area.width() &&
           bounds.height() * scale + 2 * out <= area.height();
  };
  CellFit fit;
  fit.scale = area.height() / bounds.height();
  while (!fits(fit.scale)) fit.scale *= 0.995;
  const double out = kOutlineWidth / 2 * fit.scale + kRimPixels;
  fit.offset = QPointF(area.center().x() - 50 * fit.scale,
                       area.bottom() - out - bounds.bottom() * fit.scale);
  return fit;
}

// A coverage of at least half a pixel counts as part of the piece; such
// edge pixels get the piece's own colour at full strength, so that no
// fringe blended with the sheet's white shows on the dark squares.
constexpr int kInsideAlpha = 110;

// The piece in a cell of kCell x magnification pixels, smoothed edges in
// its alpha.
QImage RenderPiece(const PieceStyle& style, PieceKind kind, const Palette& colours,
                   const CellFit& fit, int magnification = 1) {
  QImage art(kCell * magnification, kCell * magnification, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(magnification, magnification);
  p.setClipRect(kPieceArea);
  p.translate(fit.offset);
  p.scale(fit.scale, fit.scale);
  const PieceDesign design = style.design(kind);
  if (colours.rim.isValid()) {
    const double rimWidth = kOutlineWidth + 2 * kRimPixels / fit.scale;
    p.setPen(QPen(colours.rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colours.rim);
    p.drawPath(design.body);
  }
  p.setPen(QPen(colours.outline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colours.fill);
  p.drawPath(design.body);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colours.detail, kDetailWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QPainterPath& line : design.details) p.drawPath(line);
  p.setPen(Qt::NoPen);
  p.setBrush(colours.detail);
  for (const QPainterPath& dot : design.dots) p.drawPath(dot);
  return art;
}

}  // namespace

PieceStyle ClassicStyle() {
  // The black pieces' dark outline would vanish on the dark squares; a light
  // rim around it keeps the shape readable there.
  return {DesignPiece,
          {QColor(252, 249, 240), QColor(24, 22, 20), QColor(24, 22, 20), QColor()},
          {QColor(40, 38, 36), QColor(8, 8, 8), QColor(214, 208, 196), QColor(232, 224, 206)}};
}

PieceStyle GeometricStyle() {
  // Cool ivory and slate, so that the set reads apart from the warm classic
  // one; the slate pieces keep the light rim on dark squares.
  return {DesignGeometricPiece,
          {QColor(246, 247, 250), QColor(30, 34, 44), QColor(30, 34, 44), QColor()},
          {QColor(58, 64, 78), QColor(12, 14, 20), QColor(200, 208, 222), QColor(226, 230, 238)}};
}

PieceSheets DrawPieceSheets(const PieceStyle& style) {
  PieceSheets sheets{QImage(6 * kCell, 2 * kCell, QImage::Format_RGB32),
                     QImage(6 * kCell, 2 * kCell, QImage::Format_RGB32)};
  sheets.pieces.fill(QColor(255, 255, 255));
  sheets.silhouettes.fill(QColor(0, 0, 0));
  const CellFit fit = FitDesigns(style);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      const QImage art = RenderPiece(style, kKinds[col], row == 0 ? style.white : style.black, fit)
                             .convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const QRgb px = art.pixel(x, y);
          if (qAlpha(px) < kInsideAlpha) continue;
          QRgb solid = qRgb(qRed(px), qGreen(px), qBlue(px));
          // Pure white inside a piece would be indistinguishable from the
          // outside in the piece sheet; keep it a shade off.
          if (solid == qRgb(255, 255, 255)) solid = qRgb(254, 254, 254);
          sheets.pieces.setPixel(col * kCell + x, row * kCell + y, solid);
          sheets.silhouettes.setPixel(col * kCell + x, row * kCell + y, qRgb(255, 255, 255));
        }
      }
    }
  }
  return sheets;
}

QImage DrawPieceArt(const PieceStyle& style, int magnification) {
  const int cell = kCell * magnification;
  QImage art(6 * cell, 2 * cell, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  const CellFit fit = FitDesigns(style);
  QPainter p(&art);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 6; ++col)
      p.drawImage(col * cell, row * cell,
                  RenderPiece(style, kKinds[col], row == 0 ? style.white : style.black, fit,
                              magnification));
  return art;
}

QImage PreviewPieces(const std::vector<PieceSheets>& sets, int scale) {
  const int rows = 4 * static_cast<int>(sets.size());
  QImage board(6 * kCell, rows * kCell, QImage::Format_RGB32);
  const QRgb light = qRgb(209, 160, 120), dark = qRgb(131, 66, 38);
  for (int r = 0; r < rows; ++r) {
    const PieceSheets& sheets = sets[r / 4];
    for (int c = 0; c < 6; ++c) {
      const QRgb square = (r + c) % 2 == 0 ? light : dark;
      const int sheetRow = r % 4 / 2;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const int sx = c * kCell + x, sy = sheetRow * kCell + y;
          const QRgb mask = sheets.pieces.pixel(sx, sy);
          const QRgb image = sheets.silhouettes.pixel(sx, sy) & mask;
          board.setPixel(c * kCell + x, r * kCell + y, ((square & mask) | image) | 0xff000000);
        }
      }
    }
  }
  return board.scaled(board.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
