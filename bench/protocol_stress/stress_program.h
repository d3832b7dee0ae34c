// The window program's side of the engine conversation, as the stress bench
// plays it: the command queue and input callback, the output handler with
// the program's phrase tests and move-line reading, the game-control state
// (thinking, stopping, idle; the discarded move; the pending setboard) and a
// random user who moves, asks for "Move now", stops the engine, steps back,
// changes the level and starts new games. Everything the engine prints is
// checked against a referee game on our rules core.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "core/engine_exports.h"
#include "engine/protocol/engine_game.h"
#include "stress_stats.h"

struct EngineExports {
  void (*start)(InputCallback, OutputCallback);
  void (*getTxt)(char*);
  void (*receiveTxt)(const char*);
  void (*getMove)(const BoardPosition*, int32_t, MoveList*);
  int32_t (*kingAttacked)(const BoardPosition*, int32_t);
  void (*makeMove)(BoardPosition*, const MoveRec*);
};

struct StressOptions {
  int games = 10;
  unsigned seed = 1;
  int threads = 1;
  int maxPlies = 200;
  int reportFd = 1;  // where the worker writes its progress and figures
};

class StressProgram {
 public:
  StressProgram(const StressOptions& options, const EngineExports& exports);
  // Starts the engine; the worker process ends from inside a callback once
  // its games are played.
  [[noreturn]] void Run();

 private:
  using Clock = std::chrono::steady_clock;
  struct Queued {
    std::string line;
    bool trigger;  // the line that starts the search (timed from its delivery)
    corvane::engine::GameEnd endOnDelivery;  // what the user's move ends
  };

  static void InputCallback(int32_t waitFlag);
  static void OutputCallback(int32_t length);
  void Input(int32_t waitFlag);
  void Output(const std::string& line);
  void OnMoveLine(const std::string& line);
  void OnEndReport(corvane::engine::GameEnd end);

  // The user's actions and the game control they run.
  void Act(bool engineIdle);
  void UserMove();
  void ComputerMove();
  void StepBack(int plies);
  void SetLevel();
  void NewGame();
  void ForceEngine();
  void StopEngineForSetup();
  void SendPosition();
  void ShowEngineThinking();
  void ShowEngineIdle();
  void Queue(std::string line, bool trigger = false,
             corvane::engine::GameEnd end = corvane::engine::GameEnd::kNone);
  // After a fault the two sides no longer agree: the next game starts afresh.
  void Abandon();
  void FinishGame();

  std::vector<MoveRec> LegalMoves() const;
  corvane::engine::Move ToEngineMove(const MoveRec& rec) const;
  void Commit(const MoveRec& rec, corvane::engine::Move move);
  int Random(int below) { return int(rng_() % unsigned(below)); }
  // With PROTOCOL_STRESS_LOG=PREFIX every line both ways and every fault go
  // to PREFIX.<pid>.
  void Log(const char* tag, const std::string& text);
  void Fault(long& counter, const char* what);

  StressOptions options_;
  EngineExports x_;
  std::mt19937 rng_;
  StressStats stats_;
  std::FILE* log_ = nullptr;
  Clock::time_point began_ = Clock::now();

  std::deque<Queued> queue_;
  bool inInput_ = false;

  // The program's game state.
  BoardPosition current_{};
  std::vector<BoardPosition> shown_;  // positions by ply, for stepping back
  int plyIndex_ = 0;
  bool userPlaysWhite_ = true;
  bool result_ = false;
  bool thinking_ = false, forceSent_ = false, discardNext_ = false, setboardPending_ = false;
  int skill_ = 100, tenths_ = 1;
  bool abandoned_ = false;
  int lastEngineToX_ = 0, lastEngineToY_ = 0;  // where the engine's last move went

  // What the engine has been told, mirrored move by move.
  corvane::engine::EngineGame referee_;
  corvane::engine::GameEnd owedEnd_ = corvane::engine::GameEnd::kNone;

  // Timing.
  Clock::time_point nextActionAt_;
  Clock::time_point triggerAt_;
  bool triggerDelivered_ = false;
  Clock::time_point lastInputAt_;
  Clock::time_point forceAt_, stepBackAt_, newGameAt_;
  static constexpr Clock::time_point kNever = Clock::time_point::max();
};
