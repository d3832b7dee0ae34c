#include "stress_program.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

using corvane::engine::Color;
using corvane::engine::EngineGame;
using corvane::engine::GameEnd;
using corvane::engine::Move;
using corvane::engine::PieceType;
using corvane::engine::Square;

namespace {

StressProgram* program = nullptr;

constexpr int kLevels[][2] = {{10, 5},  {20, 5},  {30, 5}, {50, 5}, {75, 5},
                              {100, 5}, {100, 1}, {50, 1}, {20, 1}, {100, 2}};
constexpr int kUserThinkMaxMs = 150;
constexpr long kAllowedOverrunMs = 50;

Square SquareOf(int x, int y) { return corvane::engine::make_square(x - 1, 8 - y); }

// The position text the program sends after "setboard ".
std::string MakeFen(const BoardPosition& p) {
  static constexpr char kLetters[] = "PNBRQKpnbrqk";
  std::string fen;
  for (int y = 1; y <= 8; ++y) {
    int gap = 0;
    for (int x = 1; x <= 8; ++x) {
      const uint8_t code = p.At(x, y);
      if (code == 0) {
        ++gap;
        continue;
      }
      if (gap) fen += char('0' + gap);
      gap = 0;
      fen += kLetters[code - 1];
    }
    if (gap) fen += char('0' + gap);
    fen += y < 8 ? '/' : ' ';
  }
  fen += p.blackToMove ? "b " : "w ";
  const char* rights[] = {"", "K", "Q", "KQ"};
  const char* black[] = {"", "k", "q", "kq"};
  std::string castling = std::string(rights[p.castleWhite & 3]) + black[p.castleBlack & 3];
  fen += (castling.empty() ? "-" : castling) + " ";
  if (p.epFile)
    fen += std::string{char('a' + p.epFile - 1), p.blackToMove ? '3' : '6'};
  else
    fen += "-";
  return fen + " 0 1";
}

GameEnd EndNamedIn(const std::string& line) {
  if (line.find("claim a draw") != std::string::npos) {
    if (line.find("repetition") != std::string::npos) return GameEnd::kRepetition;
    if (line.find("fifty") != std::string::npos) return GameEnd::kFiftyMoves;
    return GameEnd::kInsufficientMaterial;
  }
  if (line.find("stalemate") != std::string::npos) return GameEnd::kStalemate;
  if (line.find("White mates") != std::string::npos) return GameEnd::kWhiteMates;
  if (line.find("Black mates") != std::string::npos) return GameEnd::kBlackMates;
  return GameEnd::kNone;
}

}  // namespace

StressProgram::StressProgram(const StressOptions& options, const EngineExports& exports)
    : options_(options), x_(exports), rng_(options.seed) {
  program = this;
  if (const char* prefix = std::getenv("PROTOCOL_STRESS_LOG"))
    log_ = std::fopen((std::string(prefix) + "." + std::to_string(getpid())).c_str(), "w");
}

void StressProgram::Log(const char* tag, const std::string& text) {
  if (log_ == nullptr) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began_);
  std::fprintf(log_, "%8lld %s %s\n", static_cast<long long>(ms.count()), tag, text.c_str());
  std::fflush(log_);
}

void StressProgram::Fault(long& counter, const char* what) {
  ++counter;
  Log("!", what);
}

void StressProgram::Run() {
  const auto [skill, tenths] = kLevels[Random(std::size(kLevels))];
  skill_ = skill;
  tenths_ = tenths;
  // The start-up lines, in the program's order.
  Queue("ponder on");
  Queue("mt = " + std::to_string(options_.threads));
  Queue("hash=48M");
  Queue("hashp=8M");
  Queue("computer");
  NewGame();
  nextActionAt_ = Clock::now();
  lastInputAt_ = Clock::now();
  x_.start(&StressProgram::InputCallback, &StressProgram::OutputCallback);
  _exit(3);  // the engine loop never returns
}

void StressProgram::InputCallback(int32_t waitFlag) { program->Input(waitFlag); }

void StressProgram::OutputCallback(int32_t length) {
  StressProgram& p = *program;
  if (p.inInput_) ++p.stats_.contractBreaches;
  // As the program does: length + 1 blanks and a zero; a guard behind them.
  std::string buffer(length + 1, ' ');
  buffer += '\0';
  buffer += "GUARD";
  p.x_.getTxt(buffer.data());
  if (buffer.compare(length + 2, 5, "GUARD") != 0 || buffer[length] != '\0')
    ++p.stats_.contractBreaches;
  p.Output(buffer.substr(0, length));
}

void StressProgram::Input(int32_t waitFlag) {
  inInput_ = true;
  const Clock::time_point now = Clock::now();
  const bool engineIdle = (waitFlag & 0xFFFF) != 0;
  if (thinking_ && triggerDelivered_) {
    const long gap =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(now - lastInputAt_).count());
    stats_.worstPollGapMs = std::max(stats_.worstPollGapMs, gap);
    if (gap > 10) {
      ++stats_.pollGapsOver10Ms;
      Log("-", "input poll gap of " + std::to_string(gap) + " ms");
    }
  }
  if (owedEnd_ != GameEnd::kNone) {
    // The end of the game was due right after the move that ended it.
    Fault(stats_.wrongEndReports, "no end report after the move that ended the game");
    owedEnd_ = GameEnd::kNone;
    Abandon();
  }
  if (engineIdle && thinking_ && queue_.empty()) {
    Fault(stats_.missingMoveLines, "the engine went idle owing a move line");
    Abandon();
  }
  Act(engineIdle);
  if (!queue_.empty()) {
    Queued q = std::move(queue_.front());
    queue_.pop_front();
    if (q.trigger) {
      triggerAt_ = Clock::now();
      triggerDelivered_ = true;
      owedEnd_ = q.endOnDelivery;
    }
    Log(">", q.line);
    x_.receiveTxt(q.line.c_str());
  }
  lastInputAt_ = Clock::now();
  inInput_ = false;
}

void StressProgram::Output(const std::string& line) {
  Log("<", line);
  if (line.find("analyze complete") != std::string::npos) {
    ShowEngineIdle();
    discardNext_ = false;
  }
  if (line.find("offer a draw") != std::string::npos ||
      line.find("resigns}") != std::string::npos) {
    ++stats_.contractBreaches;
    ForceEngine();
  }
  if (const GameEnd end = EndNamedIn(line); end != GameEnd::kNone) OnEndReport(end);
  if ((line.find("White(") != std::string::npos || line.find("Black(") != std::string::npos) &&
      line.find("): ") != std::string::npos) {
    OnMoveLine(line);
    return;
  }
  if (line.rfind("Illegal move", 0) == 0) {
    Fault(stats_.illegalMoves, "a legal move of the user refused");
    Abandon();
  } else if (line.rfind("Error", 0) == 0) {
    Fault(stats_.contractBreaches, "an error line");
    Abandon();
  }
}

void StressProgram::OnEndReport(GameEnd end) {
  ++stats_.endReports;
  if (end != owedEnd_) {
    Fault(stats_.wrongEndReports, "an end report for an end that did not happen");
    Abandon();
  }
  owedEnd_ = GameEnd::kNone;
  result_ = true;
  ShowEngineIdle();
}

void StressProgram::OnMoveLine(const std::string& line) {
  if (discardNext_) {
    if (userPlaysWhite_)
      ShowEngineIdle();
    else
      forceSent_ = false;
    discardNext_ = false;
    return;
  }
  if (result_ || !thinking_) {
    Fault(stats_.doubledMoveLines, "a move line nobody asked for");
    Abandon();
    return;
  }
  // The move number, read as the program reads it.
  const size_t close = line.find("): ");
  const size_t open = line.rfind('(', close);
  if (open == std::string::npos || std::atoi(line.c_str() + open + 1) != plyIndex_ / 2 + 1) {
    Fault(stats_.wrongMoveNumbers, "a wrong move number");
    Abandon();
    return;
  }
  // The move text is the word before the line's last space.
  const size_t end = line.rfind(' ');
  const size_t start = line.rfind(' ', line.size() >= 2 ? line.size() - 2 : 0) + 1;
  const std::string text = end > start ? line.substr(start, end - start) : "";
  const Move move = corvane::engine::move_from_san(referee_.position(), text);
  const std::vector<MoveRec> legal = LegalMoves();
  const auto rec = std::find_if(legal.begin(), legal.end(),
                                [&](const MoveRec& r) { return ToEngineMove(r) == move; });
  if (!move || rec == legal.end()) {
    Fault(stats_.illegalMoves, "an illegal engine move");
    Abandon();
    return;
  }
  if (!forceSent_ && triggerDelivered_) {
    const long overrun =
        long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - triggerAt_)
                 .count()) -
        100L * tenths_;
    stats_.worstOverrunMs = std::max(stats_.worstOverrunMs, overrun);
    if (overrun > kAllowedOverrunMs)
      Fault(stats_.overTime, ("over time by " + std::to_string(overrun) + " ms").c_str());
  }
  ++stats_.engineMoves;
  lastEngineToX_ = rec->toX;
  lastEngineToY_ = rec->toY;
  Commit(*rec, move);
  owedEnd_ = referee_.end();
  ShowEngineIdle();
}

void StressProgram::Act(bool engineIdle) {
  if (!queue_.empty()) return;
  const Clock::time_point now = Clock::now();
  if (thinking_) {
    if (forceSent_ || discardNext_) return;
    if (now >= newGameAt_) {
      FinishGame();
      NewGame();
    } else if (now >= stepBackAt_ && userPlaysWhite_ && plyIndex_ >= 2) {
      StepBack(1 + Random(std::min(plyIndex_, 4)));
    } else if (now >= forceAt_) {
      ++stats_.forces;
      ForceEngine();
    }
    return;
  }
  if (now < nextActionAt_) {
    if (!engineIdle) return;  // the engine ponders meanwhile
    std::this_thread::sleep_until(nextActionAt_);
  }
  nextActionAt_ = Clock::now() + std::chrono::milliseconds(Random(kUserThinkMaxMs));
  if (result_ || abandoned_ || plyIndex_ >= options_.maxPlies || LegalMoves().empty()) {
    FinishGame();
    NewGame();
    return;
  }
  const int r = Random(100);
  const bool usersTurn = (current_.blackToMove == 0) == userPlaysWhite_;
  if (r < 2)
    SetLevel();
  else if (r < 5 && plyIndex_ >= 1)
    StepBack(1 + Random(std::min(plyIndex_, 4)));
  else if (usersTurn && r < 60)
    UserMove();
  else
    ComputerMove();
}

void StressProgram::UserMove() {
  const std::vector<MoveRec> legal = LegalMoves();
  // Recaptures are what the engine most often expects while it ponders, so
  // preferring them makes ponder hits common.
  std::vector<MoveRec> recaptures;
  for (const MoveRec& r : legal)
    if (r.toX == lastEngineToX_ && r.toY == lastEngineToY_ && current_.At(r.toX, r.toY) != 0)
      recaptures.push_back(r);
  const MoveRec rec = !recaptures.empty() && Random(100) < 70
                          ? recaptures[Random(int(recaptures.size()))]
                          : legal[Random(int(legal.size()))];
  Queue("sync");
  if (setboardPending_) {
    setboardPending_ = false;
    SendPosition();
  }
  const Move move = ToEngineMove(rec);
  if (!move) {
    Fault(stats_.illegalMoves, "the rules exports offered a move the rules core refuses");
    Log("!", "shown " + MakeFen(current_) + " referee " + referee_.position().fen());
    Abandon();
    return;
  }
  const std::string san = corvane::engine::move_to_san(referee_.position(), move);
  Commit(rec, move);
  Queue(san, true, referee_.end());
  ShowEngineThinking();
  ++stats_.userMoves;
}

void StressProgram::ComputerMove() {
  if (LegalMoves().empty()) return;
  if (setboardPending_) {
    setboardPending_ = false;
    SendPosition();
  }
  Queue("sync");
  Queue("go", true);
  ShowEngineThinking();
  ++stats_.moveNows;
}

void StressProgram::StepBack(int plies) {
  StopEngineForSetup();
  plyIndex_ -= plies;
  current_ = shown_[plyIndex_];
  shown_.resize(plyIndex_ + 1);
  result_ = false;
  ++stats_.stepBacks;
}

void StressProgram::SetLevel() {
  const auto [skill, tenths] = kLevels[Random(std::size(kLevels))];
  skill_ = skill;
  tenths_ = tenths;
  Queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  ++stats_.levelChanges;
}

void StressProgram::NewGame() {
  current_ = BoardPosition{};
  const uint8_t back[] = {4, 2, 3, 5, 6, 3, 2, 4};
  for (int x = 1; x <= 8; ++x) {
    current_.Set(x, 1, back[x - 1] + 6);
    current_.Set(x, 2, 7);
    current_.Set(x, 7, 1);
    current_.Set(x, 8, back[x - 1]);
  }
  current_.castleWhite = current_.castleBlack = 3;
  shown_.assign(1, current_);
  plyIndex_ = 0;
  result_ = false;
  abandoned_ = false;
  userPlaysWhite_ = Random(2) == 0;
  if (thinking_) {
    StopEngineForSetup();
  } else {
    Queue("new");
    referee_.reset();
    Queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  }
  if (!userPlaysWhite_) ComputerMove();
}

void StressProgram::ForceEngine() {
  if (!thinking_ || forceSent_) return;
  forceSent_ = true;
  Queue("force");
}

void StressProgram::StopEngineForSetup() {
  if (thinking_) {
    discardNext_ = true;
    ForceEngine();
  }
  setboardPending_ = true;
}

void StressProgram::SendPosition() {
  const std::string fen = MakeFen(current_);
  Queue("setboard " + fen);
  Queue(current_.blackToMove ? "black" : "white");
  Queue("movenumber " + std::to_string(plyIndex_));
  referee_.set_fen(fen);
}

void StressProgram::ShowEngineThinking() {
  thinking_ = true;
  forceSent_ = false;
  triggerDelivered_ = false;
  const auto now = Clock::now();
  const int ms = 100 * tenths_;
  forceAt_ = Random(100) < 4 ? now + std::chrono::milliseconds(Random(ms)) : kNever;
  stepBackAt_ = Random(100) < 1 ? now + std::chrono::milliseconds(Random(ms)) : kNever;
  newGameAt_ = Random(200) < 1 ? now + std::chrono::milliseconds(Random(ms)) : kNever;
}

void StressProgram::ShowEngineIdle() {
  thinking_ = false;
  forceSent_ = false;
  triggerDelivered_ = false;
}

void StressProgram::Queue(std::string line, bool trigger, GameEnd end) {
  queue_.push_back(Queued{std::move(line), trigger, end});
}

void StressProgram::Abandon() {
  abandoned_ = true;
  thinking_ = forceSent_ = discardNext_ = false;
  owedEnd_ = GameEnd::kNone;
  queue_.clear();
  setboardPending_ = false;
  // A plain "new" realigns the engine whatever it was doing.
  Queue("new");
  referee_.reset();
  Queue("skill " + std::to_string(skill_) + " " + std::to_string(tenths_));
  current_ = shown_.front();
  shown_.resize(1);
  plyIndex_ = 0;
}

void StressProgram::FinishGame() {
  ++stats_.games;
  const std::string progress = "game " + stats_.Serialize() + "\n";
  if (write(options_.reportFd, progress.data(), progress.size()) < 0) _exit(4);
  if (stats_.games >= options_.games) _exit(0);
}

std::vector<MoveRec> StressProgram::LegalMoves() const {
  MoveList list{};
  x_.getMove(&current_, current_.blackToMove ? 1 : 0, &list);
  return {list.moves, list.moves + list.count};
}

Move StressProgram::ToEngineMove(const MoveRec& rec) const {
  const corvane::engine::Position& pos = referee_.position();
  for (const corvane::engine::ExtMove& e :
       corvane::engine::MoveList<corvane::engine::kLegal>(pos)) {
    const Move m = e.move;
    if (rec.castle) {
      if (m.kind() == corvane::engine::kCastling &&
          corvane::engine::file_of(m.to()) == (rec.castle == 1 ? 6 : 2))
        return m;
      continue;
    }
    if (m.kind() == corvane::engine::kCastling || m.from() != SquareOf(rec.fromX, rec.fromY) ||
        m.to() != SquareOf(rec.toX, rec.toY))
      continue;
    const bool promotes = m.kind() == corvane::engine::kPromotion;
    if (promotes != (rec.promo != 0)) continue;
    if (promotes && m.promotion_type() != PieceType((rec.promo - 1) % 6 + 1)) continue;
    return m;
  }
  return Move::none();
}

void StressProgram::Commit(const MoveRec& rec, Move move) {
  x_.makeMove(&current_, &rec);
  current_.blackToMove = current_.blackToMove ? 0 : -1;
  ++plyIndex_;
  shown_.push_back(current_);
  referee_.play(move);
}
