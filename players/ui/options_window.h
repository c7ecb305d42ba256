#pragma once
// The options window `frmziboroptions` on the desktop: real widgets that show
// the form model and report clicks, the name box's typing and the close box to
// the game. Which option button is chosen is the game's decision alone.

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstdint>

#include "assets/ui/artwork.h"
#include "machine/machine.h"
#include "players/ui/model_option_button.h"

class QLabel;

namespace zibor {

// The name box `player1`: Enter goes to the game, which may swallow it.
class NameBox : public QLineEdit {
 public:
  NameBox(Machine& machine, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Machine& m_;
};

class OptionsWindow : public QWidget {
 public:
  OptionsWindow(Machine& machine, const Artwork& art);

  // Shows, hides, places and fills the window as its form model says.
  void Sync();

  NameBox& Player1() { return *player1_; }
  ModelOptionButton& MachineButton(int slot) { return *machine_[static_cast<std::size_t>(slot)]; }
  ModelOptionButton& Wincounter(int i) { return *wincounter_[static_cast<std::size_t>(i)]; }
  ModelOptionButton& Setspeed(int i) { return *setspeed_[static_cast<std::size_t>(i)]; }
  ModelOptionButton& SSOption(int i) { return *ssOption_[static_cast<std::size_t>(i)]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Machine& m_;
  NameBox* player1_;
  QLabel* lblcurrentplayer_;
  std::array<QLabel*, 6> statistics_{};
  QLabel* speedlab_;
  std::array<ModelOptionButton*, 7> machine_{};
  std::array<ModelOptionButton*, 3> wincounter_{};
  std::array<ModelOptionButton*, 5> setspeed_{};
  std::array<ModelOptionButton*, 3> ssOption_{};
  std::uint32_t focusMovesSeen_ = 0;
  int placementsSeen_ = 0;
};

}  // namespace zibor
