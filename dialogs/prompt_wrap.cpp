// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/prompt_wrap.h"

#include <algorithm>
#include <cmath>

#include "dialogs/twips.h"

namespace corvane::dialogs {
namespace {

// Where the line starting at `start` ends (one past its last character): after
// the last space among its first `capacity` characters, else after the first
// space beyond them, else at the end of the text. Trailing spaces stay on the
// line rather than making a line of their own.
qsizetype line_end(const QString& text, qsizetype start, qsizetype capacity) {
  const qsizetype length = text.size();
  if (length - start <= capacity) return length;
  qsizetype end = -1;
  for (qsizetype i = start + capacity - 1; i >= start; --i) {
    if (text[i] == ' ') {
      end = i + 1;
      break;
    }
  }
  if (end < 0) {
    const qsizetype space = text.indexOf(' ', start + capacity);
    if (space < 0) return length;
    end = space + 1;
  }
  qsizetype rest = end;
  while (rest < length && text[rest] == ' ') ++rest;
  return rest == length ? length : end;
}

}  // namespace

BrokenPrompt break_prompt_text(const QString& caption, double label_width, double limit) {
  if (caption.isEmpty()) return {caption, 1};
  // The average character width is a whole number of twips, 1..255.
  const int average_width =
      std::clamp(twips::round_half_even(label_width / static_cast<double>(caption.size())), 1, 255);
  const int per_line = std::max(1, twips::round_half_even(limit / average_width));

  BrokenPrompt result{QString(), 0};
  for (qsizetype start = 0; start < caption.size();) {
    const qsizetype end = line_end(caption, start, per_line + 1);
    if (result.lines > 0) result.text += '\n';
    result.text += caption.mid(start, end - start);
    ++result.lines;
    start = end;
  }
  return result;
}

}  // namespace corvane::dialogs
