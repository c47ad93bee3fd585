/*
 * Answers who the players are from the records in StaticData, read afresh on each call. The
 * opponent functions branch on isPlayingWithBot; before the records are published the empty ones
 * give empty names.
 */
#include "core/players.h"

#include "core/action_manager.h"
#include "core/static_data.h"

namespace vg {

std::string OwnFirstName() {
  return StaticData::Own().FirstName(StaticData::Own().selectedLanguage);
}

std::string PartnerFirstName() {
  // The language is the own player's, not the partner's, because the name appears on the own
  // screen.
  return StaticData::Partner().FirstName(StaticData::Own().selectedLanguage);
}

std::string BotName() {
  return StaticData::Bot().botName;
}

std::string OpponentName() {
  return StaticData::isPlayingWithBot ? BotName() : PartnerFirstName();
}

EnumGender OpponentGender() {
  return StaticData::isPlayingWithBot ? StaticData::Bot().botGender
                                      : StaticData::Partner().PlayerGender;
}

TextureRef BotPicture() {
  // Own Male gives Female and any other value gives Male. An unpublished own record counts as
  // Male, so it gives Female.
  const EnumGender opposite =
      StaticData::Own().PlayerGender == EnumGender::Male ? EnumGender::Female : EnumGender::Male;
  return ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(TextureRef{}, opposite);
}

TextureRef OpponentPicture() {
  return StaticData::isPlayingWithBot ? BotPicture()
                                      : StaticData::Partner().playerProfilePicTexture;
}

}  // namespace vg
