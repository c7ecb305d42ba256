/*
 * Builds the dialog fonts from a list of families, a point size and a weight; Qt uses the first
 * family in the list that is installed.
 */
#include "machine/ui/dialog_fonts.h"

#include <QStringList>

namespace zibor {
namespace {

QFont Make(const QStringList& families, double points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont SansSerifFont(double points, bool bold) {
  return Make({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
              points, bold);
}

QFont ComicFont(double points, bool bold) {
  return Make({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}, points, bold);
}

}  // namespace zibor
