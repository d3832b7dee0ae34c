// The Options menu's strength and promotion entries; the zoom entries belong
// to the board view.
#include <QAction>

#include "core/game_control.h"
#include "core/game_state.h"
#include "main_window/frm_board.h"
#include "main_window/settings.h"

void FrmBoard::cs_Click(int16_t Index) {
  setlevel(Index);
  Settings::StoreLevel(Index);
}

void FrmBoard::pprom_Click(int16_t Index) {
  if (Index < 0 || Index >= static_cast<int16_t>(pprom.size())) return;
  for (QAction* entry : pprom) entry->setChecked(false);
  pprom[Index]->setChecked(true);
  Game.ptp = static_cast<uint8_t>(Index + 2);  // knight 2, bishop 3, rook 4, queen 5
}
