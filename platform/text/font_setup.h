#pragma once
// The fonts the text engine lays out with: a fontconfig configuration of the module's own holding
// only the Noto files it ships with, so that a machine's other fonts never change how it looks,
// and the options every Pango context is made with.
#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;
typedef struct _PangoContext PangoContext;

namespace vg {

struct LoadedFonts {
  FcConfig* config = nullptr;        // owned by the caller
  std::vector<std::string> files;    // the font files loaded
  std::vector<std::string> missing;  // "family style" of each font found nowhere
};

// Each font from the app's font folders, or, failing that, from wherever the machine's own
// fontconfig knows it; what is found nowhere is warned of and listed as missing.
LoadedFonts LoadAppFonts();

// Fractional glyph positions, grey antialiasing and unhinted metrics on the context.
void SetLayoutOptions(PangoContext* context);

}  // namespace vg
