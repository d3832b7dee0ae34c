// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the review's widgets with a sample game into PNG files in the
// folder named on the command line, to look at them beside the skin.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>
#include <cstdio>

#include "review_view/analysis_lines.h"
#include "review_view/evaluation_bar.h"
#include "review_view/evaluation_graph.h"
#include "review_view/learn_panel.h"
#include "review_view/review_panel.h"
#include "review_view/review_progress.h"
#include "review_view/review_summary.h"
#include "review_view/score_text.h"

using namespace corvane::review_view;

// Fills the evaluation bar and the review panel with made-up values, shows them side by side in
// one window and saves a grab of it as review_panel.png. Ply 26 ties the values together: it is
// the marked mistake, the shown ply and the source of the bar's chance. The exit code is 2 without
// a folder, 1 when the picture cannot be written and 0 otherwise.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication takes its own options out of argc and argv, so this counts only what is left.
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_view_gallery FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  std::vector<GraphPoint> points;
  for (int ply = 0; ply <= 60; ++ply) {
    // A wave around even, plus 3 for each ply after 44. At ply 60 that is 50 + 13.6 + 48, about
    // 111.6, so the clamp to 100 is needed.
    const double drift = 50 + 18 * std::sin(ply / 7.0) + (ply > 44 ? (ply - 44) * 3.0 : 0);
    points.push_back({std::clamp(drift, 0.0, 100.0), MoveMark::kNone});
  }
  points[13].mark = MoveMark::kInaccuracy;
  points[26].mark = MoveMark::kMistake;
  points[45].mark = MoveMark::kBlunder;

  QWidget window;
  // The layout and the widgets get the window as parent and are deleted with it, so they need no
  // delete here.
  auto* layout = new QHBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new EvaluationBar(&window);
  bar->set_evaluation(*points[26].white_chance, score_text({false, -85}, 1));
  auto* panel = new ReviewPanel(&window);
  layout->addWidget(bar);
  layout->addWidget(panel);
  panel->graph()->set_points(points);
  panel->graph()->set_shown_ply(26);
  panel->note()->setText(
      "<b>14. Qxb7?</b> Best was <b>Nf3</b> (+0.35)<br>Refutation: 14... Rb8 15. Qxa7 Rxb2");
  panel->summary()->set_figures({2, 1, 0, 38, 81}, {1, 2, 1, 54, 70});
  panel->progress()->set_progress(34, 60, 12);
  panel->lines()->set_heading("Depth 17");
  panel->lines()->set_rows({{"+0.35", "14. Nf3 Nc6 15. Bb5 a6 16. Ba4 Nf6 17. O-O"},
                            {"+0.12", "14. Bd3 Nf6 15. Nf3 O-O"},
                            {"-0.40", "14. Qxb7 Rb8 15. Qxa7 Rxb2"}});
  panel->learn()->set_task("Find a better move for White", "2 of 4: you played 14. Qxb7?");
  panel->learn()->set_verdict(Verdict::kWrong, "Try again");
  panel->learn()->offer_solution(true);
  window.resize(176 + EvaluationBar::kWidth, 460);
  window.show();
  // There is no app.exec(), so the events of showing and laying out are handled here, before the
  // grab.
  app.processEvents();
  const QString path = folder.filePath("review_panel.png");
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("%s\n", qPrintable(path));
  return 0;
}
