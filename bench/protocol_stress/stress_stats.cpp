// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress_stats.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// Writing, reading and adding all walk this one ordered list. The text line carries no field
// names, so parse gets the right values only because it meets the fields in the order serialize
// wrote them. A counter left out here would be neither sent nor summed.
template <typename Visit>
void each_field(StressStats& s, Visit visit) {
  for (long* field :
       {&s.games, &s.engine_moves, &s.user_moves, &s.move_nows, &s.forces, &s.step_backs,
        &s.level_changes, &s.end_reports, &s.illegal_moves, &s.missing_move_lines,
        &s.doubled_move_lines, &s.wrong_move_numbers, &s.over_time, &s.wrong_end_reports,
        &s.contract_breaches, &s.discarded_end_reports, &s.worst_overrun_ms, &s.worst_poll_gap_ms,
        &s.poll_gaps_over_10_ms})
    visit(*field);
}

}  // namespace

std::string StressStats::serialize() const {
  // each_field hands out mutable references, so a const object has to go through a copy.
  StressStats copy = *this;
  std::ostringstream out;
  each_field(copy, [&](long& f) { out << f << ' '; });
  return out.str();
}

bool StressStats::parse(const std::string& line, StressStats& stats) {
  std::istringstream in(line);
  bool ok = true;
  each_field(stats, [&](long& f) { ok = ok && static_cast<bool>(in >> f); });
  return ok;
}

void StressStats::add(const StressStats& other) {
  // The two worst-case figures are maxima, not sums.
  const long overrun = std::max(worst_overrun_ms, other.worst_overrun_ms);
  const long gap = std::max(worst_poll_gap_ms, other.worst_poll_gap_ms);
  StressStats o = other;
  std::vector<long*> mine, theirs;
  each_field(*this, [&](long& f) { mine.push_back(&f); });
  each_field(o, [&](long& f) { theirs.push_back(&f); });
  // The two maxima are summed here as well; the values saved above replace those sums afterwards.
  for (size_t i = 0; i < mine.size(); ++i) *mine[i] += *theirs[i];
  worst_overrun_ms = overrun;
  worst_poll_gap_ms = gap;
}
