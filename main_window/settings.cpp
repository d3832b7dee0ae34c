// The Options menu's strength and promotion entries (the zoom entries belong
// to the board view), and the strength level kept in the per-user settings
// store, where the next new game reads it back.
#include <QAction>
#include <string>

#include "core/game_control.h"
#include "core/game_state.h"
#include "main_window/frm_board.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

void FrmBoard::cs_Click(int16_t Index) {
  setlevel(Index);
  corvane::platform::write_setting(corvane::platform::kProgramTitle, "Settings", "Level",
                                   std::to_string(Index));
}

void FrmBoard::pprom_Click(int16_t Index) {
  if (Index < 0 || Index >= static_cast<int16_t>(pprom.size())) return;
  for (QAction* entry : pprom) entry->setChecked(false);
  pprom[Index]->setChecked(true);
  Game.ptp = static_cast<uint8_t>(Index + 2);  // knight 2, bishop 3, rook 4, queen 5
}
