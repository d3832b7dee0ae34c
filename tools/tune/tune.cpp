// SPDX-License-Identifier: GPL-3.0-or-later
// Fits the evaluation weights to labelled positions (Texel's method): the
// evaluation is a weighted sum of features, tapered by the game phase, plus
// each side's king danger (the square of a weighted sum of its attack
// features); the weights are moved by gradient descent (Adam) to minimise
// the squared error between sigmoid(K * eval) and the positions' labels.
//
//   corvane_tune DATA.txt [epochs=400] [OUT.cpp] [result_share=0.5] [danger]
//
// With "danger" only the king danger's weights move.
// A label is the game's result blended with the search's score of the
// position (as a win expectation): result_share of the one, the rest of
// the other. A small pull towards the starting weights (ridge penalty)
// keeps weights that few positions use from wandering off on noise.
// DATA holds "FEN;R;S" lines as corvane_selfplay writes them ("FEN;R" is
// read as well, labelled by the result alone). Without OUT it only reports
// the error of the current weights; with it, it writes the new weight table
// in the form of engine/search/eval_params.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/eval_params.h"
#include "engine/search/evaluate.h"

namespace {

using namespace corvane::engine;

constexpr double kRate = 1.0;
constexpr double kDangerRate = 20.0;
using namespace corvane::engine::eval;

struct Sample {
  std::vector<std::pair<int, int>> features;  // parameter index, coefficient
  int16_t danger[kColorCount][kDangerFeatureCount];
  double mg_factor;  // phase / max
  double eg_factor;  // (max - phase) / max * scale / 64
  double result;
  double search_score;  // White's view; NaN when the line has none
  double label = 0;
};

struct Weights {
  std::vector<double> mg, eg;
};

// A side's king danger units.
double danger_units(const Sample& s, Color c, const Weights& w) {
  double units = 0;
  for (int j = 0; j < kDangerFeatureCount; ++j)
    units += s.danger[c][j] * w.mg[size_t(kKingDanger + j)];
  return units;
}

double evaluate_sample(const Sample& s, const Weights& w) {
  double mg = 0, eg = 0;
  for (auto [i, c] : s.features) {
    mg += c * w.mg[size_t(i)];
    eg += c * w.eg[size_t(i)];
  }
  for (Color c : {kWhite, kBlack}) {
    const double units = std::max(0.0, danger_units(s, c, w));
    const double sign = c == kWhite ? 1 : -1;
    mg += sign * units * units / kDangerMgDivisor;
    eg += sign * units / kDangerEgDivisor;
  }
  return mg * s.mg_factor + eg * s.eg_factor;
}

double sigmoid(double k, double e) { return 1.0 / (1.0 + std::pow(10.0, -k * e / 400.0)); }

double error(const std::vector<Sample>& data, const Weights& w, double k) {
  double sum = 0;
  for (const Sample& s : data) {
    const double d = s.label - sigmoid(k, evaluate_sample(s, w));
    sum += d * d;
  }
  return sum / double(data.size());
}

// The scale K that makes the current evaluation fit the results best.
double fit_k(const std::vector<Sample>& data, const Weights& w) {
  auto result_error = [&](double k) {
    double sum = 0;
    for (const Sample& s : data) {
      const double d = s.result - sigmoid(k, evaluate_sample(s, w));
      sum += d * d;
    }
    return sum;
  };
  double lo = 0.1, hi = 3.0;
  for (int i = 0; i < 40; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (result_error(a) < result_error(b))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

void set_labels(std::vector<Sample>& data, double k, double result_share) {
  for (Sample& s : data)
    s.label = std::isnan(s.search_score)
                  ? s.result
                  : result_share * s.result + (1 - result_share) * sigmoid(k, s.search_score);
}

std::vector<Sample> load(const char* path, size_t& mismatches) {
  std::vector<Sample> data;
  std::ifstream in(path);
  std::string line;
  Position pos;
  StateInfo si;
  EvalTrace trace;
  Weights current;
  for (int i = 0; i < kParamCount; ++i) {
    current.mg.push_back(kWeights[i].mg);
    current.eg.push_back(kWeights[i].eg);
  }
  while (std::getline(in, line)) {
    const size_t semi = line.find(';');
    if (semi == std::string::npos || !pos.set_fen(line.substr(0, semi), si)) continue;
    Sample s;
    s.result = std::atof(line.c_str() + semi + 1);
    const size_t score_at = line.find(';', semi + 1);
    s.search_score =
        score_at == std::string::npos ? std::nan("") : std::atof(line.c_str() + score_at + 1);
    const Value v = evaluate_with_trace(pos, trace);
    for (int i = 0; i < kParamCount; ++i)
      if (trace.coefficient[i]) s.features.emplace_back(i, trace.coefficient[i]);
    for (Color c : {kWhite, kBlack})
      for (int j = 0; j < kDangerFeatureCount; ++j) s.danger[c][j] = int16_t(trace.danger[c][j]);
    s.mg_factor = double(trace.phase) / kMaxPhase;
    s.eg_factor = double(kMaxPhase - trace.phase) / kMaxPhase * trace.scale / 64.0;
    // The linear model must reproduce the engine's value (up to rounding).
    if (std::abs(evaluate_sample(s, current) - v) > 2.0) ++mismatches;
    data.push_back(std::move(s));
  }
  return data;
}

void write_weights(const char* path, const Weights& w) {
  struct Group {
    const char* name;
    int offset;
  };
  const Group groups[] = {{"kMaterial", kMaterial},
                          {"kPst", kPst},
                          {"kKnightMobility", kKnightMobility},
                          {"kBishopMobility", kBishopMobility},
                          {"kRookMobility", kRookMobility},
                          {"kQueenMobility", kQueenMobility},
                          {"kPassedPawn", kPassedPawn},
                          {"kPassedFreePath", kPassedFreePath},
                          {"kPassedUnstoppable", kPassedUnstoppable},
                          {"kPassedOwnKing", kPassedOwnKing},
                          {"kPassedEnemyKing", kPassedEnemyKing},
                          {"kConnectedPawn", kConnectedPawn},
                          {"kDoubledPawn", kDoubledPawn},
                          {"kIsolatedPawn", kIsolatedPawn},
                          {"kBackwardPawn", kBackwardPawn},
                          {"kBishopPair", kBishopPair},
                          {"kRookOpenFile", kRookOpenFile},
                          {"kRookSemiOpenFile", kRookSemiOpenFile},
                          {"kKnightOutpost", kKnightOutpost},
                          {"kBishopOutpost", kBishopOutpost},
                          {"kThreatByPawn", kThreatByPawn},
                          {"kThreatByMinor", kThreatByMinor},
                          {"kThreatByRook", kThreatByRook},
                          {"kHangingPiece", kHangingPiece},
                          {"kPawnShield", kPawnShield},
                          {"kPawnStorm", kPawnStorm},
                          {"kKingOpenFile", kKingOpenFile},
                          {"kKingDanger", kKingDanger},
                          {"kTempo", kTempo},
                          {nullptr, kParamCount}};
  std::ofstream out(path);
  out << "// Evaluation weights. Generated by tools/tune (corvane_tune): edit by\n"
         "// re-running the tuner, not by hand.\n"
         "#include \"engine/search/eval_params.h\"\n\n"
         "namespace corvane::engine::eval {\n\n"
         "const Score kWeights[kParamCount] = {\n";
  for (int g = 0; groups[g].name; ++g) {
    out << "    // " << groups[g].name << '\n';
    for (int i = groups[g].offset; i < groups[g + 1].offset; i += 8) {
      out << "   ";
      for (int j = i; j < std::min(i + 8, groups[g + 1].offset); ++j)
        out << " {" << std::lround(w.mg[size_t(j)]) << ", " << std::lround(w.eg[size_t(j)]) << "},";
      out << '\n';
    }
  }
  out << "};\n\n}  // namespace corvane::engine::eval\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: corvane_tune DATA.txt [epochs] [OUT.cpp] [result_share] [danger]\n");
    return 2;
  }
  const int epochs = argc > 2 ? std::atoi(argv[2]) : 400;
  size_t mismatches = 0;
  std::vector<Sample> data = load(argv[1], mismatches);
  if (data.empty()) {
    std::fprintf(stderr, "no positions in %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "%zu positions, %zu where the model differs from the engine\n", data.size(),
               mismatches);

  Weights w;
  for (int i = 0; i < kParamCount; ++i) {
    w.mg.push_back(kWeights[i].mg);
    w.eg.push_back(kWeights[i].eg);
  }
  const double k = fit_k(data, w);
  const double result_share = argc > 4 ? std::atof(argv[4]) : 0.5;
  const bool danger_only = argc > 5 && std::string(argv[5]) == "danger";
  set_labels(data, k, result_share);
  std::fprintf(stderr, "K = %.4f, error %.6f\n", k, error(data, w, k));
  if (argc < 4) return 0;

  // Adam on the mean squared error, full batch.
  const size_t n = size_t(kParamCount);
  std::vector<double> m_mg(n), v_mg(n), m_eg(n), v_eg(n), g_mg(n), g_eg(n);
  const double beta1 = 0.9, beta2 = 0.999, ridge = 5e-9;
  const Weights start = w;
  for (int epoch = 1; epoch <= epochs; ++epoch) {
    std::fill(g_mg.begin(), g_mg.end(), 0.0);
    std::fill(g_eg.begin(), g_eg.end(), 0.0);
    for (const Sample& s : data) {
      const double p = sigmoid(k, evaluate_sample(s, w));
      const double d = (p - s.label) * p * (1 - p) * k * std::log(10.0) / 400.0;
      for (auto [i, c] : s.features) {
        g_mg[size_t(i)] += d * c * s.mg_factor;
        g_eg[size_t(i)] += d * c * s.eg_factor;
      }
      // The danger's weights act through the square (middlegame) and the
      // plain sum (endgame) of each side's units, only where they are above 0.
      for (Color c : {kWhite, kBlack}) {
        const double units = danger_units(s, c, w);
        if (units <= 0) continue;
        const double sign = c == kWhite ? 1 : -1;
        const double slope =
            sign * (s.mg_factor * 2 * units / kDangerMgDivisor + s.eg_factor / kDangerEgDivisor);
        for (int j = 0; j < kDangerFeatureCount; ++j)
          if (s.danger[c][j]) g_mg[size_t(kKingDanger + j)] += d * slope * s.danger[c][j];
      }
    }
    auto step = [epoch, beta1, beta2, &data](double g, double& m, double& v, double& x,
                                             double rate) {
      const double grad = g / double(data.size());
      m = beta1 * m + (1 - beta1) * grad;
      v = beta2 * v + (1 - beta2) * grad * grad;
      const double mhat = m / (1 - std::pow(beta1, epoch));
      const double vhat = v / (1 - std::pow(beta2, epoch));
      x -= rate * mhat / (std::sqrt(vhat) + 1e-12);
    };
    const double count = double(data.size());
    for (size_t i = 0; i < n; ++i) {
      const bool danger = int(i) >= kKingDanger && int(i) < kKingDanger + kDangerFeatureCount;
      if (danger_only && !danger) continue;
      // Danger units are larger than centipawns; their second halves are unused.
      step(g_mg[i] + 2 * ridge * count * (w.mg[i] - start.mg[i]), m_mg[i], v_mg[i], w.mg[i],
           danger ? kDangerRate : kRate);
      if (!danger)
        step(g_eg[i] + 2 * ridge * count * (w.eg[i] - start.eg[i]), m_eg[i], v_eg[i], w.eg[i],
             kRate);
      // More of an attack feature never means less danger.
      const int feature = int(i) - kKingDanger;
      if (danger && feature != kDangerBase && feature != kDangerNoQueen)
        w.mg[i] = std::max(0.0, w.mg[i]);
    }
    if (epoch % 50 == 0) std::fprintf(stderr, "epoch %d: error %.6f\n", epoch, error(data, w, k));
  }
  write_weights(argv[3], w);
  return 0;
}
