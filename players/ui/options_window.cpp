/*
 * Builds the options window's widgets once, placing each from a twips rectangle and keeping
 * pointers to the ones the game changes. Clicks, typing and Enter in the name box, Esc and the
 * close box are all passed to the game; no widget changes its own state in answer. The window
 * changes only when Sync copies the form model onto the widgets, setting each property only where
 * it differs. Sync also compares a placement counter and a focus counter with the last values it
 * saw, so each request from the game is acted on once.
 */
#include "players/ui/options_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "machine/options_layout.h"
#include "machine/ui/dialog_fonts.h"
#include "machine/ui/twips.h"
#include "platform/qt/frame_place.h"
#include "players/options_commands.h"
#include "players/ui/caption_frame.h"

namespace zibor {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDarkBlue(0, 0, 192);  // &H00C00000&
const QColor kDarkRed(192, 0, 0);   // &H000000C0&

enum class Border { None, Single };

// Creates a label owned by its parent widget; the palette's WindowText sets the text colour, and
// Single gives a sunken panel border.
QLabel* MakeLabel(QWidget* parent, const TwipsRect& at, const char* text, Border border, const QColor& colour,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool wrap = false) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);  // blanks are part of the texts
  label->setText(QString::fromUtf8(text));
  label->setGeometry(PxRect(at));
  label->setFont(font);
  label->setAlignment(align);
  label->setWordWrap(wrap);
  if (border == Border::Single) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  return label;
}

// Setting only changed text keeps repeated Sync calls from touching unchanged labels.
void ShowText(QLabel* label, const std::string& text) {
  const QString wanted = QString::fromStdString(text);
  if (label->text() != wanted) label->setText(wanted);
}

}  // namespace

NameBox::NameBox(Machine& machine, QWidget* parent) : QLineEdit(parent), m_(machine) {
  // textEdited fires for the player's typing only, not for setText, so Sync writing the model's
  // text back does not report it to the game again.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { OnPlayer1Edited(m_, text.toStdString()); });
}

void NameBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The key code goes in by reference; the game sets it to 0 to swallow the key.
    int key = 13;
    OnPlayer1KeyPress(m_, key);
    if (key == 0) {
      event->accept();
      return;
    }
  }
  // Other keys, and an Enter the game did not swallow, get the line edit's own handling.
  QLineEdit::keyPressEvent(event);
}

OptionsWindow::OptionsWindow(Machine& machine, const Artwork& art) : m_(machine) {
  setObjectName(QStringLiteral("frmziboroptions"));
  setWindowIcon(art.AppIcon());
  // Child controls inherit this font unless given their own.
  setFont(SansSerifFont(8.25, false));
  // No minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(kOptionsClientWidth), Px(kOptionsClientHeight));

  // An empty caption makes this the plain raised frame, so the accessible name is its only name.
  auto* framemain = new CaptionFrame(QString(), this);
  framemain->setAccessibleName(QStringLiteral("Players"));
  framemain->setGeometry(PxRect(kFramemain));

  MakeLabel(framemain, kLblplayername, kLblplayernameCaption, Border::None, Qt::black, font());
  player1_ = new NameBox(machine, framemain);
  player1_->setGeometry(PxRect(kPlayer1));
  player1_->setAccessibleName(QStringLiteral("Input Player Name"));
  lblcurrentplayer_ = MakeLabel(framemain, kLblcurrentplayer, "", Border::Single, kRed, font());

  // Wires a button's click to one game command with its index; the button's check mark changes
  // only through Show.
  const auto onClick = [this](ModelOptionButton* button, OptionsCommand command, int index) {
    connect(button, &QAbstractButton::clicked, this, [this, command, index] { OnOptionsCommand(m_, command, index); });
  };
  for (int k = 1; k <= 6; ++k) {
    auto* button = new ModelOptionButton(framemain);
    button->setObjectName(QStringLiteral("machine%1").arg(k));
    button->setGeometry(PxRect(MachineRect(k)));
    button->setAccessibleDescription(QStringLiteral("Player slot %1").arg(k));
    // Slot buttons sit at indices 1 to 6, the numbers passed with the machine command and used to
    // read the form model's machine array.
    machine_[static_cast<std::size_t>(k)] = button;
    onClick(button, OptionsCommand::machine, k);
  }
  // This order must match the order of the model's labels in Sync, since both are paired by index.
  const TwipsRect statisticRects[] = {kLblgames, kLblwager, kLbltotalwon, kLblwinlose, kLblreturned, kLblinvested};
  for (std::size_t i = 0; i < statistics_.size(); ++i)
    statistics_[i] = MakeLabel(framemain, statisticRects[i], "", Border::Single, kDarkBlue, ComicFont(8.25, false));
  MakeLabel(framemain, kLabel9, kLabel9Caption, Border::Single, kBlue, SansSerifFont(8.25, true),
            Qt::AlignHCenter | Qt::AlignTop, true);
  auto* ok = new QPushButton(QString::fromUtf8(kBtnokplayerCaption), framemain);
  ok->setObjectName(QStringLiteral("btnokplayer"));
  ok->setGeometry(PxRect(kBtnokplayer));
  ok->setAutoDefault(false);
  // The OK button sends the same command as Esc.
  connect(ok, &QPushButton::clicked, this, [this] { OnOptionsCommand(m_, OptionsCommand::btnokplayer); });

  auto* framecounter = new CaptionFrame(QString::fromUtf8(kFramecounterCaption), framemain);
  framecounter->setGeometry(PxRect(kFramecounter));
  // Indexed from 1, like the wincounter buttons and commands.
  const TwipsRect counterRects[] = {{}, kWincounter1, kWincounter2};
  for (int i = 1; i <= 2; ++i) {
    auto* button = new ModelOptionButton(framecounter);
    button->setGeometry(PxRect(counterRects[i]));
    // Only the chosen button carries a caption; the name says what each sets.
    button->setAccessibleName(QString::fromLatin1(i == 1 ? "Wincounter ON" : "Wincounter OFF"));
    wincounter_[static_cast<std::size_t>(i)] = button;
    onClick(button, OptionsCommand::wincounter, i);
  }

  auto* framespeed = new CaptionFrame(QString::fromUtf8(kFramespeedCaption), framemain);
  framespeed->setGeometry(PxRect(kFramespeed));
  // Speed buttons run from 0 to 4, unlike the other groups: index 0 gives "Reel speed 1
  // (fastest)", index 2 gives "Reel speed 3".
  for (int i = 0; i <= 4; ++i) {
    auto* button = new ModelOptionButton(framespeed);
    button->setGeometry(PxRect(SetspeedRect(i)));
    // The buttons carry no caption; the row runs from fastest to slowest.
    button->setAccessibleName(QStringLiteral("Reel speed %1%2")
                                  .arg(i + 1)
                                  .arg(QLatin1String(i == 0 ? " (fastest)" : i == 4 ? " (slowest)" : "")));
    setspeed_[static_cast<std::size_t>(i)] = button;
    onClick(button, OptionsCommand::setspeed, i);
  }
  MakeLabel(framespeed, kFastslow, kFastslowCaption, Border::None, Qt::black, font());
  // Starts empty; Sync gives it the model's speed caption.
  speedlab_ = MakeLabel(framespeed, kSpeedlab, "", Border::None, kRed, font());

  auto* frame1 = new CaptionFrame(QString::fromUtf8(kFrame1Caption), framemain);
  frame1->setGeometry(PxRect(kFrame1));
  const TwipsRect screenRects[] = {{}, kSSOption1, kSSOption2};
  for (int i = 1; i <= 2; ++i) {
    auto* button = new ModelOptionButton(frame1);
    button->setGeometry(PxRect(screenRects[i]));
    ssOption_[static_cast<std::size_t>(i)] = button;
    onClick(button, OptionsCommand::SSOption, i);
  }
  MakeLabel(frame1, kLabel5, kLabel5Caption, Border::None, kDarkRed, font(), Qt::AlignHCenter | Qt::AlignTop, true);
}

void OptionsWindow::Sync() {
  const OptionsForm& f = m_.frmziboroptions;
  const QString caption = QString::fromStdString(f.window.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  // The model's position is in twips, converted to pixels once for every use below.
  const QPoint place(Px(f.window.left), Px(f.window.top));

  // Skipping equal text keeps the cursor where the player left it, since each typed change returns
  // here through the model.
  if (player1_->text() != QString::fromStdString(f.player1.text))
    player1_->setText(QString::fromStdString(f.player1.text));
  ShowText(lblcurrentplayer_, f.lblcurrentplayer.caption);
  const LabelControl* statistics[] = {&f.lblgames,   &f.lblwager,    &f.lbltotalwon,
                                      &f.lblwinlose, &f.lblreturned, &f.lblinvested};
  for (std::size_t i = 0; i < statistics_.size(); ++i) ShowText(statistics_[i], statistics[i]->caption);
  ShowText(speedlab_, f.speedlab.caption);
  // Each loop's range matches its array: slots 1 to 6, wincounter and screen options 1 to 2,
  // speeds 0 to 4.
  for (std::size_t k = 1; k <= 6; ++k) machine_[k]->Show(f.machine[k]);
  for (std::size_t i = 1; i <= 2; ++i) wincounter_[i]->Show(f.wincounter[i]);
  for (std::size_t i = 0; i <= 4; ++i) setspeed_[i]->Show(f.setspeed[i]);
  for (std::size_t i = 1; i <= 2; ++i) ssOption_[i]->Show(f.SSOption[i]);

  // Placed when shown and when the game places it again; a window the player
  // moved stays put otherwise.
  const bool placed = f.window.placements != placementsSeen_;
  // Stored on every call, so a counter going from 3 to 4 moves the window once and the next Sync
  // sees no change.
  placementsSeen_ = f.window.placements;
  // Placed before showing so the window appears at the model's position; raising and activating
  // bring it in front.
  if (f.window.visible && !isVisible()) {
    PlaceFrame(this, place);
    show();
    raise();
    activateWindow();
  } else if (!f.window.visible && isVisible()) {
    hide();
  } else if (placed && isVisible()) {
    // A hidden window is not moved; it is placed when it is next shown.
    move(place);
  }
  // The counter is consumed even while hidden, so an old request does not take focus once the
  // window appears.
  if (f.player1FocusMoves != focusMovesSeen_) {
    focusMovesSeen_ = f.player1FocusMoves;
    if (isVisible()) {
      activateWindow();
      player1_->setFocus(Qt::OtherFocusReason);
    }
  }
}

void OptionsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window as its OK button does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    OnOptionsCommand(m_, OptionsCommand::btnokplayer);
    return;
  }
  QWidget::keyPressEvent(event);
}

void OptionsWindow::closeEvent(QCloseEvent* event) {
  // The close box asks the game, which writes the player and closes the window.
  event->ignore();
  // The window stays open until the game's model says hidden and Sync hides it.
  OnOptionsCommand(m_, OptionsCommand::CloseBox);
}

}  // namespace zibor
