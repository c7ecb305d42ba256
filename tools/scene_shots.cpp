// Staged pictures of the main window for the people who draw the game: the
// window's own view drawn from form models set by hand, so every scene (a
// winning line in each colour, the gamble, free spins, short credit) can be
// looked at without playing for it; and the about window as it opens.
//   scene_shots [output folder]   (default: the current folder)

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "assets/ui/artwork.h"
#include "game/commands.h"
#include "game/ui/main_view.h"
#include "info/ui/about_window.h"
#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tools/scenes/staged_scenes.h"

namespace {

bool Save(const QPixmap& picture, const std::filesystem::path& file) {
  if (picture.save(QString::fromStdString(file.string()))) {
    std::printf("wrote %s\n", file.c_str());
    return true;
  }
  std::fprintf(stderr, "cannot write %s\n", file.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zibor;
  QApplication app(argc, argv);
  const std::filesystem::path out = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(out);
  const std::filesystem::path slotDir = std::filesystem::temp_directory_path() / "zibor_scene_shots";
  std::filesystem::create_directories(slotDir);
  const Artwork art;
  int failures = 0;
  for (const scenes::Scene& scene : scenes::AllScenes()) {
    VirtualPlatform platform;
    Machine machine(platform, slotDir);
    scene.stage(machine.form, scene.argument);
    MainView view(machine, art);
    if (!Save(view.grab(), out / (scene.name + ".png"))) ++failures;
  }
  {
    VirtualPlatform platform;
    Machine machine(platform, slotDir);
    AboutWindow about(machine, art);
    OnMainCommand(machine, MainCommand::mnuabout);
    about.Sync();
    if (!Save(about.grab(), out / "scene_about.png")) ++failures;
  }
  std::filesystem::remove_all(slotDir);
  return failures == 0 ? 0 : 1;
}
