#pragma once
// The game's fonts travel inside the executable: Comic Neue stands in for
// Comic Sans MS and Liberation Sans for Arial, so the labels look the same on
// every desktop. Liberation Serif letters the playing-card symbols.

#include <QString>
#include <span>
#include <vector>

namespace zibor {

inline constexpr const char* kComicFamily = "Comic Neue";
inline constexpr const char* kSansFamily = "Liberation Sans";
inline constexpr const char* kSerifFamily = "Liberation Serif";
// The families the look-alikes stand in for.
inline constexpr const char* kComicOriginal = "Comic Sans MS";
inline constexpr const char* kSansOriginal = "Arial";

// A face bundled in the program, as fontconfig describes it (weight, and the
// font's own version as fontconfig reads it).
struct BundledFace {
  const char* file;
  const char* family;
  int weight;
  int version;
};
inline constexpr BundledFace kWindowFaces[] = {
    {"ComicNeue-Bold.otf", kComicFamily, 200, 131269},
    {"ComicNeue-Regular.otf", kComicFamily, 80, 131269},
    {"LiberationSans-Bold.ttf", kSansFamily, 200, 137625},
    {"LiberationSans-Regular.ttf", kSansFamily, 80, 137625},
};
inline constexpr BundledFace kArtFace{"LiberationSerif-Bold.ttf", kSerifFamily, 200, 137625};

// The bundled faces of the windows that the desktop's fonts lack in that very
// version, and whether the desktop has a family at all (fontconfig's current
// configuration decides).
std::vector<BundledFace> FacesMissingFromDesktop(std::span<const BundledFace> faces = kWindowFaces);
bool DesktopHasFamily(const char* family);

// Makes the windows' fonts (Comic Neue, Liberation Sans) available to the
// application: a bundled face is registered unless the desktop has the same one
// already. Needs a QGuiApplication; safe to call more than once (only the first
// call does anything).
void LoadGameFonts();
// Registers every bundled face, the one only the pictures are lettered with
// (Liberation Serif) too: for drawing the artwork, which the game shows drawn
// already.
void LoadArtFonts();

// The family the windows letter with in the Comic Sans MS and Arial styles: the
// original where the desktop has it, else its bundled look-alike. Known once
// LoadGameFonts has run.
QString ComicFamily();
QString SansFamily();

}  // namespace zibor
