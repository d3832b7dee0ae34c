#include "core/engine_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/module_loader.h"

namespace {

BoardPosition Filled() {
  BoardPosition p{};
  p.Set(5, 8, kWhiteKing);
  p.Set(5, 1, kBlackKing);
  p.castleWhite = 3;
  return p;
}

TEST(EngineLibrary, MissingLibraryKeepsEveryBuffer) {
  EngineLibrary::UseLibraryFileForTesting(corvane::platform::program_folder() +
                                          "no-such-library.so");
  EXPECT_FALSE(EngineLibrary::Present());

  MoveList list{};
  EngineLibrary::GetMove(nullptr, 0, &list);
  EXPECT_EQ(list.count, 0);

  BoardPosition p = Filled(), before = p;
  MoveRec m{5, 7, 5, 5, 0, 0, 0, 0};
  EngineLibrary::MakeMove(&p, &m);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_EQ(EngineLibrary::KingAttacked(&p, 0), 0);

  char buffer[] = "   ";
  EngineLibrary::GetTxt(buffer);
  EXPECT_STREQ(buffer, "   ");
  EngineLibrary::ReceiveTxt("new");  // lost, without harm
  EngineLibrary::EngineStart(nullptr, nullptr);  // returns at once
}

TEST(EngineLibrary, AbsentFunctionsOfAPresentLibraryKeepTheirBuffers) {
  EngineLibrary::UseLibraryFileForTesting(corvane::platform::program_folder() +
                                          "libpartial_engine_double.so");
  ASSERT_TRUE(EngineLibrary::Present());

  MoveList list{};
  EngineLibrary::GetMove(nullptr, 1, &list);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.moves[0].promo, 1);  // the side argument arrived
  EXPECT_EQ(EngineLibrary::KingAttacked(nullptr, -1), 0x10000);

  BoardPosition p = Filled(), before = p;
  MoveRec m{5, 7, 5, 5, 0, 0, 0, 0};
  EngineLibrary::MakeMove(&p, &m);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(EngineLibrary, LoadsOnlyFromTheProgramFolder) {
  EngineLibrary::UseLibraryFileForTesting("");
  EXPECT_EQ(EngineLibrary::LibraryPath(),
            corvane::platform::program_folder() + "libCorvaneChess.so");
  // A bare file name would be searched for on the library path: refused.
  EXPECT_EQ(corvane::platform::load_module("libpartial_engine_double.so"), nullptr);
  EXPECT_EQ(corvane::platform::load_module("libc.so.6"), nullptr);
}

}  // namespace
