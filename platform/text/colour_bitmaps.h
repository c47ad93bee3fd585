#pragma once
// Texts of colour bitmap glyphs (emoji) drawn from the font's own images.
//
// Cairo, drawing such a glyph itself, scales the font's image to the size asked for and keeps the
// result in its glyph cache for as long as the process lives: its bound is thousands of glyphs,
// and an emoji at a picture's size is a hundred kilobytes or more, so every emoji a session showed
// for the first time stayed in memory. Drawn here, each image is decoded, scaled onto the target
// and let go; only the glyphs' metrics (a few bytes each) stay in Cairo's cache.
#include <cairo.h>
#include <pango/pango.h>

namespace vg {

// Draws `layout` at the target's origin when each of its glyphs has a colour image in its font;
// false, drawing nothing, when one has not (letters, a font without images), for the caller to
// draw it the ordinary way.
bool ShowColourBitmapLayout(cairo_t* cr, PangoLayout* layout);

}  // namespace vg
