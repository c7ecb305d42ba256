/*
 * Packs named pictures into one byte block and reads such a block back as views into it.
 * PackPictures lays out a 16-byte header holding the magic and the count, one 32-byte RawEntry per
 * picture, the UTF-8 names back to back, then each picture's pixels on a 64-byte boundary.
 * BakedPictures checks every entry against the block's bounds before keeping any of them. Find
 * then wraps one entry's bytes in a QImage without copying them, so the block must outlive the
 * object and every image it returns.
 */
#include "assets/ui/baked_art.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zibor::art {
namespace {

constexpr char kMagic[8] = {'Z', 'I', 'B', 'O', 'R', 'A', 'R', 'T'};
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kEntryBytes = 32;
constexpr std::size_t kPixelAlignment = 64;
// Pictures with no transparent pixel are kept as the desktop shows them, without
// alpha, so a pixmap can use them as they stand instead of converting a copy.
enum class Layout : std::uint32_t { Premultiplied = 0, Opaque = 1 };

QImage::Format FormatOf(Layout layout) {
  return layout == Layout::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// A single alpha below 255 keeps the picture in the premultiplied layout.
bool Opaque(const QImage& premultiplied) {
  for (int y = 0; y < premultiplied.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    for (int x = 0; x < premultiplied.width(); ++x)
      if (qAlpha(row[x]) != 255) return false;
  }
  return true;
}

struct RawEntry {
  std::uint32_t nameOffset, nameLength, width, height, bytesPerLine;
  Layout layout;
  std::uint64_t pixelOffset;
};
// Five 32-bit fields, the 32-bit layout and the 64-bit offset make exactly the 32 bytes each entry
// takes in the block.
static_assert(sizeof(RawEntry) == kEntryBytes);

// Rounds up to a multiple of 64: 83 becomes 128, and 128 stays 128.
std::size_t Aligned(std::size_t n) { return (n + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment; }

template <typename T>
void Put(QByteArray& out, std::size_t at, const T& value) {
  // memcpy writes at any byte offset, whether or not it is aligned for T.
  std::memcpy(out.data() + at, &value, sizeof(T));
}

// True when [offset, offset + length) lies inside a block of `size` bytes.
bool Inside(std::uint64_t offset, std::uint64_t length, std::size_t size) {
  // Testing the offset first keeps size - offset from wrapping. For example, offset 10, length 5
  // and size 12 fail, since 5 > 2.
  return offset <= size && length <= size - offset;
}

}  // namespace

QByteArray PackPictures(const std::vector<NamedPicture>& pictures) {
  std::vector<QImage> images;
  std::vector<Layout> layouts;
  std::vector<QByteArray> names;
  std::size_t namesBytes = 0;
  for (const NamedPicture& picture : pictures) {
    const QImage premultiplied = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    layouts.push_back(Opaque(premultiplied) ? Layout::Opaque : Layout::Premultiplied);
    images.push_back(premultiplied.convertToFormat(FormatOf(layouts.back())));
    names.push_back(picture.name.toUtf8());
    namesBytes += static_cast<std::size_t>(names.back().size());
  }
  // With two pictures, names start at 16 + 2 * 32 = 80; if the names take 3 bytes in all, the
  // first pixels start at Aligned(83) = 128.
  const std::size_t nameStart = kHeaderBytes + kEntryBytes * pictures.size();
  std::size_t pixelAt = Aligned(nameStart + namesBytes);
  std::vector<RawEntry> entries;
  std::size_t nameAt = nameStart;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const QImage& image = images[i];
    entries.push_back({static_cast<std::uint32_t>(nameAt), static_cast<std::uint32_t>(names[i].size()),
                       static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
                       static_cast<std::uint32_t>(image.bytesPerLine()), layouts[i], pixelAt});
    nameAt += static_cast<std::size_t>(names[i].size());
    pixelAt = Aligned(pixelAt + static_cast<std::size_t>(image.sizeInBytes()));
  }

  // Zero-filled, so the four header bytes after the count and all alignment padding stay zero.
  QByteArray out(static_cast<qsizetype>(pixelAt), '\0');
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  Put(out, 8, static_cast<std::uint32_t>(pictures.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Put(out, kHeaderBytes + kEntryBytes * i, entries[i]);
    std::memcpy(out.data() + entries[i].nameOffset, names[i].constData(), names[i].size());
    std::memcpy(out.data() + entries[i].pixelOffset, images[i].constBits(), images[i].sizeInBytes());
  }
  return out;
}

BakedPictures::BakedPictures(std::span<const std::uint8_t> block) {
  if (block.size() < kHeaderBytes || std::memcmp(block.data(), kMagic, sizeof kMagic) != 0) return;
  std::uint32_t count = 0;
  std::memcpy(&count, block.data() + 8, sizeof count);
  // The count is widened to 64 bits before multiplying, so a huge count cannot wrap into a small
  // length.
  if (!Inside(kHeaderBytes, std::uint64_t{count} * kEntryBytes, block.size())) return;
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    RawEntry raw{};
    std::memcpy(&raw, block.data() + kHeaderBytes + kEntryBytes * i, sizeof raw);
    // Capping sizes at 16384 keeps width * 4 within 32 bits. The pixel span is multiplied in 64
    // bits before it is checked against the block.
    const bool sane = (raw.layout == Layout::Premultiplied || raw.layout == Layout::Opaque) && raw.width > 0 && raw.height > 0 && raw.width <= 1 << 14 && raw.height <= 1 << 14 &&
                      raw.bytesPerLine >= raw.width * 4 && raw.bytesPerLine % 4 == 0 &&
                      raw.pixelOffset % 4 == 0 && Inside(raw.nameOffset, raw.nameLength, block.size()) &&
                      Inside(raw.pixelOffset, std::uint64_t{raw.bytesPerLine} * raw.height, block.size());
    if (!sane) return;  // a damaged block is not trusted at all
    entries.push_back({QString::fromUtf8(reinterpret_cast<const char*>(block.data() + raw.nameOffset),
                                         static_cast<qsizetype>(raw.nameLength)),
                       block.data() + raw.pixelOffset, static_cast<int>(raw.width), static_cast<int>(raw.height),
                       static_cast<int>(raw.bytesPerLine), FormatOf(raw.layout)});
  }
  // Entries are kept only once all of them pass, so one bad entry leaves the object empty.
  entries_ = std::move(entries);
}

QImage BakedPictures::Find(const QString& name) const {
  // A linear search; when names repeat, the first entry wins.
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (it == entries_.end()) return {};
  // The const constructor keeps the block read-only: a painter would work on a copy.
  QImage view(it->pixels, it->width, it->height, it->bytesPerLine, it->format);
  // 3780 dots per metre is 96 / 0.0254, rounded.
  view.setDotsPerMeterX(3780);  // 96 DPI, as drawn
  view.setDotsPerMeterY(3780);
  return view;
}

}  // namespace zibor::art
