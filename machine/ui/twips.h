#pragma once
// The one place where twips become pixels (15 twips to a pixel at 96 DPI).

#include <QPoint>
#include <QRect>
#include <cmath>

#include "machine/main_layout.h"

namespace zibor {

inline int Px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }
inline QPoint PxPoint(int left, int top) { return {Px(left), Px(top)}; }
inline QRect PxRect(const TwipsRect& r) { return {Px(r.left), Px(r.top), Px(r.width), Px(r.height)}; }

}  // namespace zibor
