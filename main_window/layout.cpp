// The window design of FrmBoard: its parts and its menu tree.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>

#include "board_view/board_art.h"
#include "board_view/board_view.h"
#include "core/game_control.h"
#include "dialogs/skinned_button.h"
#include "main_window/frm_board.h"
#include "main_window/toolbar_image.h"
#include "main_window/welcome_text.h"
#include "platform/fonts.h"

namespace {

// Builds the chess program's window in code: a client area holding the toolbar strip, turn
// markers, status line and information panel, a menu bar above it, and the board view beneath the
// other parts. The constructor makes the parts and menus first, because the window's height needs
// the filled menu bar and the board view needs the status line and markers. Clicks and menu
// choices reach their handlers through lambdas, many of which pass an index that must match the
// arrays filled here. PrepareMainWindow runs later, hides two parts and records the sizes the zoom
// works from.
constexpr int kClientWidth = 361, kClientHeight = 362;  // at 100 %
constexpr int kPanelSize = 273;

// Indexed like poke, which is a different order from SubMovesMenu: "Back to start" is 0 here but 2
// in the menu, and "Move now" is 4 here but 5 there.
constexpr std::array<const char*, 6> kToolbarTips = {"Back to start",    "Back up one move",
                                                     "Forward one move", "Forward to end",
                                                     "Move now",         "Stop thinking"};

// A plain child widget paints its palette's Window colour only when autoFillBackground is on, so
// the palette and the flag belong together. The parent owns the area, which stays at (0, 0) until
// it is moved.
QWidget* FilledArea(QWidget* parent, QColor colour, int width, int height) {
  auto* area = new QWidget(parent);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, colour);
  area->setPalette(palette);
  area->setAutoFillBackground(true);
  area->resize(width, height);
  return area;
}

QLabel* TransparentLabel(QWidget* parent, const QString& text, QColor colour, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setFont(font);
  return label;
}

// Being checkable, the entry has its tick flipped by Qt on a click before triggered is emitted. No
// QActionGroup joins the entries, so Qt does not clear the tick of one chosen earlier.
QAction* AddEntry(QMenu* menu, const char* caption, bool checked = false) {
  QAction* entry = menu->addAction(caption);
  entry->setCheckable(true);
  entry->setChecked(checked);
  return entry;
}

// The menu bar's entries stand without a gap between them (each keeps its
// own padding), so that all five fit the window's width at 75 % instead of
// the last ones falling behind the overflow button.
class CompactMenuBarStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_MenuBarItemSpacing) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

void SetShortcut(QAction* entry, Qt::Key letter) {
  entry->setShortcut(QKeySequence(Qt::CTRL | letter));
}

}  // namespace

FrmBoard::FrmBoard() {
  setWindowTitle("Corvane Chess v3.06");
  // The zoom sets the window's size; it cannot be maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(corvane::board_view::application_icon());
  BuildParts();
  BuildMenus();
  // The menu bar takes its height out of the window, so its hint is added to leave the client area
  // 361 x 362. The hint depends on the entries, hence BuildMenus comes first.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  board_view = new corvane::board_view::BoardView(
      client, corvane::board_view::StatusLine(mdis, {Picture4[0], Picture4[1]}));
  board_view->move(0, 0);
  // A new child is stacked above its siblings; without this the board view, made last, would cover
  // the toolbar, markers, status line and panel.
  board_view->lower();
  board_view->show();
}

void FrmBoard::BuildParts() {
  client = new QWidget(this);
  setCentralWidget(client);

  // Six images of 16 pixels take 96 of the strip's 128, leaving 32 for gaps. Neither the images
  // nor the strip are positioned here; placing the parts belongs to the zoom.
  Picture2 = FilledArea(client, QColor(192, 64, 0), 128, 16);
  for (int i = 0; i < 6; ++i) {
    poke[i] = new ToolbarImage(QPixmap::fromImage(corvane::board_view::toolbar_icon(i)),
                               kToolbarTips[i], Picture2);
    poke[i]->resize(16, 16);
    // The index is captured by value because the click comes long after the loop variable is gone.
    poke[i]->SetClickHandler([this, i] { poke_Click(static_cast<int16_t>(i)); });
  }

  for (auto& marker : Picture4) marker = FilledArea(client, QColor(128, 255, 128), 9, 9);

  mdis = TransparentLabel(client, "Welcome", Qt::white,
                          corvane::platform::design_font(corvane::platform::FontFace::kTahoma, 8));
  mdis->resize(153, 17);

  Picture1 = new QLabel(client);
  // Picture1 is declared as a QWidget, which has no setPixmap; the cast holds because the object
  // was created as a QLabel just above.
  static_cast<QLabel*>(Picture1)->setPixmap(
      QPixmap::fromImage(corvane::board_view::paper_texture()));
  Picture1->resize(kPanelSize, kPanelSize);
  Label1 =
      TransparentLabel(Picture1, QString::fromStdString(WelcomeText()), Qt::black,
                       corvane::platform::design_font(corvane::platform::FontFace::kTahoma, 8.25));
  Label1->setGeometry(16, 48, 233, 225);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Created after Label1 so that it is stacked above it: the label spans x 16 to 249 and y 48 to
  // 273, which overlaps the button's area from (208, 241).
  ctrl_SkinableButton1 = new corvane::dialogs::SkinnedButton(Picture1);
  ctrl_SkinableButton1->setGeometry(208, 241, 57, 33);
  ctrl_SkinableButton1->set_caption("OK");
  connect(ctrl_SkinableButton1, &corvane::dialogs::SkinnedButton::clicked, this,
          [this] { ctrl_SkinableButton1_Click(); });
}

void FrmBoard::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto* style = new CompactMenuBarStyle;
  // QWidget::setStyle does not take ownership, so the bar is made the parent and deletes the style
  // with itself.
  style->setParent(bar);
  bar->setStyle(style);

  FileMenu = bar->addMenu("Game");
  SubFileMenu[0] = FileMenu->addAction("New Game as White");
  SubFileMenu[1] = FileMenu->addAction("New Game as Black");
  SubFileMenu[2] = FileMenu->addSeparator();
  SubFileMenu[3] = FileMenu->addAction("Save Game at current positon");
  SubFileMenu[4] = FileMenu->addAction("Load Game");
  // The separator at index 2 is connected too, which does no harm to the numbering: a user cannot
  // trigger a separator.
  for (int i = 0; i < 5; ++i)
    connect(SubFileMenu[i], &QAction::triggered, this,
            [this, i] { SubFileMenu_Click(static_cast<int16_t>(i)); });

  // The Moves menu ticks the navigation command used last.
  MovesMenu = bar->addMenu("Moves");
  SubMovesMenu[0] = AddEntry(MovesMenu, "Back up one move");
  SubMovesMenu[1] = AddEntry(MovesMenu, "Forward one move");
  SubMovesMenu[2] = AddEntry(MovesMenu, "Back to start");
  SubMovesMenu[3] = AddEntry(MovesMenu, "Forward to end");
  SubMovesMenu[4] = MovesMenu->addSeparator();
  SubMovesMenu[5] = AddEntry(MovesMenu, "Move now");
  SubMovesMenu[6] = AddEntry(MovesMenu, "Stop thinking");
  // Disabling the action also silences its Ctrl+H shortcut. The matching toolbar image, poke[5],
  // is hidden by PrepareMainWindow.
  SubMovesMenu[6]->setEnabled(false);
  // Parallel to SubMovesMenu; Key_unknown merely fills the separator's slot, which the loop skips.
  const std::array<Qt::Key, 7> letters = {Qt::Key_B,       Qt::Key_F, Qt::Key_S, Qt::Key_E,
                                          Qt::Key_unknown, Qt::Key_M, Qt::Key_H};
  for (int i = 0; i < 7; ++i) {
    if (i == 4) continue;
    SetShortcut(SubMovesMenu[i], letters[i]);
    connect(SubMovesMenu[i], &QAction::triggered, this,
            [this, i] { SubMovesMenu_Click(static_cast<int16_t>(i)); });
  }

  ededeeede = bar->addMenu("Options");
  vwewe3ee3 = ededeeede->addMenu("Zoom");
  const std::array<const char*, 8> zooms = {"75 %",  "100 %", "125 %", "150 %",
                                            "175 %", "200 %", "225 %", "250 %"};
  for (int i = 0; i < 8; ++i) {
    // Index 1 is 100 %, the size the constructor gives the window, so tick and size agree before a
    // stored zoom is restored.
    vw[i] = AddEntry(vwewe3ee3, zooms[i], i == 1);
    connect(vw[i], &QAction::triggered, this, [this, i] { choose_zoom(i); });
  }
  cs3e3e = ededeeede->addMenu("Computer strength");
  const std::array<const char*, 10> levels = {
      "Level 1 - 0.5 sec", "Level 2 - 0.5 sec", "Level 3 - 0.5 sec", "Level 4 - 0.5 sec",
      "Level 5 - 0.5 sec", "Level 6 - 0.5 sec", "Level 7 - 1 sec",   "Level 8 - 3 sec",
      "Level 9 - 5 sec",   "Level 10 - 10 sec"};
  for (int i = 0; i < 10; ++i) {
    // The index is one less than the level in the caption: 6 ticks "Level 7 - 1 sec".
    cs[i] = AddEntry(cs3e3e, levels[i], i == 6);
    connect(cs[i], &QAction::triggered, this, [this, i] { cs_Click(static_cast<int16_t>(i)); });
  }
  pnd = AddEntry(ededeeede, "Ponder", true);
  connect(pnd, &QAction::triggered, this, [] { pnd_C(); });
  edeeded = ededeeede->addMenu("Promote next pawn to");
  const std::array<const char*, 4> pieces = {"Knight", "Bishop", "Rook", "Queen"};
  for (int i = 0; i < 4; ++i) {
    pprom[i] = AddEntry(edeeded, pieces[i], i == 3);
    connect(pprom[i], &QAction::triggered, this,
            [this, i] { pprom_Click(static_cast<int16_t>(i)); });
  }

  // Menu bar entries without a submenu run their command at once.
  hlp = bar->addAction("Help");
  connect(hlp, &QAction::triggered, this, [this] { hlp_Click(); });
  hpg = bar->addAction("HomePage");
  connect(hpg, &QAction::triggered, this, [this] { hpg_Click(); });
}

// Clearing the two bits raises another WindowStateChange, but by then the test fails, so the
// correction ends after one round. Other bits survive: a window both minimised and maximised stays
// minimised.
void FrmBoard::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() == QEvent::WindowStateChange && (windowState() & kFilling))
    setWindowState(windowState() & ~kFilling);
}

void FrmBoard::PrepareMainWindow() {
  Picture1->hide();
  poke[5]->hide();
  // The zoom sizes the window as its client area plus what the menu bar takes.
  layout()->activate();
  // Activating the layout first applies any pending geometry; otherwise the client area could
  // still report a size from before it was laid out.
  client_width = client->width();
  client_height = client->height();
  frame_extra_width = width() - client->width();
  // Qt's width() and height() leave out the window manager's frame and title bar, so the
  // difference is what the main window's own layout takes. With a menu bar 22 pixels high, a 384
  // pixel window and a 362 pixel client area give 22.
  frame_extra_height = height() - client->height();
}
