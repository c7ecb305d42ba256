/*
 * Chooses each reel symbol's painter by its kind: the four cards, the WILD, the SCATTER, or a
 * picture symbol; a blank cell is bare parchment.
 */
#include "assets/ui/symbol_art.h"

#include <QPainter>

#include "assets/ui/art_paint.h"

namespace zibor::art {

QImage DrawSymbol(Symbol s) {
  switch (s) {
    case Symbol::KING:
    case Symbol::QUEEN:
    case Symbol::JACK:
    case Symbol::TEN: return DrawCardSymbol(s);
    case Symbol::WILD: return DrawWildSymbol();
    case Symbol::SCATTER: return DrawScatterSymbol();
    // Every symbol not named above, including any added later, is drawn as a picture symbol.
    default: return DrawPictureSymbol(s);
  }
}

QImage DrawBlankCell() {
  QImage canvas = NewCanvas(kCellPixels, kCellPixels);
  QPainter p;
  BeginPainting(p, canvas);
  DrawParchmentCell(p, kCellPixels);
  p.end();
  return canvas;
}

}  // namespace zibor::art
