#pragma once
// The look of the module: colours, type sizes and shapes, in one place.
#include "platform/scene/math.h"

namespace vg::theme {

// Colours
inline const Color BACKGROUND = Color::Hex(0x1E0F33);  // deep plum
inline const Color BACKGROUND_TOP = Color::Hex(0x3B1458);
inline const Color SURFACE = Color::Hex(0x2E1A4D);  // cards and panels
inline const Color SURFACE_RAISED = Color::Hex(0x43276B);
inline const Color ACCENT = Color::Hex(0xFF4F8B);  // hearts, main buttons
inline const Color ACCENT_DARK = Color::Hex(0xC7306A);
// The accent under white text (main buttons, score pills, letter buttons): deep enough for the
// 4.5:1 contrast that text needs, where the plain accent gives 3.1:1.
inline const Color ACCENT_STRONG = Color::Hex(0xD12F68);
inline const Color HIGHLIGHT = Color::Hex(0x01CEFF);  // the cyan of the texts' own colour tags
inline const Color GOLD = Color::Hex(0xFFC94D);
inline const Color TEXT = Color::Hex(0xFFFFFF);
inline const Color TEXT_MUTED = Color::Hex(0xCBB8E6);
inline const Color SCRIM = Color{0.05f, 0.02f, 0.1f, 0.72f};  // behind overlays
inline const Color ERROR = Color::Hex(0xFF6B6B);
inline const Color SUCCESS = Color::Hex(0x39D98A);

// Type sizes (canvas units)
inline constexpr float TITLE = 64;
inline constexpr float HEADING = 52;
inline constexpr float BODY = 44;
inline constexpr float CAPTION = 36;
inline constexpr float BUTTON = 46;

// Shapes
inline constexpr float CARD_RADIUS = 48;
inline constexpr float BUTTON_HEIGHT = 130;
inline constexpr float BUTTON_RADIUS = 65;

// The gameplay frame: the header and the player cards above, the chat strip below; a game section
// owns the band between them (canvas y from GAME_SECTION_TOP, GAME_SECTION_HEIGHT tall).
inline constexpr float GAME_SECTION_TOP = 500;
inline constexpr float GAME_SECTION_HEIGHT = 1120;

}  // namespace vg::theme
