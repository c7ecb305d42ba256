#pragma once
// A machine on the virtual platform with its slot files in a fresh temporary
// directory and nineteen small distinct waves, so a test can tell which sound
// played.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"
#include "storage/record_codec.h"
#include "tests/support/files.h"
#include "tests/support/sample_players.h"
#include "tests/support/temp_dir.h"

namespace zibor::testing {

class GameMachineTest : public ::testing::Test {
 protected:
  GameMachineTest() {
    for (int id = 101; id <= 119; ++id)
      platform.resources.push_back({"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(id))});
    platform.displayModes = {{124, 0, 0, 24, 1024, 768, 0, 60}, {124, 0, 0, 24, 800, 600, 0, 60},
                             {124, 0, 0, 24, 640, 480, 0, 60}};
    LoadSounds(m);
  }

  // The sounds played so far, in order.
  std::vector<Sound> SoundsPlayed() const {
    std::vector<Sound> played;
    for (const auto& w : platform.waves)
      for (int i = 0; i < kSoundCount; ++i)
        if (w.wave == m.sounds[static_cast<std::size_t>(i)].data()) played.push_back(static_cast<Sound>(i));
    return played;
  }

  void WriteSlot(int slot, const PlayerRecord& record) {
    const RecordBytes bytes = EncodeRecord(record);
    WriteBytes(dir / SlotFileName(slot), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  // The record in a slot file as the game would read it; nothing when it cannot be read.
  std::optional<PlayerRecord> SlotOnDisk(int slot) const {
    const auto bytes = ReadBytes(dir / SlotFileName(slot));
    return DecodeRecord(bytes.data(), bytes.size());
  }
  std::uintmax_t SlotSize(int slot) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(dir / SlotFileName(slot), ec);
    return ec ? static_cast<std::uintmax_t>(-1) : size;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& msg : platform.messages) texts.push_back(msg.text);
    return texts;
  }

  TempDir dir;
  VirtualPlatform platform;
  Machine m{platform, dir.path()};
};

// Bob of the slot-file example: 3 games, 1940 credits, 60 won, 120 wagered,
// 2000 invested, speed 2, counter on.

}  // namespace zibor::testing
