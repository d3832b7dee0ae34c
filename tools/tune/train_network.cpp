// SPDX-License-Identifier: GPL-3.0-or-later
// Trains the evaluation network (engine/nnue) on self-play positions and
// writes it in the integer form the engine reads.
//
//   corvane_train_network OUT.bin EPOCHS THREADS RESULT_SHARE DATA.txt...
//
// DATA files hold corvane_selfplay's lines "FEN;R;S". The label of a
// position blends the game's result (RESULT_SHARE of it) with the win
// chance of the search's score; the loss is the squared error of the
// network's win chance. Win chances are a logistic of centipawns whose
// scale is fitted first: the one that best predicts the results from the
// search's scores, so that the network's centipawns mean what the
// search's mean. Adam on mini-batches, the gradient of each batch
// shared out over THREADS threads; every other position of an epoch is
// mirrored from left to right. One block of lines in twenty is held
// out for validation; its loss is printed after every epoch, and at the end
// again for the quantised network as the engine evaluates it. The same data,
// epochs and thread count give the same file.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/nnue/evaluate_network.h"
#include "engine/nnue/features.h"
#include "engine/nnue/network_file.h"
#include "engine/rules/position.h"

namespace {

using namespace corvane::engine;
using namespace corvane::engine::nnue;

// Small batches: a few hundred thousand positions then give enough steps.
constexpr int kBatch = 4096;
constexpr int kValidationBlock = 1000;  // lines; one block in twenty is held out
constexpr double kLearningRate = 1e-3;
// Weights stay where the integer form can hold them: a first-layer sum of
// 32 pieces and the bias stays inside int16 at kActivationOne.
constexpr float kWeightLimit = 1.98f;
double win_chance(double centipawns, double scale) {
  return 1.0 / (1.0 + std::exp(-centipawns / scale));
}

struct Sample {
  uint8_t count;
  Color side_to_move;
  // For the side to move.
  float result;
  float score;
  float label;
  uint16_t white_features[32];
  uint16_t black_features[32];
};

struct Data {
  std::vector<Sample> train, validation;
  std::vector<std::string> validation_fens;  // for the check of the quantised network
};

bool parse_line(const std::string& line, Sample& out, std::string& fen) {
  const size_t a = line.find(';'), b = line.rfind(';');
  if (a == std::string::npos || a == b) return false;
  fen = line.substr(0, a);
  const double result = std::atof(line.c_str() + a + 1);
  const double score = std::atof(line.c_str() + b + 1);
  StateInfo st;
  Position pos;
  if (!pos.set_fen(fen, st)) return false;
  out.side_to_move = pos.side_to_move();
  const bool white = out.side_to_move == kWhite;
  out.result = float(white ? result : 1 - result);
  out.score = float(white ? score : -score);
  out.count = 0;
  for (Bitboard bb = pos.pieces(); bb;) {
    const Square s = pop_lsb(bb);
    out.white_features[out.count] = uint16_t(feature_index(kWhite, pos.piece_on(s), s));
    out.black_features[out.count] = uint16_t(feature_index(kBlack, pos.piece_on(s), s));
    ++out.count;
  }
  return true;
}

Data load(const std::vector<std::string>& files) {
  Data data;
  long line_number = 0;
  for (const std::string& file : files) {
    std::ifstream in(file);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      std::exit(1);
    }
    std::string line, fen;
    Sample s;
    while (std::getline(in, line)) {
      if (!parse_line(line, s, fen)) continue;
      if ((line_number++ / kValidationBlock) % 20 == 19) {
        data.validation.push_back(s);
        data.validation_fens.push_back(fen);
      } else {
        data.train.push_back(s);
      }
    }
  }
  return data;
}

// The scale at which the search's scores best predict the results, by a
// golden-section search.
double fit_score_scale(const std::vector<Sample>& samples) {
  const auto error = [&](double scale) {
    double total = 0;
    for (const Sample& s : samples) {
      const double d = s.result - win_chance(s.score, scale);
      total += d * d;
    }
    return total;
  };
  double lo = 50, hi = 400;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 30; ++i) {
    const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    if (error(a) < error(b))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

void set_labels(std::vector<Sample>& samples, double result_share, double scale) {
  for (Sample& s : samples)
    s.label = float(result_share * s.result + (1 - result_share) * win_chance(s.score, scale));
}

// The float network the integer one is rounded from.
struct Model {
  std::vector<float> w1 = std::vector<float>(kInputs * kWidth);
  std::vector<float> b1 = std::vector<float>(kWidth);
  std::vector<float> w2 = std::vector<float>(2 * kWidth);
  float b2 = 0;

  void zero() {
    std::fill(w1.begin(), w1.end(), 0.f);
    std::fill(b1.begin(), b1.end(), 0.f);
    std::fill(w2.begin(), w2.end(), 0.f);
    b2 = 0;
  }
};

// The forward pass of one sample, mirrored from left to right when asked;
// with a gradient, also its backward pass. Returns the squared error.
double run_sample(const Model& m, const Sample& s, double scale, Model* grad,
                  bool mirrored = false) {
  const int file_flip = mirrored ? 7 : 0;  // a feature's square is its low six bits
  float sums[2][kWidth];                   // [0] the side to move's, [1] the other's
  const uint16_t* features[2] = {s.side_to_move == kWhite ? s.white_features : s.black_features,
                                 s.side_to_move == kWhite ? s.black_features : s.white_features};
  for (int side = 0; side < 2; ++side) {
    std::copy(m.b1.begin(), m.b1.end(), sums[side]);
    for (int f = 0; f < s.count; ++f) {
      const float* row = &m.w1[(features[side][f] ^ file_flip) * kWidth];
      for (int i = 0; i < kWidth; ++i) sums[side][i] += row[i];
    }
  }
  float output = m.b2;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kWidth; ++i)
      output += std::clamp(sums[side][i], 0.f, 1.f) * m.w2[side * kWidth + i];
  const double p = win_chance(output * kOutputCentipawns, scale);
  const double error = p - s.label;
  if (grad) {
    const float g = float(2 * error * p * (1 - p) * kOutputCentipawns / scale);
    grad->b2 += g;
    for (int side = 0; side < 2; ++side) {
      float delta[kWidth];
      for (int i = 0; i < kWidth; ++i) {
        const float x = sums[side][i];
        grad->w2[side * kWidth + i] += g * std::clamp(x, 0.f, 1.f);
        delta[i] = x > 0.f && x < 1.f ? g * m.w2[side * kWidth + i] : 0.f;
      }
      for (int i = 0; i < kWidth; ++i) grad->b1[i] += delta[i];
      for (int f = 0; f < s.count; ++f) {
        float* row = &grad->w1[(features[side][f] ^ file_flip) * kWidth];
        for (int i = 0; i < kWidth; ++i) row[i] += delta[i];
      }
    }
  }
  return error * error;
}

double validation_loss(const Model& m, const std::vector<Sample>& samples, double scale,
                       int threads) {
  std::vector<double> sums(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (size_t i = t; i < samples.size(); i += threads)
        sums[t] += run_sample(m, samples[i], scale, nullptr);
    });
  for (std::thread& t : pool) t.join();
  double total = 0;
  for (double s : sums) total += s;
  return total / double(samples.size());
}

class Adam {
 public:
  explicit Adam(size_t n) : m_(n), v_(n) {}
  void step(float* w, const float* g, size_t n, size_t offset, double lr, int t, float limit) {
    constexpr double kB1 = 0.9, kB2 = 0.999, kEps = 1e-8;
    const double c1 = 1 - std::pow(kB1, t), c2 = 1 - std::pow(kB2, t);
    for (size_t i = 0; i < n; ++i) {
      float& m = m_[offset + i];
      float& v = v_[offset + i];
      m = float(kB1 * m + (1 - kB1) * g[i]);
      v = float(kB2 * v + (1 - kB2) * g[i] * g[i]);
      w[i] -= float(lr * (m / c1) / (std::sqrt(v / c2) + kEps));
      w[i] = std::clamp(w[i], -limit, limit);
    }
  }

 private:
  std::vector<float> m_, v_;
};

Network quantise(const Model& m) {
  Network net{};
  for (int f = 0; f < kInputs; ++f)
    for (int i = 0; i < kWidth; ++i)
      net.feature_weights[f][i] = int16_t(std::lround(m.w1[f * kWidth + i] * kActivationOne));
  for (int i = 0; i < kWidth; ++i)
    net.feature_bias[i] = int16_t(std::lround(m.b1[i] * kActivationOne));
  for (int i = 0; i < 2 * kWidth; ++i)
    net.output_weights[i] = int16_t(std::lround(m.w2[i] * kOutputWeightOne));
  net.output_bias = int32_t(std::lround(double(m.b2) * kActivationOne * kOutputWeightOne));
  return net;
}

// The loss of the integer network, evaluated by the engine's own code.
double quantised_loss(const Network& net, const Data& data, double scale) {
  double total = 0;
  for (size_t i = 0; i < data.validation.size(); ++i) {
    StateInfo st;
    Position pos;
    pos.set_fen(data.validation_fens[i], st);
    const double p = win_chance(evaluate_network(pos, net, best_kernels()), scale);
    total += (p - data.validation[i].label) * (p - data.validation[i].label);
  }
  return total / double(data.validation.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: corvane_train_network OUT.bin EPOCHS THREADS RESULT_SHARE DATA.txt...\n");
    return 2;
  }
  const int epochs = std::max(1, std::atoi(argv[2]));
  const int threads = std::max(1, std::atoi(argv[3]));
  const double result_share = std::atof(argv[4]);
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  Data data = load(std::vector<std::string>(argv + 5, argv + argc));
  if (data.train.empty() || data.validation.empty()) {
    std::fprintf(stderr, "too few positions\n");
    return 1;
  }
  std::fprintf(stderr, "%zu training and %zu validation positions, read in %.0f s\n",
               data.train.size(), data.validation.size(), seconds());
  const double scale = fit_score_scale(data.train);
  set_labels(data.train, result_share, scale);
  set_labels(data.validation, result_share, scale);
  std::fprintf(stderr, "win chance 1 / (1 + exp(-cp / %.1f)), fitted in %.0f s\n", scale,
               seconds());

  Model model;
  std::mt19937_64 rng(1);
  std::normal_distribution<float> first(0.f, 0.1f), second(0.f, 0.05f);
  for (float& w : model.w1) w = first(rng);
  for (float& w : model.w2) w = second(rng);

  const size_t w1_size = model.w1.size(), b1_size = model.b1.size(), w2_size = model.w2.size();
  Adam adam(w1_size + b1_size + w2_size + 1);
  std::vector<Model> grads(threads);
  std::vector<uint32_t> order(data.train.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
  int step = 0;
  for (int epoch = 1; epoch <= epochs; ++epoch) {
    // The rate falls tenfold over the last third.
    const double lr =
        epoch <= 2 * epochs / 3 ? kLearningRate : kLearningRate * (epoch < epochs ? 0.3 : 0.1);
    std::shuffle(order.begin(), order.end(), rng);
    double train_loss = 0;
    for (size_t begin = 0; begin < order.size(); begin += kBatch) {
      const size_t end = std::min(order.size(), begin + kBatch);
      std::vector<double> losses(threads);
      std::vector<std::thread> pool;
      for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
          grads[t].zero();
          for (size_t i = begin + t; i < end; i += threads)
            losses[t] += run_sample(model, data.train[order[i]], scale, &grads[t],
                                    ((order[i] ^ epoch) & 1) != 0);
        });
      for (std::thread& t : pool) t.join();
      for (int t = 1; t < threads; ++t) {
        for (size_t i = 0; i < w1_size; ++i) grads[0].w1[i] += grads[t].w1[i];
        for (size_t i = 0; i < b1_size; ++i) grads[0].b1[i] += grads[t].b1[i];
        for (size_t i = 0; i < w2_size; ++i) grads[0].w2[i] += grads[t].w2[i];
        grads[0].b2 += grads[t].b2;
      }
      for (double l : losses) train_loss += l;
      const float scale = 1.f / float(end - begin);
      for (float& g : grads[0].w1) g *= scale;
      for (float& g : grads[0].b1) g *= scale;
      for (float& g : grads[0].w2) g *= scale;
      grads[0].b2 *= scale;
      ++step;
      adam.step(model.w1.data(), grads[0].w1.data(), w1_size, 0, lr, step, kWeightLimit);
      adam.step(model.b1.data(), grads[0].b1.data(), b1_size, w1_size, lr, step, kWeightLimit);
      adam.step(model.w2.data(), grads[0].w2.data(), w2_size, w1_size + b1_size, lr, step,
                kWeightLimit);
      adam.step(&model.b2, &grads[0].b2, 1, w1_size + b1_size + w2_size, lr, step, 1e6f);
    }
    std::fprintf(stderr, "epoch %d: training loss %.6f, validation loss %.6f, %.0f s\n", epoch,
                 train_loss / double(order.size()),
                 validation_loss(model, data.validation, scale, threads), seconds());
  }

  const Network net = quantise(model);
  const std::vector<uint8_t> bytes = write_network(net);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "quantised validation loss %.6f; %zu bytes written in %.0f s\n",
               quantised_loss(net, data, scale), bytes.size(), seconds());
  return 0;
}
