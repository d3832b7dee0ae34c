// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/attacks.h"

namespace corvane::engine {

namespace tables {
Magic bishop_magics[kSquareCount];
Magic rook_magics[kSquareCount];
}  // namespace tables

namespace {

// Table sizes: the sum over squares of 2^(relevant blockers).
Bitboard rook_table[0x19000];
Bitboard bishop_table[0x1480];

struct Step {
  int df, dr;
};
constexpr Step kRookSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step kBishopSteps[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Attacks by walking each ray until it leaves the board or hits a blocker.
Bitboard sliding_attacks(const Step (&steps)[4], Square s, Bitboard occupied) {
  Bitboard attacks = 0;
  for (const Step& st : steps) {
    for (int f = file_of(s) + st.df, r = rank_of(s) + st.dr; f >= 0 && f < 8 && r >= 0 && r < 8;
         f += st.df, r += st.dr) {
      const Bitboard b = square_bb(make_square(f, r));
      attacks |= b;
      if (occupied & b) break;
    }
  }
  return attacks;
}

// Multipliers that map every blocker subset of a square to a slot holding
// its attacks, with no two subsets of different attacks sharing a slot.
// They were found once by a search over sparse random numbers and are
// fixed here so that loading the library costs no search; the perft tests
// would show any slot clash.
constexpr Bitboard kRookMagics[kSquareCount] = {
    0x0A80004000801220ULL, 0x10C0100040002000ULL, 0x0100102000410009ULL,
    0x0B0021000C100008ULL, 0x4080080080040002ULL, 0x0200019004080200ULL,
    0x0400080A10112684ULL, 0x20800A4D00062080ULL, 0x2091800020804000ULL,
    0x0044401000200040ULL, 0x1001002000401108ULL, 0x1001800801100081ULL,
    0x0001000500080010ULL, 0x1000808002000400ULL, 0x0404000482100108ULL,
    0x0003000182610002ULL, 0x0440848002C00420ULL, 0x2010890040010021ULL,
    0x8800110020044300ULL, 0x0208010100201000ULL, 0x1222020004102008ULL,
    0x0000808002000400ULL, 0x20040400094A9008ULL, 0x0000420000804401ULL,
    0x0040002880004680ULL, 0x0000200240100040ULL, 0x0020008180201001ULL,
    0x01080080800C1000ULL, 0x0104040080800800ULL, 0x4800020080040080ULL,
    0x0002000200840108ULL, 0x00A1000100006082ULL, 0x8004400088800260ULL,
    0x0100804000802008ULL, 0x0010008010802002ULL, 0x000C801000800800ULL,
    0x0C51800402800800ULL, 0x0002800200800400ULL, 0x0000820804000110ULL,
    0x4003808042000401ULL, 0x00208020C0018000ULL, 0x4400402010004009ULL,
    0x22100400A800E000ULL, 0x0E020021400A0013ULL, 0x10A0080100110005ULL,
    0x0004010002004040ULL, 0x0024080102040010ULL, 0x4154089108420014ULL,
    0x0182400080002380ULL, 0x0000400110802100ULL, 0x0000100080200480ULL,
    0x100A000820401200ULL, 0x8081004020801002ULL, 0x0002000408100200ULL,
    0x03223A1008010C00ULL, 0x000000831C014200ULL, 0x4200208009001041ULL,
    0xC001004000881021ULL, 0x1008200100100841ULL, 0x0000082240920032ULL,
    0x4002000804201102ULL, 0xB821000804000201ULL, 0x4080C208102100A4ULL,
    0x02020900418C0CA2ULL,
};
constexpr Bitboard kBishopMagics[kSquareCount] = {
    0x40106000A1160020ULL, 0x0230106090808800ULL, 0x4010210041000800ULL,
    0x02240400980C2000ULL, 0x1304030800402088ULL, 0x140A0F1008000002ULL,
    0x0001043002088080ULL, 0x0431240044102800ULL, 0x0000400222021200ULL,
    0x0040080880809206ULL, 0x0420044104250001ULL, 0x0008841046010A40ULL,
    0x2000020210001000ULL, 0x4000C20190080000ULL, 0x0404020801041004ULL,
    0x0004004048241040ULL, 0x8008802002104A20ULL, 0x08080802B0840080ULL,
    0x1008082A42040020ULL, 0x2118010402142012ULL, 0x2002800400A08004ULL,
    0x2108080082012020ULL, 0x2054038069080800ULL, 0x0000400202020110ULL,
    0x0230404825040481ULL, 0x1030310108012102ULL, 0x8808020A11140105ULL,
    0x0014040038020808ULL, 0x2084040018410040ULL, 0x8409420001C11030ULL,
    0x000088904C020830ULL, 0x00032A0401420080ULL, 0xA204824014602422ULL,
    0xC9021A1308E00824ULL, 0x0404020100420400ULL, 0x2800600800048820ULL,
    0x00084A0020120080ULL, 0x00041000800C1040ULL, 0x2004081880004400ULL,
    0x0042040031250091ULL, 0xC20A082008004400ULL, 0x1124010882122800ULL,
    0x8842010101002081ULL, 0x4001044200808808ULL, 0x0000240102122400ULL,
    0x3082240806020221ULL, 0x803010B218808040ULL, 0x1034A40400400020ULL,
    0x4081040120690000ULL, 0x00420A12090C8500ULL, 0x0808420124090940ULL,
    0x1110050042020001ULL, 0x0D60224099024000ULL, 0x0100084218820081ULL,
    0x08882048088504A8ULL, 0x2406088F01060390ULL, 0x000202010C829000ULL,
    0x0260010421010810ULL, 0x0004200A004208A0ULL, 0x0222000800208821ULL,
    0x0083040004104421ULL, 0x2011808810100224ULL, 0x2102A02002208100ULL,
    0x0002420441020602ULL,
};

// Fills one piece kind's lookups. The relevant blockers of a square leave
// out the board edges a ray ends on; every subset of them is enumerated
// (carry-rippler) and its attacks stored at its slot.
void init_magics(const Step (&steps)[4], const Bitboard (&multipliers)[kSquareCount],
                 Magic (&magics)[kSquareCount], Bitboard* table) {
  Bitboard* next_table = table;
  for (int i = 0; i < kSquareCount; ++i) {
    const Square s = Square(i);
    const Bitboard edges = ((kRank1 | kRank8) & ~rank_bb(rank_of(s))) |
                           ((kFileA | kFileH) & ~file_bb(file_of(s)));
    Magic& m = magics[s];
    m.mask = sliding_attacks(steps, s, 0) & ~edges;
    m.magic = multipliers[s];
    m.shift = unsigned(64 - popcount(m.mask));
    m.attacks = next_table;
    Bitboard b = 0;
    do {
      next_table[m.index(b)] = sliding_attacks(steps, s, b);
      b = (b - m.mask) & m.mask;
    } while (b);
    next_table += Bitboard(1) << popcount(m.mask);
  }
}

void init_all() {
  init_magics(kRookSteps, kRookMagics, tables::rook_magics, rook_table);
  init_magics(kBishopSteps, kBishopMagics, tables::bishop_magics, bishop_table);
}

const bool initialised = (init_all(), true);

}  // namespace
}  // namespace corvane::engine
