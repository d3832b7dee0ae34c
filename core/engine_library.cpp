// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine_library.h"

#include "platform/module_loader.h"

namespace corvane::core::engine_library {
namespace {

// A pointer stays null when its function was not found, and each wrapper below tests its own
// before calling.
struct Exports {
  bool tried = false;
  void* module = nullptr;
  // decltype takes the signature from engine_exports.h without calling or linking the function, so
  // a change there carries over to these pointers.
  decltype(&corvane_EngineStart) engine_start = nullptr;
  decltype(&corvane_GetTxt) get_txt = nullptr;
  decltype(&corvane_ReceiveTxt) receive_txt = nullptr;
  decltype(&corvane_GetMove) get_move = nullptr;
  decltype(&corvane_KingAttacked) king_attacked = nullptr;
  decltype(&corvane_MakeMove) make_move = nullptr;
};

Exports exports;
std::string test_file;

// The cast is unchecked: F must be the type of the export called name. It reads exports.module, so
// the module has to be stored before the first call.
template <typename F>
F resolve(const char* name) {
  return reinterpret_cast<F>(platform::module_function(exports.module, name));
}

// Loaded once; the handle is kept for the whole run.
const Exports& library() {
  if (!exports.tried) {
    // Set before loading, so a failed attempt is not repeated on every call.
    exports.tried = true;
    exports.module = platform::load_module(library_path());
    exports.engine_start = resolve<decltype(exports.engine_start)>("corvane_EngineStart");
    exports.get_txt = resolve<decltype(exports.get_txt)>("corvane_GetTxt");
    exports.receive_txt = resolve<decltype(exports.receive_txt)>("corvane_ReceiveTxt");
    exports.get_move = resolve<decltype(exports.get_move)>("corvane_GetMove");
    exports.king_attacked = resolve<decltype(exports.king_attacked)>("corvane_KingAttacked");
    exports.make_move = resolve<decltype(exports.make_move)>("corvane_MakeMove");
  }
  return exports;
}

}  // namespace

// Tells only whether the module loaded; a single function may still be absent.
bool available() { return library().module != nullptr; }

void start(InputCallback input, OutputCallback output) {
  if (auto f = library().engine_start) f(input, output);
}

void read_output_line(char* buffer) {
  if (auto f = library().get_txt) f(buffer);
}

void send_command_line(const char* line) {
  if (auto f = library().receive_txt) f(line);
}

void generate_moves(const BoardPosition* position, int32_t side, MoveList* list) {
  if (auto f = library().get_move) f(position, side, list);
}

// Without the export the answer is 0, the same as for a king that is not attacked.
int32_t king_attacked(const BoardPosition* position, int32_t side) {
  if (auto f = library().king_attacked) return f(position, side);
  return 0;
}

void make_move(BoardPosition* position, const MoveRec* move) {
  if (auto f = library().make_move) f(position, move);
}

// The folder and file name are joined directly, so the folder text must already end in a
// separator.
std::string library_path() {
  if (!test_file.empty()) return test_file;
  return platform::program_folder() + kEngineLibraryFile;
}

std::string missing_library_message() {
  return "The engine library could not be loaded from " + library_path();
}

// Resetting the record clears tried, so the next call loads from the new path. An empty path
// brings back the default file.
void use_library_file_for_testing(const std::string& path) {
  test_file = path;
  exports = Exports{};
}

}  // namespace corvane::core::engine_library
