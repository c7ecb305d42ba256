#pragma once
// The game's fonts travel inside the executable: Comic Neue stands in for
// Comic Sans MS and Liberation Sans for Arial, so the labels look the same on
// every desktop. Liberation Serif letters the playing-card symbols.

namespace zibor {

inline constexpr const char* kComicFamily = "Comic Neue";
inline constexpr const char* kSansFamily = "Liberation Sans";
inline constexpr const char* kSerifFamily = "Liberation Serif";

// Registers the bundled fonts the windows letter with (Comic Neue, Liberation
// Sans) with the application. Needs a QGuiApplication; safe to call more than
// once (only the first call does anything).
void LoadGameFonts();
// Registers those and the font only the pictures are lettered with (Liberation
// Serif): for drawing the artwork, which the game shows drawn already.
void LoadArtFonts();

}  // namespace zibor
