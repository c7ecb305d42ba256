/*
 * Turns the program's arguments and environment into a Launch before Qt starts. PrepareLaunch
 * stops with exit code 2 on a bad command line, or 0 after printing help or version. Otherwise it
 * sets QT_QPA_PLATFORM and, for an xcb platform, checks the display. Only then does it gather the
 * slot folder's inputs, let ChooseSlotFolder pick, and create the folder when asked.
 */
#include "game/ui/launch.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "game/command_line.h"
#include "players/slot_folder.h"

namespace zibor {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable yields nullopt, while a set but empty one yields an empty string.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The display to play on, or one line on standard error when there is none.
DisplayHold OpenDisplay() {
  const std::optional<std::string> name = Env("DISPLAY");
  if (!name || name->empty()) {
    std::fputs("zibor: no X display to play on (DISPLAY is not set)\n", stderr);
    return nullptr;
  }
  DisplayHold display(::xcb_connect(name->c_str(), nullptr));
  if (::xcb_connection_has_error(display.get()) != 0) {
    std::fprintf(stderr, "zibor: cannot open the X display '%s'\n", name->c_str());
    // Returning nullptr destroys the failed connection through XcbDisconnect.
    return nullptr;
  }
  return display;
}

SlotFolderInputs ReadSlotFolderInputs(const CommandLine& line) {
  SlotFolderInputs in;
  std::error_code error;
  in.workingFolder = fs::current_path(error);
  // When the current folder cannot be read, the relative path "." is used.
  if (error) in.workingFolder = ".";
  if (const auto home = Env("HOME"); home && !home->empty()) {
    const fs::path resolved = fs::weakly_canonical(*home, error);
    // weakly_canonical resolves the existing part of HOME; if it fails, HOME is taken as written.
    in.homeFolder = error ? fs::path(*home) : resolved;
  }
  if (const auto data = Env("XDG_DATA_HOME")) in.xdgDataHome = fs::path(*data);
  if (line.slotFolder) in.chosenFolder = fs::path(*line.slotFolder);
  // A failed existence check counts as no slot file there.
  in.workingFolderHoldsSlot1 = fs::exists(in.workingFolder / "zibor1.dat", error);
  return in;
}

std::string MakeSlotFolder(const SlotFolder& choice) {
  if (!choice.create) return {};
  std::error_code error;
  fs::create_directories(choice.folder, error);
  // create_directories reports no error when the path already exists, so a plain file of that name
  // is caught here as not_a_directory.
  if (!error && !fs::is_directory(choice.folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return {};
  return "The players cannot be kept in " + choice.folder.string() + ": " + error.message() + ".";
}

}  // namespace

// xcb_connect hands out a connection even when it fails; it is freed the same way.
void XcbDisconnect::operator()(xcb_connection_t* connection) const { ::xcb_disconnect(connection); }

Launch PrepareLaunch(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  const CommandLine line = ParseCommandLine(words);
  if (!line.error.empty()) {
    std::fprintf(stderr, "zibor: %s (try zibor --help)\n", line.error.c_str());
    // Exit code 2 means a bad command line, 0 means help or version was printed, and 1 means the
    // display is missing.
    return {2, {}, {}, {}};
  }
  if (line.help || line.version) {
    std::fputs(line.help ? HelpText().c_str() : VersionText().c_str(), stdout);
    return {0, {}, {}, {}};
  }

  const std::string platform = QtPlatformToUse(Env("QT_QPA_PLATFORM"));
  ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  // Qt's own X11 platform ends the program with an abort when it finds no display.
  DisplayHold display;
  // A display check is needed only for a platform name that starts with xcb.
  if (platform.rfind("xcb", 0) == 0) {
    display = OpenDisplay();
    if (!display) return {1, {}, {}, {}};
  }

  const SlotFolder choice = ChooseSlotFolder(ReadSlotFolderInputs(line));
  const std::string problem = MakeSlotFolder(choice);
  // A folder that could not be made is reported but does not stop the game: exitNow stays empty
  // and the problem travels in the Launch.
  if (!problem.empty()) std::fprintf(stderr, "zibor: %s\n", problem.c_str());
  return {std::nullopt, choice.folder, problem, std::move(display)};
}

}  // namespace zibor
