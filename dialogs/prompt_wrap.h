// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking an over-wide prompt into lines.
#pragma once

#include <QString>

namespace corvane::dialogs {

struct BrokenPrompt {
  QString text;   // the caption with a line feed after each break
  int lines = 1;  // the lines of text
};

// Breaks `caption`, shown on a label `label_width` wide, into lines of about
// `limit` (both in twips). The characters per line come from the label's
// average character width. Lines break only after a space, a word longer
// than a line running on to the next space; removing the inserted line
// feeds gives back the caption unchanged.
BrokenPrompt break_prompt_text(const QString& caption, double label_width, double limit);

}  // namespace corvane::dialogs
