#pragma once
// The fonts of the secondary windows. MS Sans Serif is a Windows bitmap font;
// its place is taken by Liberation Sans or DejaVu Sans, asked for right after it.

#include <QFont>

namespace zibor {

QFont SansSerifFont(double points, bool bold);
QFont ComicFont(double points, bool bold);

}  // namespace zibor
