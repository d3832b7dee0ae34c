// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the board view's pictures into the folder given on the command
// line; with --preview FILE also the pieces of both sets on both square
// colours, enlarged.
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "piece_sheets.h"
#include "small_pictures.h"

// Draws the pictures in one run, by default without a display, and saves them into a folder that
// must already exist. Both piece sets go through the same steps, sheets first and then enlarged
// art, and their sheets are kept for the optional preview at the end. A file that cannot be
// written does not stop the others, but turns the exit code to 1.
int main(int argc, char** argv) {
  // Qt reads the platform when the application object is made, so this has to come first; a
  // platform set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: draw_board_art OUTPUT_FOLDER [--preview FILE]\n");
    return 2;
  }
  const QDir out(args[1]);
  bool ok = true;
  auto save = [&](const QImage& image, const QString& name) {
    if (!image.save(out.filePath(name), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
      ok = false;
    }
  };
  const PieceSheets sheets = DrawPieceSheets(ClassicStyle());
  save(sheets.pieces, "o_ppic.png");
  save(sheets.silhouettes, "m_ppic.png");
  save(DrawPieceArt(ClassicStyle(), 6), "piece_art.png");
  const PieceSheets geometric = DrawPieceSheets(GeometricStyle());
  save(geometric.pieces, "geometric_pieces.png");
  save(geometric.silhouettes, "geometric_silhouettes.png");
  save(DrawPieceArt(GeometricStyle(), 6), "geometric_piece_art.png");
  save(DrawFrameStamp(), "pquad.png");
  const QString signs = "S<>EMH";
  const char* names[] = {"poke_start.png", "poke_back.png", "poke_forward.png",
                         "poke_end.png",   "poke_move.png", "poke_stop.png"};
  // Sign and name go together by index, so '<' is written as poke_back.png; both lists need the
  // same order.
  for (int i = 0; i < 6; ++i) save(DrawToolbarIcon(signs[i]), names[i]);
  save(DrawPaperTexture(), "paper.png");
  for (int size : {64, 128, 256})
    save(DrawApplicationIcon(size), QString("corvane_chess_%1.png").arg(size));
  const int preview = args.indexOf("--preview");
  // The preview's path is used as given, not inside the output folder, and its suffix picks the
  // format.
  if (preview > 0 && preview + 1 < args.size() &&
      !PreviewPieces({sheets, geometric}, 4).save(args[preview + 1]))
    ok = false;
  return ok ? 0 : 1;
}
