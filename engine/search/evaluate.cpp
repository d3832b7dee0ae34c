// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/evaluate.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/nnue/evaluate_network.h"
#include "engine/rules/attacks.h"

namespace corvane::engine {

using namespace eval;

namespace {

// Turns a position into one number, taken from the network or from hand-written terms. For the
// latter a short-lived Evaluator goes over the board in passes: it seeds both sides' pawn and king
// attacks, adds the pieces' attacks while scoring them, and only then scores king safety, threats
// and passed pawns from the finished attack maps. The terms gather per colour in an accumulator
// that already holds the pawn structure scores, and their difference is blended by game phase. The
// blend is from White's side; evaluate_hand_written flips it for the side to move.
int distance(Square a, Square b) {
  return std::max(std::abs(file_of(a) - file_of(b)), std::abs(rank_of(a) - rank_of(b)));
}

// Indexed by piece type. The starting pieces of both sides sum to 4 knights + 4 bishops + 4 rooks
// * 2 + 2 queens * 4 = 24.
constexpr int kPhaseWeight[kPieceTypeCount] = {0, 0, 1, 1, 2, 4, 0};

// Good for a single run(): danger_ and the accumulator are only ever added to, so a second run
// would count everything twice. The position, pawn entry and accumulator are held by reference and
// must outlive it.
template <bool kTrace>
class Evaluator {
 public:
  Evaluator(const Position& pos, const PawnEntry& pawns, Accumulator<kTrace>& acc)
      : pos_(pos), pawns_(pawns), acc_(acc) {}

  // Returns the blended value from White's side and sets phase and scale.
  Value run(int& phase, int& scale) {
    // Both sides first, because pieces() for one colour reads the other's king zone.
    for (Color c : {kWhite, kBlack}) setup(c);
    for (Color c : {kWhite, kBlack}) {
      material_and_squares(c);
      pieces<kKnight>(c);
      pieces<kBishop>(c);
      pieces<kRook>(c);
      pieces<kQueen>(c);
    }
    // The terms below need every piece's attacks.
    for (Color c : {kWhite, kBlack}) {
      king_safety(c);
      threats(c);
      passed_pawns(c);
    }
    acc_.add(pos_.side_to_move(), kTempo);

    phase = 0;
    for (PieceType pt : {kKnight, kBishop, kRook, kQueen})
      phase += kPhaseWeight[pt] * popcount(pos_.pieces(pt));
    // Promotions can push the sum higher than the limit; without the cap the endgame weight below
    // would turn negative.
    phase = std::min(phase, kMaxPhase);
    const Score total = acc_.score[kWhite] - acc_.score[kBlack];
    // The side ahead in the endgame half is the one whose winning chances are judged; a drawish
    // ending shrinks that half alone.
    scale = endgame_scale(total.eg > 0 ? kWhite : kBlack);
    // At phase 0 an endgame score of 80 with scale 16 gives 80 * 16 / 64 = 20; at full phase the
    // scale has no effect.
    return (total.mg * phase + total.eg * (kMaxPhase - phase) * scale / 64) / kMaxPhase;
  }

 private:
  void setup(Color us) {
    const Color them = ~us;
    const Square ksq = pos_.king_square(us);
    attacked_by_[us][kPawn] = pawns_.attacks[us];
    attacked_by_[us][kKing] = king_attacks(ksq);
    attacked_[us] = attacked_by_[us][kPawn] | attacked_by_[us][kKing];
    for (PieceType pt : {kKnight, kBishop, kRook, kQueen}) attacked_by_[us][pt] = 0;
    // The zone reaches a rank further out than the king's own squares (and
    // a file further in from the edge), so that an attack on the castled
    // king counts while its pieces are still gathering.
    const Square centre =
        make_square(std::clamp(file_of(ksq), 1, 6), std::clamp(rank_of(ksq), 1, 6));
    // With the centre kept off the edge the zone is a full 3 by 3 block: a king on g1 or h1 has
    // centre g2 and the zone f1 to h3.
    king_zone_[us] = king_attacks(centre) | square_bb(centre);
    // Squares worth counting for mobility: not held by our king or our
    // blocked pawns, not attacked by their pawns.
    mobility_area_[us] =
        ~(pos_.pieces(us, kKing) | pawns_.attacks[them] |
          (pos_.pieces(us, kPawn) & (us == kWhite ? pos_.pieces() >> 8 : pos_.pieces() << 8)));
  }

  // The square is taken relative to the side, so both colours share one set of piece-square
  // weights, 64 per type starting with the pawn. The king has a square term but no material.
  void material_and_squares(Color us) {
    for (PieceType pt = kPawn; pt <= kKing; pt = PieceType(pt + 1)) {
      for (Bitboard b = pos_.pieces(us, pt); b;) {
        const Square s = relative_square(us, pop_lsb(b));
        if (pt != kKing) acc_.add(us, kMaterial + pt);
        acc_.add(us, kPst + (pt - 1) * 64 + s);
      }
    }
    if (more_than_one(pos_.pieces(us, kBishop))) acc_.add(us, kBishopPair);
  }

  // Besides scoring, this fills the attack maps that the later passes read. Attacks are merged
  // after the pin cut, so a pinned piece neither guards nor threatens anything off its line.
  template <PieceType Pt>
  void pieces(Color us) {
    const Color them = ~us;
    const Bitboard occupied = pos_.pieces();
    const Bitboard outpost_ranks =
        us == kWhite ? (kRank4 | kRank5 | kRank6) : (kRank5 | kRank4 | kRank3);
    for (Bitboard b = pos_.pieces(us, Pt); b;) {
      const Square s = pop_lsb(b);
      // The exclusive-or below removes pieces, since their squares are all set in occupied. With
      // rooks on d1 and d2, the one on d1 also attacks the squares beyond d2.
      Bitboard att;
      // Sliders see through their own queen and, for rooks, their own rooks.
      if constexpr (Pt == kBishop)
        att = bishop_attacks(s, occupied ^ pos_.pieces(us, kQueen));
      else if constexpr (Pt == kRook)
        att = rook_attacks(s, occupied ^ pos_.pieces(us, kQueen, kRook));
      else
        att = attacks_of(Pt, s, occupied);
      // A pinned piece moves only along the pin.
      if (pos_.blockers_for_king(us) & square_bb(s)) att &= line_bb(pos_.king_square(us), s);

      attacked_[us] |= att;
      attacked_by_[us][Pt] |= att;
      // One piece that hits three zone squares adds 1 to its type's attacker count and 3 to the
      // zone attacks.
      if (att & king_zone_[them]) {
        ++danger_[us][kDangerAttackers + (Pt - kKnight)];
        danger_[us][kDangerZoneAttacks] += popcount(att & king_zone_[them]);
      }

      // The count itself picks the weight, entry 0 being a piece with no useful square. Squares of
      // our own pieces count too, apart from the king and blocked pawns.
      const int mobility = popcount(att & mobility_area_[us]);
      if constexpr (Pt == kKnight) acc_.add(us, kKnightMobility + mobility);
      if constexpr (Pt == kBishop) acc_.add(us, kBishopMobility + mobility);
      if constexpr (Pt == kRook) acc_.add(us, kRookMobility + mobility);
      if constexpr (Pt == kQueen) acc_.add(us, kQueenMobility + mobility);

      if constexpr (Pt == kKnight || Pt == kBishop) {
        // Supported by a pawn and out of reach of their pawns for good.
        if ((outpost_ranks & square_bb(s)) && (pawns_.attacks[us] & square_bb(s)) &&
            !(pawns_.attack_span[them] & square_bb(s)))
          acc_.add(us, Pt == kKnight ? kKnightOutpost : kBishopOutpost);
      }
      if constexpr (Pt == kRook) {
        const Bitboard file = file_bb(file_of(s));
        if (!(file & pos_.pieces(us, kPawn)))
          acc_.add(us, (file & pos_.pieces(them, kPawn)) ? kRookSemiOpenFile : kRookOpenFile);
      }
    }
  }

  // Here us is the defender: cover and storm are scored for us, while the danger is scored for
  // them. Needs pieces() to have run for both colours.
  void king_safety(Color us) {
    const Color them = ~us;
    const Square ksq = pos_.king_square(us);
    const Bitboard occupied = pos_.pieces();

    // The attacker's row, begun by pieces() and completed here.
    int* const danger = danger_[them];
    // Pawn cover and storm on the king's file and its neighbours.
    const int kfile = std::clamp(file_of(ksq), 1, 6);
    // Always three files: a king on the h-file looks at f, g and h, just as one on the g-file
    // does.
    for (int f = kfile - 1; f <= kfile + 1; ++f) {
      const Bitboard ahead = file_bb(f) & (forward_ranks_bb(us, ksq) | rank_bb(rank_of(ksq)));
      const Bitboard own = ahead & pos_.pieces(us, kPawn);
      if (own) {
        // The pawn nearest the king is the lowest bit for White and the highest for Black, as
        // ahead holds nothing behind the king.
        const Square nearest = us == kWhite ? lsb(own) : Square(63 - std::countl_zero(own));
        const int d = std::abs(rank_of(nearest) - rank_of(ksq));
        // For a king on g1, a pawn on g2 takes slot 0, on g3 slot 1 and further up slot 2. A
        // missing pawn shares slot 2 but also raises the danger.
        acc_.add(us, kPawnShield + (d <= 1 ? 0 : d == 2 ? 1 : 2));
      } else {
        acc_.add(us, kPawnShield + 2);
        ++danger[kDangerMissingShield];
      }
      const Bitboard enemy = ahead & pos_.pieces(them, kPawn);
      if (enemy) {
        const Square nearest = us == kWhite ? lsb(enemy) : Square(63 - std::countl_zero(enemy));
        const int d = std::abs(rank_of(nearest) - rank_of(ksq));
        // Distances 1 to 3 map to slots 0 to 2. A pawn level with the king or further off is no
        // storm.
        if (d >= 1 && d <= 3) acc_.add(us, kPawnStorm + d - 1);
      }
    }
    if (!(file_bb(file_of(ksq)) & pos_.pieces(us, kPawn))) acc_.add(us, kKingOpenFile);

    // The danger counts only once a piece of theirs attacks the zone.
    int attackers = 0;
    for (int i = 0; i < 4; ++i) attackers += danger[kDangerAttackers + i];
    if (!attackers) return;
    danger[kDangerBase] = 1;
    danger[kDangerNoQueen] = !pos_.pieces(them, kQueen);

    // Checks they could give, from squares we do not guard and from others.
    const Bitboard open = ~pos_.pieces(them);
    const Bitboard guarded = attacked_[us];
    // Attacks are symmetric: the squares a bishop would reach from the king's square are those
    // from which a bishop checks it.
    const Bitboard bishop_lines = bishop_attacks(ksq, occupied);
    const Bitboard rook_lines = rook_attacks(ksq, occupied);
    const Bitboard checks[4] = {knight_attacks(ksq) & attacked_by_[them][kKnight] & open,
                                bishop_lines & attacked_by_[them][kBishop] & open,
                                rook_lines & attacked_by_[them][kRook] & open,
                                (bishop_lines | rook_lines) & attacked_by_[them][kQueen] & open};
    // Safe checks are kept apart by piece type, the others share one count. The king's own guard
    // is enough to make a check unsafe.
    for (int i = 0; i < 4; ++i) {
      danger[kDangerSafeChecks + i] = popcount(checks[i] & ~guarded);
      danger[kDangerUnsafeChecks] += popcount(checks[i] & guarded);
    }
    // Pinned pieces and discovered checks in waiting.
    danger[kDangerKingBlockers] = popcount(pos_.blockers_for_king(us));
    // Squares next to the king that only the king or queen defends.
    const Bitboard defended_by_men = attacked_by_[us][kPawn] | attacked_by_[us][kKnight] |
                                     attacked_by_[us][kBishop] | attacked_by_[us][kRook];
    danger[kDangerWeakSquares] =
        popcount(king_attacks(ksq) & attacked_[them] & ~defended_by_men);
    acc_.add_danger(them, danger_[them]);
  }

  void threats(Color us) {
    const Color them = ~us;
    const Bitboard their_pieces = pos_.pieces(them) & ~pos_.pieces(them, kPawn, kKing);
    acc_.add(us, kThreatByPawn, popcount(pawns_.attacks[us] & their_pieces));
    const Bitboard by_minor = attacked_by_[us][kKnight] | attacked_by_[us][kBishop];
    // Walks the attacked pieces, not the attackers, so a rook hit by both a knight and a bishop
    // scores once.
    for (Bitboard b = by_minor & pos_.pieces(them) & ~pos_.pieces(them, kKing); b;)
      acc_.add(us, kThreatByMinor + type_of(pos_.piece_on(pop_lsb(b))));
    for (Bitboard b = attacked_by_[us][kRook] & pos_.pieces(them) & ~pos_.pieces(them, kKing); b;)
      acc_.add(us, kThreatByRook + type_of(pos_.piece_on(pop_lsb(b))));
    acc_.add(
        us, kHangingPiece,
        popcount(pos_.pieces(them) & ~pos_.pieces(them, kKing) & attacked_[us] & ~attacked_[them]));
  }

  void passed_pawns(Color us) {
    const Color them = ~us;
    const bool they_have_pieces = pos_.non_pawn_material(them) > 0;
    for (Bitboard b = pawns_.passed[us]; b;) {
      const Square s = pop_lsb(b);
      const int rank = relative_rank(us, rank_of(s));
      // Stays on the board, since a pawn never stands on its last rank.
      const Square stop = Square(s + pawn_push(us));
      acc_.add(us, kPassedPawn + rank);
      if (pos_.empty(stop)) acc_.add(us, kPassedFreePath + rank);
      acc_.add(us, kPassedOwnKing + rank, distance(pos_.king_square(us), stop));
      acc_.add(us, kPassedEnemyKing + rank, distance(pos_.king_square(them), stop));
      if (!they_have_pieces) {
        // The rule of the square: their king cannot catch the pawn.
        const Square queening = make_square(file_of(s), us == kWhite ? 7 : 0);
        // The cap of 5 allows for the double step from the start rank. A white pawn on a4 needs 4
        // steps: a black king on f4, 5 away from a8, is too late with White to move, but in time
        // when Black moves first (5 > 5 fails).
        const int pawn_steps = std::min(5, 7 - rank) + (pos_.side_to_move() == us ? 0 : 1);
        if (distance(pos_.king_square(them), queening) > pawn_steps &&
            !(forward_file_bb(us, s) & pos_.pieces()))
          acc_.add(us, kPassedUnstoppable + rank);
      }
    }
  }

  // Endgames where the material edge is hard to convert.
  int endgame_scale(Color strong) const {
    const Color weak = ~strong;
    const int strong_npm = pos_.non_pawn_material(strong);
    const int weak_npm = pos_.non_pawn_material(weak);
    // Without pawns and at most a bishop ahead: a lone bishop against a bare king scales to 0,
    // rook against rook to 16, a quarter.
    if (!pos_.pieces(strong, kPawn) && strong_npm - weak_npm <= kPieceValue[kBishop])
      return strong_npm < kPieceValue[kRook] ? 0 : 16;
    const Bitboard bishops = pos_.pieces(kBishop);
    // The bishop count confirms that each side's material really is one bishop.
    if (strong_npm == kPieceValue[kBishop] && weak_npm == kPieceValue[kBishop] &&
        popcount(bishops) == 2) {
      if (popcount(bishops & kDarkSquares) == 1) return 32;  // opposite colours
    }
    return 64;
  }

  const Position& pos_;
  const PawnEntry& pawns_;
  Accumulator<kTrace>& acc_;
  // A union per type: a square hit by two rooks is one bit, so it counts as one possible check.
  Bitboard attacked_by_[kColorCount][kPieceTypeCount] = {};
  Bitboard attacked_[kColorCount] = {};
  Bitboard king_zone_[kColorCount] = {};
  Bitboard mobility_area_[kColorCount] = {};
  int danger_[kColorCount][kDangerFeatureCount] = {};  // by attacker
};

// Atomic because search threads may read it while another thread sets it. Relaxed order publishes
// no other data along with the choice.
std::atomic<Evaluation> chosen_evaluation{Evaluation::kHandWritten};

}  // namespace

void set_evaluation(Evaluation e) { chosen_evaluation.store(e, std::memory_order_relaxed); }

Evaluation evaluation() { return chosen_evaluation.load(std::memory_order_relaxed); }

Value evaluate(const Position& pos, PawnTable& pawns) {
  // The clamp keeps the network's output within 31743 either way, so that is_mate_value() never
  // takes it for a mate.
  if (evaluation() == Evaluation::kNetwork)
    return std::clamp(nnue::evaluate_network(pos), -kValueMateInMaxPly + 1, kValueMateInMaxPly - 1);
  return evaluate_hand_written(pos, pawns);
}

Value evaluate_hand_written(const Position& pos, PawnTable& pawns) {
  const PawnEntry& entry = pawns.probe(pos);
  Accumulator<false> acc;
  // The cached pawn scores go in first, as run() adds no pawn structure terms itself.
  acc.score[kWhite] = entry.score[kWhite];
  acc.score[kBlack] = entry.score[kBlack];
  int phase, scale;
  const Value v = Evaluator<false>(pos, entry, acc).run(phase, scale);
  return pos.side_to_move() == kWhite ? v : -v;
}

Value evaluate_with_trace(const Position& pos, EvalTrace& trace) {
  trace = EvalTrace{};
  Accumulator<true> acc;
  acc.trace = &trace;
  // Computed afresh, not probed: a cached entry would skip the pawn terms and leave them out of
  // the trace.
  PawnEntry entry;
  evaluate_pawns(pos, entry, acc);
  // The trace path also scores, so that the tuner can check its model.
  Accumulator<false> scorer;
  PawnEntry scored;
  evaluate_pawns(pos, scored, scorer);
  // The scoring run below writes phase and scale again, so what stays in the trace belongs to the
  // returned value.
  Evaluator<true>(pos, entry, acc).run(trace.phase, trace.scale);
  return Evaluator<false>(pos, scored, scorer).run(trace.phase, trace.scale);
}

}  // namespace corvane::engine
