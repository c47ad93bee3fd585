#pragma once
// Screen texts in the own language.
//
// Every screen text exists in English and Hindi; the own record's selectedLanguage picks one.
// Hindi needs no shaping pass of its own: Pango shapes each run with HarfBuzz when a label lays
// its text out, so a Hindi text is assembled and shown like any other.
#include <initializer_list>
#include <string>

#include "core/action_manager.h"
#include "core/static_data.h"
#include "platform/ui/label.h"

namespace vg {

struct LocalizedText {
  const char* english;
  const char* hindi;
};

// A screen text with rich-text tags of the program's own, in both languages.
struct LocalizedMarkup {
  ProgramText english;
  ProgramText hindi;
};

inline EnumSelectedLanguage OwnLanguage() {
  return StaticData::userDataStaticObject ? StaticData::userDataStaticObject->selectedLanguage
                                          : EnumSelectedLanguage::English;
}
inline bool OwnLanguageIsHindi() {
  return OwnLanguage() == EnumSelectedLanguage::Hindi;
}

inline std::string Pick(const LocalizedText& text, EnumSelectedLanguage language) {
  return language == EnumSelectedLanguage::Hindi ? text.hindi : text.english;
}
inline std::string Pick(const LocalizedText& text) {
  return Pick(text, OwnLanguage());
}
inline Markup Pick(const LocalizedMarkup& text, EnumSelectedLanguage language) {
  return Markup(language == EnumSelectedLanguage::Hindi ? text.hindi : text.english);
}
inline Markup Pick(const LocalizedMarkup& text) {
  return Pick(text, OwnLanguage());
}

// The panel manager's Hindi font in the label's weight: a bold caption stays bold.
inline FontHandle HindiFontFor(const Label& label) {
  const FontHandle font = ActionManager::Get().GetHindiFont.AskOr(FontHandle{});
  if (font == FontHandle::HindiRegular() && label.Font().bold) return FontHandle::HindiBold();
  return font;
}

// Gives the labels the Hindi font (when the panel manager has one).
inline void UseHindiFont(std::initializer_list<Label*> labels) {
  for (Label* label : labels)
    if (label) label->SetFont(HindiFontFor(*label));
}

// Fixed texts in the own language as it is now, with its font in each label's weight: for a panel
// that may open before the server has said which language the player uses, called at every
// opening.
void ShowInOwnLanguage(std::initializer_list<std::pair<Label*, const LocalizedText*>> labels);

// The language's font in the label's weight, when the label has the other language's: a label
// keeps a font of its own (an emoji's, say) otherwise.
inline void UseLanguageFont(Label& label, EnumSelectedLanguage language) {
  const bool hindi = language == EnumSelectedLanguage::Hindi;
  const FontHandle font = hindi ? HindiFontFor(label)
                          : label.Font().bold ? FontHandle::LatinBold()
                                              : FontHandle::LatinRegular();
  const char* other = hindi ? FontHandle::LATIN_FAMILIES : FontHandle::HINDI_FAMILIES;
  if (font && label.Font().families == other) label.SetFont(font);
}

// Sets a label's text (a std::string shown as typed, or a Markup) with the language's font.
template <class ScreenText>
void SetScreenText(Label* label, const ScreenText& text, EnumSelectedLanguage language) {
  if (!label) return;
  UseLanguageFont(*label, language);
  label->SetText(text);
}

// Texts several screens show in the same words.
inline const LocalizedText EXIT{"Exit", "बाहर निकलें"};
inline const LocalizedText EXIT_GAME{"Exit Game", "गेम से बाहर निकलें"};
// The line under the Exit Game link, as long as the caption in either language.
inline const LocalizedText EXIT_UNDERLINE{"________", "______________"};
// "Points: 40": the own language's prefix, then the value.
inline std::string PointsText(const std::string& value) {
  return Pick(LocalizedText{"Points: ", "अंक: "}) + value;
}

// The countdown format "{0:0}:{1:00}": 75 seconds show 1:15, 9 show 0:09.
std::string FormatCountdown(double seconds);

}  // namespace vg
