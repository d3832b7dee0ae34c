#include "core/engine_library.h"

#include "platform/module_loader.h"

namespace EngineLibrary {
namespace {

struct Exports {
  bool tried = false;
  void* module = nullptr;
  decltype(&corvane_EngineStart) engineStart = nullptr;
  decltype(&corvane_GetTxt) getTxt = nullptr;
  decltype(&corvane_ReceiveTxt) receiveTxt = nullptr;
  decltype(&corvane_GetMove) getMove = nullptr;
  decltype(&corvane_KingAttacked) kingAttacked = nullptr;
  decltype(&corvane_MakeMove) makeMove = nullptr;
};

Exports exports;
std::string testFile;

template <typename F>
F Resolve(const char* name) {
  return reinterpret_cast<F>(corvane::platform::module_function(exports.module, name));
}

// Loaded once; the handle is kept for the whole run.
const Exports& Library() {
  if (!exports.tried) {
    exports.tried = true;
    exports.module = corvane::platform::load_module(LibraryPath());
    exports.engineStart = Resolve<decltype(exports.engineStart)>("corvane_EngineStart");
    exports.getTxt = Resolve<decltype(exports.getTxt)>("corvane_GetTxt");
    exports.receiveTxt = Resolve<decltype(exports.receiveTxt)>("corvane_ReceiveTxt");
    exports.getMove = Resolve<decltype(exports.getMove)>("corvane_GetMove");
    exports.kingAttacked = Resolve<decltype(exports.kingAttacked)>("corvane_KingAttacked");
    exports.makeMove = Resolve<decltype(exports.makeMove)>("corvane_MakeMove");
  }
  return exports;
}

}  // namespace

bool Load() { return Library().module != nullptr; }
bool Present() { return Load(); }

void EngineStart(InputCallback input, OutputCallback output) {
  if (auto f = Library().engineStart) f(input, output);
}

void GetTxt(char* buffer) {
  if (auto f = Library().getTxt) f(buffer);
}

void ReceiveTxt(const char* line) {
  if (auto f = Library().receiveTxt) f(line);
}

void GetMove(const BoardPosition* position, int32_t side, MoveList* list) {
  if (auto f = Library().getMove) f(position, side, list);
}

int32_t KingAttacked(const BoardPosition* position, int32_t side) {
  if (auto f = Library().kingAttacked) return f(position, side);
  return 0;
}

void MakeMove(BoardPosition* position, const MoveRec* move) {
  if (auto f = Library().makeMove) f(position, move);
}

std::string LibraryPath() {
  if (!testFile.empty()) return testFile;
  return corvane::platform::program_folder() + kEngineLibraryFile;
}

std::string MissingLibraryMessage() {
  return "The engine library could not be loaded from " + LibraryPath();
}

void UseLibraryFileForTesting(const std::string& path) {
  testFile = path;
  exports = Exports{};
}

}  // namespace EngineLibrary
