// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/module_loader.h"

using namespace corvane::core;

namespace {

// Checks that calls through engine_library leave the caller's buffers as they were when the whole
// library, or just the function called, is absent, and that calls reach the functions that are
// there. Each test first names the library file to use, as that choice is shared by all calls
// after it. Records are compared byte for byte with a copy taken before the call; this one has
// pieces and castling bits set, so a record that was cleared would show.
BoardPosition Filled() {
  BoardPosition p{};
  p.set(5, 8, kWhiteKing);
  p.set(5, 1, kBlackKing);
  p.castleWhite = 3;
  return p;
}

TEST(EngineLibrary, MissingLibraryKeepsEveryBuffer) {
  engine_library::use_library_file_for_testing(corvane::platform::program_folder() +
                                               "no-such-library.so");
  EXPECT_FALSE(engine_library::available());

  MoveList list{};
  engine_library::generate_moves(nullptr, 0, &list);
  EXPECT_EQ(list.count, 0);

  BoardPosition p = Filled(), before = p;
  MoveRec m{5, 7, 5, 5, 0, 0, 0, 0};
  engine_library::make_move(&p, &m);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_EQ(engine_library::king_attacked(&p, 0), 0);

  char buffer[] = "   ";
  engine_library::read_output_line(buffer);
  EXPECT_STREQ(buffer, "   ");
  engine_library::send_command_line("new");  // lost, without harm
  engine_library::start(nullptr, nullptr);   // returns at once
}

TEST(EngineLibrary, AbsentFunctionsOfAPresentLibraryKeepTheirBuffers) {
  engine_library::use_library_file_for_testing(corvane::platform::program_folder() +
                                               "libpartial_engine_double.so");
  ASSERT_TRUE(engine_library::available());

  MoveList list{};
  engine_library::generate_moves(nullptr, 1, &list);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.moves[0].promo, 1);  // the side argument arrived
  // The value comes through whole, although its low 16 bits are zero; the wrapper does not cut it
  // down.
  EXPECT_EQ(engine_library::king_attacked(nullptr, -1), 0x10000);

  BoardPosition p = Filled(), before = p;
  MoveRec m{5, 7, 5, 5, 0, 0, 0, 0};
  // The double does not export this function, so the record must stay unchanged even though the
  // library itself loaded.
  engine_library::make_move(&p, &m);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(EngineLibrary, LoadsOnlyFromTheProgramFolder) {
  engine_library::use_library_file_for_testing("");
  EXPECT_EQ(engine_library::library_path(),
            corvane::platform::program_folder() + "libCorvaneChess.so");
  // A bare file name would be searched for on the library path: refused.
  EXPECT_EQ(corvane::platform::load_module("libpartial_engine_double.so"), nullptr);
  // The C library is already in the process and a bare name would normally find it, so null here
  // means the name itself was refused.
  EXPECT_EQ(corvane::platform::load_module("libc.so.6"), nullptr);
}

}  // namespace
