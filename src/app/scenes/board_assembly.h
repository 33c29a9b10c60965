// The whiteboard as every scene that draws puts it together: world camera, frame, paper, stroke
// layer, the board with its stroke template and pen sound, and the palette of colour buttons.
#pragma once

#include <array>

#include "app/kit/kit.h"
#include "platform/core/math.h"

class GameObject;
class Whiteboard;

namespace scenes {

// Eight inks that stay apart on white paper, black first.
inline constexpr std::array<Color, 8> kBoardPalette = {
    Color::Hex(0x1A1A1A),  // black
    Color::Hex(0xD32F2F),  // red
    Color::Hex(0xF57C00),  // orange
    Color::Hex(0xF2B705),  // yellow
    Color::Hex(0x2E7D32),  // green
    Color::Hex(0x1565C0),  // blue
    Color::Hex(0x7B1FA2),  // purple
    Color::Hex(0x795548),  // brown
};
// The colour-blind-safe set: Okabe and Ito's eight "Color Universal Design" colours (2008),
// which stay apart under protan, deutan and tritan vision. Chosen in the preferences store.
inline constexpr std::array<Color, 8> kSafeBoardPalette = {
    Color::Hex(0x000000),  // black
    Color::Hex(0xE69F00),  // orange
    Color::Hex(0x56B4E9),  // sky blue
    Color::Hex(0x009E73),  // bluish green
    Color::Hex(0xF0E442),  // yellow
    Color::Hex(0x0072B2),  // blue
    Color::Hex(0xD55E00),  // vermilion
    Color::Hex(0xCC79A7),  // reddish purple
};
// Each colour's name (a text code), in the palettes' order.
inline constexpr std::array<const char*, 8> kBoardPaletteNames = {
    "colourBlack", "colourRed",  "colourOrange", "colourYellow",
    "colourGreen", "colourBlue", "colourPurple", "colourBrown"};
inline constexpr std::array<const char*, 8> kSafeBoardPaletteNames = {
    "colourBlack",  "colourOrange", "colourSkyBlue",   "colourBluishGreen",
    "colourYellow", "colourBlue",   "colourVermilion", "colourReddishPurple"};

// The palette the player chose: the usual one unless the safe set is switched on.
const std::array<Color, 8>& BoardPalette();
const std::array<const char*, 8>& BoardPaletteNames();
inline constexpr Color kBoardPaper = Color::Hex(0xFFFEFA);

// The board under `root`, with the camera set so the drawing files' 0..255 square fills `square`
// (canvas units, lower left origin); the frame lies around it.
Whiteboard& BuildBoard(GameObject& root, Rect square);

// A row of swatches, one per palette colour, in `row` of an interface object; the first starts
// selected. Each swatch is a full target wide where the row allows. The chosen colour's name
// ("Color: Blue") shows right under its swatch, in a band of kPaletteNameBand under the row.
inline constexpr float kPaletteNameBand = 64;
GameObject& BuildPalette(GameObject& parent, Area row);

}  // namespace scenes
