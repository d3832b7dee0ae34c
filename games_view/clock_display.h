// SPDX-License-Identifier: GPL-3.0-or-later
// The two clocks of a timed game, one above the other: the clock of the
// side at the top of the board above, the other below, each a digital
// face with its side's name. The side to move is highlighted; below ten
// seconds a clock shows tenths, below twenty its digits turn red (the
// face's text is game::clock_face_text). The display counts nothing itself: it
// shows the times it is given.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

namespace corvane::games_view {

// Below this a clock's digits are red.
inline constexpr int64_t kLowTimeMilliseconds = 20'000;

class ClockDisplay : public QWidget {
  Q_OBJECT

 public:
  explicit ClockDisplay(QWidget* parent = nullptr);

  // The times left, in milliseconds, and the side whose clock runs or
  // would run (highlighted); with no side to move (the game is over)
  // neither is.
  enum class Mover { kWhite, kBlack, kNone };
  void show_times(int64_t white_ms, int64_t black_ms, Mover mover);
  // Black's clock stands at the top while the board shows White at the
  // bottom, and the other way round.
  void set_black_on_top(bool black_on_top);
  // A paused game says so across both clocks.
  void set_paused(bool paused);

  // What each face shows, for the window's tests.
  QString white_text() const;
  QString black_text() const;
  Mover mover() const { return mover_; }
  bool paused() const { return paused_; }
  bool black_on_top() const { return black_on_top_; }
  // The colour of a side's digits (white false: Black's).
  QColor digit_colour(bool white) const;
  // The face's background of a side.
  QColor face_colour(bool white) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paint_face(QPainter& painter, const QRect& area, bool white) const;

  std::array<int64_t, 2> times_{};  // White's, Black's
  Mover mover_ = Mover::kNone;
  bool black_on_top_ = true;
  bool paused_ = false;
};

}  // namespace corvane::games_view
