#pragma once
// The game's end of the display watchdog: a tiny separate program that holds the
// mode the player had and puts it back when the game ends without saying goodbye
// (a crash, a kill -9). It is linked to the game by a socket on its standard
// input; when the game's end closes without the goodbye byte, it restores.

#include <sys/types.h>

#include <string>
#include <vector>

namespace zibor {

class DisplayWatchdog {
 public:
  DisplayWatchdog() = default;
  // Ends the link without goodbye (the watchdog restores) and reaps it.
  ~DisplayWatchdog();
  DisplayWatchdog(const DisplayWatchdog&) = delete;
  DisplayWatchdog& operator=(const DisplayWatchdog&) = delete;

  // Starts `program` with `arguments`; false when it could not be started.
  bool Start(const std::string& program, const std::vector<std::string>& arguments);
  // The mode is back: the watchdog ends without touching the display.
  void SayGoodbye();
  // Ends the link without goodbye: the watchdog restores and ends.
  void LetGo();

  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

 private:
  void Finish(bool goodbye);

  pid_t pid_ = 0;
  int link_ = -1;
};

// The display watchdog of the running game: beside it in the build, in its
// helper folder when installed.
std::string WatchdogProgram();

// The byte that tells the watchdog the game restored the mode itself.
inline constexpr char kWatchdogGoodbye = 'G';

}  // namespace zibor
