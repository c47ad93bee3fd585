/*
 * Passes the partner's profile values to the labels and the picture of one panel. Awake sets the
 * Hindi font and title; the setters then write each value in the language that holds at that
 * moment, and the getters read back from the widgets, so the panel keeps no copy of its own. A
 * missing widget makes its setter do nothing and its getter return an empty result.
 */
#include "screens/matched_players_profile_panel_handler.h"

#include "core/action_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"
#include "screens/profile_texts.h"

namespace vg {
namespace {
const LocalizedText PROFILE_TITLE{"Profile", "प्रोफ़ाइल"};

std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string{};
}
}  // namespace

void MatchedPlayersProfilePanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  // The three value labels get only the font here, since their texts arrive through the setters.
  UseHindiFont({profileTitleTxt, matchedPlayerNameAgeCityTxt, matchedPlayerTotalGamesNoTxt,
                matchedPlayerTotalWonTxt});
  if (profileTitleTxt) profileTitleTxt->SetText(Pick(PROFILE_TITLE));
}

std::string MatchedPlayersProfilePanelHandler::MatchedPlayerNameAgeCity() const {
  return TextOf(matchedPlayerNameAgeCityTxt);
}
void MatchedPlayersProfilePanelHandler::SetMatchedPlayerNameAgeCity(const Markup& value) {
  SetScreenText(matchedPlayerNameAgeCityTxt, value, OwnLanguage());
}

std::string MatchedPlayersProfilePanelHandler::MatchedPlayerTotalGamesNo() const {
  return TextOf(matchedPlayerTotalGamesNoTxt);
}
void MatchedPlayersProfilePanelHandler::SetMatchedPlayerTotalGamesNo(const std::string& value) {
  // The label holds the text built around the value, so MatchedPlayerTotalGamesNo need not return
  // the string passed in here. The total of wins works the same way.
  SetScreenText(matchedPlayerTotalGamesNoTxt, TotalGamesPlayedText(value, OwnLanguage()),
                OwnLanguage());
}

std::string MatchedPlayersProfilePanelHandler::MatchedPlayerTotalWonNo() const {
  return TextOf(matchedPlayerTotalWonTxt);
}
void MatchedPlayersProfilePanelHandler::SetMatchedPlayerTotalWonNo(const std::string& value) {
  SetScreenText(matchedPlayerTotalWonTxt, TotalWonText(value, OwnLanguage()), OwnLanguage());
}

TextureRef MatchedPlayersProfilePanelHandler::MatchedPlayerProfilePicTexture() const {
  return matchedPlayerProfilePicRawImage ? matchedPlayerProfilePicRawImage->GetTexture() : nullptr;
}
void MatchedPlayersProfilePanelHandler::SetMatchedPlayerProfilePicTexture(TextureRef texture) {
  if (matchedPlayerProfilePicRawImage)
    matchedPlayerProfilePicRawImage->SetTexture(std::move(texture));
}

// The panel does not hide itself but publishes the request under its own UIPanelEnum value.
void MatchedPlayersProfilePanelHandler::OnCloseBtnClick() {
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::MatchedPartnerProfilePanel);
}

}  // namespace vg
