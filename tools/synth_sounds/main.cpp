// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's sounds into the folder given on the command line.
#include <cstdio>
#include <string>

#include "sound_designs.h"

// Renders each sound of a fixed table in turn and writes it as a WAV file into the given folder,
// which must already exist because nothing here creates it.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: synth_sounds OUTPUT_FOLDER\n");
    return 2;
  }
  const struct {
    const char* name;
    Samples (*make)();
  } sounds[] = {{"move.wav", MoveSound},
                {"capture.wav", CaptureSound},
                {"check.wav", CheckSound},
                {"game_end.wav", GameEndSound},
                {"low_time.wav", LowTimeSound}};
  bool ok = true;
  for (const auto& sound : sounds) {
    const std::string path = std::string(argv[1]) + "/" + sound.name;
    if (!WriteWavFile(path, sound.make())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      // A failed file only marks the run: the remaining sounds are still written, and the exit
      // status becomes 1.
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
