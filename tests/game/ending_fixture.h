#pragma once
// A machine ready to spin whose ending can be asked for at any moment: inside a
// yield of a running handler (as a close box clicked meanwhile), or by the
// platform during an animation (as a signal or a lost display), or between
// handlers. The slot file lives in a temporary folder, so a test reads what the
// ending wrote.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/commands.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"
#include "storage/record_codec.h"
#include "tests/support/files.h"
#include "tests/support/sample_players.h"
#include "tests/support/temp_dir.h"

namespace zibor::testing {

// What a yield or a redraw does once the trigger holds (only the first time).
class TriggerPlatform : public VirtualPlatform {
 public:
  std::function<bool()> when;
  std::function<void()> atYield, atRedraw;
  bool fired = false;
  std::size_t wavesAtTrigger = 0, pausesAtTrigger = 0;

  void Yield() override {
    Fire(atYield);
    VirtualPlatform::Yield();
  }
  void Redraw() override {
    Fire(atRedraw);
    VirtualPlatform::Redraw();
  }

 private:
  void Fire(const std::function<void()>& action) {
    if (fired || !action || !when || !when()) return;
    fired = true;
    wavesAtTrigger = waves.size();
    pausesAtTrigger = pauses.size();
    action();
  }
};

using Stops = std::array<int, 5>;
// At 1 coin on 20 lines (a total bet of 20): no WILD and no line win in any.
inline constexpr Stops kThreeScatters{1, 3, 1, 1, 9};  // pays 100 and awards 16 spins
inline constexpr Stops kTwoScatters{1, 3, 1, 1, 1};    // pays 40
inline constexpr Stops kNothing{2, 3, 2, 1, 1};

class EndingTest : public ::testing::Test {
 public:
  EndingTest() {
    for (int id = 101; id <= 119; ++id)
      platform.resources.push_back(
          {"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(4, static_cast<std::uint8_t>(id))});
    LoadSounds(m);
    PlayerRecord& p = m.currentPlayer;
    p.playerName = "Ann";
    p.credits = 1000;
    p.totalInvested = 5000;
    // A return far below the guard's percentage, so no outcome is voided.
    p.totalWagered = 1'000'000;
    p.gamesPlayed = 100;
    p.reelSpeed = 1;
    p.winCounterMode = 1;
    m.state.linesPlayed = 20;
    ShowCredit(m);
    platform.recordEvents = false;
  }

  void Script(const Stops& s) { platform.ScriptStops({s[0], s[1], s[2], s[3], s[4]}); }

  // The record in the slot file; nothing when it cannot be read.
  std::optional<PlayerRecord> Saved() const {
    const auto bytes = ReadBytes(dir / m.currentSlotFile);
    return DecodeRecord(bytes.data(), bytes.size());
  }

  // Runs virtual time in small steps until `done` holds (or `limitMs` passed).
  void RunUntil(const std::function<bool()>& done, std::int64_t limitMs) {
    const std::int64_t end = platform.Now() + limitMs;
    while (!done() && platform.Now() < end) platform.RunFor(10);
  }

  TempDir dir;
  TriggerPlatform platform;
  Machine m{platform, dir.path()};
};

}  // namespace zibor::testing
