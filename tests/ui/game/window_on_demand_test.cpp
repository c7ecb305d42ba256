// A secondary window is made the first time the game shows it and kept from
// then on: a start builds none of them, and opening one again reuses it.

#include <QApplication>
#include <gtest/gtest.h>

#include "game/commands.h"
#include "game/startup.h"
#include "game/ui/main_window.h"
#include "game/ui/window_on_demand.h"
#include "machine/options_form.h"
#include "platform/virtual/virtual_platform.h"
#include "players/options_commands.h"
#include "players/ui/options_window.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

// The top-level windows titled `title`, shown or not.
std::vector<QWidget*> WindowsTitled(const char* title) {
  std::vector<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == QString::fromLatin1(title)) found.push_back(w);
  return found;
}

class WindowOnDemandView : public ui_test::MachineTest {
 protected:
  void SetUp() override {
    main.AddCompanion([this] { options.Sync(); });
    platform.onRedraw = [this] { main.Sync(); };
    ASSERT_TRUE(LoadMainWindow(m));
    main.Sync();
  }

  MainWindow main{m, art_};
  WindowOnDemand<OptionsWindow> options{m.frmziboroptions.window, m, art_};
};


TEST_F(WindowOnDemandView, IsMadeWhenFirstShownAndKeptAfterwards) {
  EXPECT_FALSE(options.Made()) << "the game is up, the options are not asked for";
  EXPECT_TRUE(WindowsTitled(kOptionsCaption).empty());

  main.RunCommand(MainCommand::mnuplayer);
  ASSERT_TRUE(options.Made());
  const auto shown = WindowsTitled(kOptionsCaption);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0]->isVisible());

  OnOptionsCommand(m, OptionsCommand::CloseBox);
  main.Sync();
  EXPECT_FALSE(shown[0]->isVisible()) << "closed, not destroyed";

  main.RunCommand(MainCommand::mnuplayer);
  EXPECT_EQ(WindowsTitled(kOptionsCaption), shown) << "opened again: the same window";
  EXPECT_TRUE(shown[0]->isVisible());
}

}  // namespace
}  // namespace zibor
