#pragma once
// The pictures drawn at build time, packed into one block of bytes that is
// linked into the program: at start-up a picture is a view of that block, with
// nothing to draw, decode or copy.
//
// The block: "ZIBORART", a count, one 32-byte entry per picture (where its name
// and pixels lie, its size, row length and layout), the names, then the pixels
// of each picture on a 64-byte boundary, in native byte order: premultiplied
// ARGB, or plain RGB for pictures with no transparent pixel (as the desktop
// shows them, so a pixmap uses them as they stand).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/ui/art_catalog.h"

namespace zibor::art {

QByteArray PackPictures(const std::vector<NamedPicture>& pictures);

class BakedPictures {
 public:
  // A block that is not whole or not ours holds no pictures.
  explicit BakedPictures(std::span<const std::uint8_t> block);

  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  // A read-only view of the picture's pixels, or a null image when there is none.
  QImage Find(const QString& name) const;

 private:
  struct Entry {
    QString name;
    const std::uint8_t* pixels;
    int width, height, bytesPerLine;
    QImage::Format format;
  };
  std::vector<Entry> entries_;
};

// The block linked into this program (empty when none was).
std::span<const std::uint8_t> LinkedArtBlock();

}  // namespace zibor::art
