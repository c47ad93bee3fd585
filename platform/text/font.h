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
};

}  // namespace vg
