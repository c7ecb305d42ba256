#pragma once
// The cell animations: 18 SCATTER frames and the blank cell (ImageList1), and
// 20 WILD frames (ImageList2).

#include <QImage>
#include <vector>

namespace zibor::art {

inline constexpr int kScatterFrames = 18;
inline constexpr int kWildFrames = 20;
inline constexpr int kWildFadeFrames = 10;

// Pictures 1..18 of ImageList1 (index 0 is picture 1).
std::vector<QImage> DrawScatterFrames();
// Pictures 1..20 of ImageList2; 11..20 loop, 20 runs on into 11.
std::vector<QImage> DrawWildFrames(const QImage& wildSymbol);

}  // namespace zibor::art
