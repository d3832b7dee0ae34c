#include "stress_stats.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

template <typename Visit>
void EachField(StressStats& s, Visit visit) {
  for (long* field :
       {&s.games, &s.engineMoves, &s.userMoves, &s.moveNows, &s.forces, &s.stepBacks,
        &s.levelChanges, &s.endReports, &s.illegalMoves, &s.missingMoveLines, &s.doubledMoveLines,
        &s.wrongMoveNumbers, &s.overTime, &s.wrongEndReports, &s.contractBreaches,
        &s.worstOverrunMs, &s.worstPollGapMs, &s.pollGapsOver10Ms})
    visit(*field);
}

}  // namespace

std::string StressStats::Serialize() const {
  StressStats copy = *this;
  std::ostringstream out;
  EachField(copy, [&](long& f) { out << f << ' '; });
  return out.str();
}

bool StressStats::Parse(const std::string& line, StressStats& stats) {
  std::istringstream in(line);
  bool ok = true;
  EachField(stats, [&](long& f) { ok = ok && static_cast<bool>(in >> f); });
  return ok;
}

void StressStats::Add(const StressStats& other) {
  // The two worst-case figures are maxima, not sums.
  const long overrun = std::max(worstOverrunMs, other.worstOverrunMs);
  const long gap = std::max(worstPollGapMs, other.worstPollGapMs);
  StressStats o = other;
  std::vector<long*> mine, theirs;
  EachField(*this, [&](long& f) { mine.push_back(&f); });
  EachField(o, [&](long& f) { theirs.push_back(&f); });
  for (size_t i = 0; i < mine.size(); ++i) *mine[i] += *theirs[i];
  worstOverrunMs = overrun;
  worstPollGapMs = gap;
}
