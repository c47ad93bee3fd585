#pragma once
// FontHandle: which family list and weight a label is laid out with. An empty handle is "no font":
// the label keeps the one it has.
#include <string>

namespace vg {

struct FontHandle {
  std::string id;        // "latin-regular", "latin-bold", "hindi-regular", "hindi-bold"
  std::string families;  // Pango family list, e.g. "Noto Sans, Noto Sans Devanagari"
  bool bold = false;
  explicit operator bool() const { return !id.empty(); }
  friend bool operator==(const FontHandle&, const FontHandle&) = default;

  // The four handles the module uses. Latin text puts Noto Sans first so that digits and
  // punctuation inside Hindi names keep the Latin shapes; Hindi text puts Devanagari first so
  // that its danda, digits and spacing come from the Hindi design. Emoji fall back per run.
  static FontHandle LatinRegular() { return {"latin-regular", LATIN_FAMILIES, false}; }
  static FontHandle LatinBold() { return {"latin-bold", LATIN_FAMILIES, true}; }
  static FontHandle HindiRegular() { return {"hindi-regular", HINDI_FAMILIES, false}; }
  static FontHandle HindiBold() { return {"hindi-bold", HINDI_FAMILIES, true}; }

  static constexpr const char* LATIN_FAMILIES = "Noto Sans, Noto Sans Devanagari";
  static constexpr const char* HINDI_FAMILIES = "Noto Sans Devanagari, Noto Sans";
};

}  // namespace vg
