#include "machine/mod_change_res.h"

#include <climits>

#include "machine/machine.h"

namespace zibor {

void ChangeRes(Platform& platform, DisplayModeRecord& record, int width, int height) {
  // Walk the modes until the platform reports none; the record keeps the last one.
  // No mode is compared with the wanted size: the platform decides.
  for (int index = 0; index < INT_MAX && platform.EnumDisplaySettings(index, record); ++index) {
  }
  record.dmFields = kModeFieldPelsWidth | kModeFieldPelsHeight;
  // The record's sizes are unsigned 32-bit, as the game's own record had them.
  record.dmPelsWidth = static_cast<std::uint32_t>(width);
  record.dmPelsHeight = static_cast<std::uint32_t>(height);
  platform.ChangeDisplaySettings(record);
}

void RestoreRes(Platform& platform, DisplayModeRecord& record) { ChangeRes(platform, record, 0, 0); }

void ChangeRes(Machine& m, int width, int height) { ChangeRes(m.platform, m.displayModeRecord, width, height); }

void RestoreRes(Machine& m) { RestoreRes(m.platform, m.displayModeRecord); }

}  // namespace zibor
