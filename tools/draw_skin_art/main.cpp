// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every skin piece into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "skin_pieces.h"

// Runs through a table of file names and drawing functions, calls each one in turn and saves its
// image as a PNG. It returns 2 for wrong usage, 1 when the folder or a file cannot be written, and
// 0 once all are saved.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_skin_art <output folder>\n");
    return 2;
  }
  // This must precede the QGuiApplication, which picks its platform when constructed; offscreen
  // lets the tool run without a display and replaces any value already set.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath also creates missing parent folders; an existing folder is used as it is.
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  // Functions without parameters go in directly, while the lambdas bind a FaceState so that every
  // entry has the same signature.
  const std::vector<std::pair<const char*, std::function<QImage()>>> pieces = {
      {"title_left", DrawTitleLeft},
      {"title", DrawTitle},
      {"title_right", DrawTitleRight},
      {"edge_left", DrawEdgeLeft},
      {"edge_right", DrawEdgeRight},
      {"edge_bottom", DrawEdgeBottom},
      {"corner_bottom_left", DrawCornerBottomLeft},
      {"corner_bottom_right", DrawCornerBottomRight},
      {"button_static", [] { return DrawButtonFace(FaceState::Resting); }},
      {"button_over", [] { return DrawButtonFace(FaceState::Hover); }},
      {"button_press", [] { return DrawButtonFace(FaceState::Pressed); }},
      {"close_static", [] { return DrawCloseFace(FaceState::Resting); }},
      {"close_over", [] { return DrawCloseFace(FaceState::Hover); }},
      {"close_press", [] { return DrawCloseFace(FaceState::Pressed); }},
      {"button_strip", DrawButtonStrip},
      {"icon_critical", DrawIconCritical},
      {"icon_exclamation", DrawIconExclamation},
      {"icon_information", DrawIconInformation},
      {"icon_question", DrawIconQuestion},
      {"title_icon", DrawTitleIcon},
  };
  for (const auto& [name, draw] : pieces) {
    const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
    // The first failure ends the run, and pieces saved before it stay in the folder.
    if (!draw().save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
