/*
 * Puts the player records back to their start values, either whole or just for the current
 * session. The start values are the member initialisers in the header, read from a newly built
 * object, so they are written down once.
 */
#include "core/records.h"

namespace vg {

void UserDataObject::ResetUserDataRecordData() {
  *this = UserDataObject{};
}

void UserDataObject::ResetUserDataRecordGameplayData() {
  // Fields not listed below keep their values, so a new session field has to be added here by
  // hand.
  const UserDataObject fresh;
  TotalGameplayPoints = fresh.TotalGameplayPoints;
  YesOrNoGamePoints = fresh.YesOrNoGamePoints;
  EmojiGamePoints = fresh.EmojiGamePoints;
  TikoraGamePoints = fresh.TikoraGamePoints;
  GameSelectedOnPanel = fresh.GameSelectedOnPanel;
  LastPlayedGameplay = fresh.LastPlayedGameplay;
  Round1Game = fresh.Round1Game;
  Round2Game = fresh.Round2Game;
  Round3Game = fresh.Round3Game;
  CorrectAnswerCount = fresh.CorrectAnswerCount;
  tikoraSymbolAssigned = fresh.tikoraSymbolAssigned;
  currentGameBeingPlayed = fresh.currentGameBeingPlayed;
}

void PartnerDataObject::ResetPartnerDataRecordData() {
  *this = PartnerDataObject{};
}

// The partner record has no panel choice or round games, so this list is shorter than the own
// player's.
void PartnerDataObject::ResetPartnerDataRecordGameplayData() {
  const PartnerDataObject fresh;
  TotalGameplayPoints = fresh.TotalGameplayPoints;
  YesOrNoGamePoints = fresh.YesOrNoGamePoints;
  EmojiGamePoints = fresh.EmojiGamePoints;
  TikoraGamePoints = fresh.TikoraGamePoints;
  LastPlayedGameplay = fresh.LastPlayedGameplay;
  CorrectAnswerCount = fresh.CorrectAnswerCount;
  tikoraSymbolAssigned = fresh.tikoraSymbolAssigned;
  currentGameBeingPlayed = fresh.currentGameBeingPlayed;
}

void BotPlayerDataObject::ResetBotPlayerDataRecordData() {
  *this = BotPlayerDataObject{};
}

}  // namespace vg
