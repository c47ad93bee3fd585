#pragma once
// What both game-over panels do with their widgets alike: read and set a text or a picture of a
// widget the layout may leave out, and give a score column the Hindi font and titles.
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/game_over_result_panel_handler.h"
#include "screens/localized.h"

namespace vg::game_over {

inline const LocalizedText ROUND_PREFIX{"Round ", "राउंड "};
inline const LocalizedText TOTAL_TITLE{"Total", "कुल"};

inline std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string{};
}
// A text property of the panels: in Hindi the label first gets the Hindi font.
template <class ScreenText>
inline void SetProperty(Label* label, const ScreenText& value) {
  SetScreenText(label, value, OwnLanguage());
}
inline void SetPlain(Label* label, const std::string& value) {
  if (label) label->SetText(value);
}
inline TextureRef TextureOf(const RawImage* image) {
  return image ? image->GetTexture() : TextureRef{};
}
inline void SetTexture(RawImage* image, TextureRef texture) {
  if (image) image->SetTexture(std::move(texture));
}

inline bool Hindi() {
  return OwnLanguageIsHindi();
}

// The Hindi font on a column's name, titles and scores (a score in another font would not stand
// level with its Hindi title), then its Hindi titles: one prefix and the round's number.
inline void UseHindiOnColumn(const GameOverScoreColumn& column) {
  UseHindiFont({column.firstname, column.roundTitles[0], column.roundTitles[1],
                column.roundTitles[2], column.totalTitle, column.roundScores[0],
                column.roundScores[1], column.roundScores[2], column.totalScore});
  const std::string prefix = ROUND_PREFIX.hindi;
  for (std::size_t i = 0; i < column.roundTitles.size(); ++i)
    SetPlain(column.roundTitles[i], prefix + std::to_string(i + 1));
  SetPlain(column.totalTitle, TOTAL_TITLE.hindi);
}

}  // namespace vg::game_over
