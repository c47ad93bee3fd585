// The match and round flow: first game, pair data, first round, exits, new partner, app lifecycle.
#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "platform/json/json.h"
#include "session/game_manager.h"

namespace vg {

using E = RegisterEventsConstants;

void GameManager::PlayerGameSelectionDone(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // A selection reported for another player changes nothing here, not even the panel.
  if (data["playerId"].Text() != playerDataObject.User_Id) return;
  // The strict reader gives nothing for a name it does not know. The earlier selection then stays,
  // and the pairing panel opens all the same.
  if (auto game = ReadGameNameStrict(data["selectedGameName"].Text()))
    playerDataObject.GameSelectedOnPanel = *game;
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
}

void GameManager::ManageMatchedPlayers(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Without a true status the records keep their points, but the start timer action below is still
  // published.
  if (data["status"].Bool()) {
    const JsonNode players = data["playerData"];
    for (std::size_t i = 0; i < players.Count(); ++i) {
      const JsonNode entry = players[i];
      const std::string id = entry["playerId"].Text();
      // The own id has to be tested first: in a bot game the next branch takes every entry that
      // reaches it, and would write the player's own points into the bot's record.
      if (id == playerDataObject.User_Id) {
        playerDataObject.TotalGameplayPoints = entry["gamePoints"].Long();
      } else if (StaticData::isPlayingWithBot) {
        // In a bot game every other entry is the bot, whatever its id.
        BotPlayerDataObject& b = botPlayerDataObject;
        // The bot's id is learnt from this entry. A human partner's id must already be stored,
        // because the branch below only compares with it and skips an entry with any other id.
        b.botUser_Id = id;
        b.playerIsBot = entry["playerIsBot"].Bool();
        b.botGender = ReadGenderMaleOrFemale(entry["BotPlayerGender"].Text());
        b.botGamePoints = entry["gamePoints"].Long();
        b.botCorrectAnswerCount = entry["correctAnswerCount"].Long();
        b.botYesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
        b.botEmojiGamePoints = entry["emojiGamePoints"].Long();
        b.botTikoraGamePoints = entry["tikoraGamePoints"].Long();
        b.botLastPlayedGameplay = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
      } else if (id == matchingPartnerDataObject.User_Id) {
        matchingPartnerDataObject.TotalGameplayPoints = entry["gamePoints"].Long();
      }
    }
  }
  ActionManager::Get().OnGameStartTimerPlayerDataAction.Publish();
}

void GameManager::ManageStartingGamePlayRound(const SocketArgs& args) {
  if (!JsonNode::Parse(FirstArgText(args))["status"].Bool()) return;
  auto& a = ActionManager::Get();
  MarkNewGameSession();
  a.OnUpdateTotalCategoriesOfGameplayed.Publish();
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
  // Read back only after the update and the opening of the gameplay panel, so that the count ends
  // at 1 whatever those two did to it: a count of 3 is set back to 1, and a count of 1 is left
  // alone.
  if (a.GetTotalcategoriesOfGamesPlayed.Ask() != 1)
    a.OnSetValueOfTotalCategoriesOfGamesPlayed.Publish(1);
}

// The player's own exit resets the session and returns to pairing, while the partner's only opens
// a notice over the current screen. Any other id is ignored.
void GameManager::ManagePlayerExitGameplayRound(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  const std::string id = data["playerId"].Text();
  if (id == playerDataObject.User_Id)
    ManageOwnExitFromGameplayRound();
  else if (id == matchingPartnerDataObject.User_Id)
    ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::PartnerLeftGameplayRoundPanel);
}

// Both ways of leaving end here: the server's confirmation, and ConfirmOwnExitWithoutServer when
// there is no connection.
void GameManager::ManageOwnExitFromGameplayRound() {
  auto& a = ActionManager::Get();
  MarkNewGameSession();
  // Leaving ends a challenge, so the game type falls back to matchfinding; other types stay as
  // they are.
  if (StaticData::gameType == EnumGameType::gamechallenge)
    StaticData::gameType = EnumGameType::matchfinding;
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  ManageResetOfBothPlayerOpponenetGameplayData();
  if (a.CheckIfUIPanelIsEnabled.AskOr(false, UIPanelEnum::ChatPauseResumeIndicator))
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ChatPauseResumeIndicator);
}

void GameManager::ConfirmOwnExitWithoutServer() {
  // While connected, the answer arrives in ManagePlayerExitGameplayRound, which runs the same
  // exit. Without this return the exit would be carried out twice.
  if (isServerConnected_) return;  // the server's confirmation moves the session on
  Trace("no server to confirm the exit: leaving here");
  ManageOwnExitFromGameplayRound();
}

// Only the record of the current opponent is reset, bot or human, so isPlayingWithBot must still
// describe the game being left when this runs.
void GameManager::ManageResetOfBothPlayerOpponenetGameplayData() {
  playerDataObject.ResetUserDataRecordGameplayData();
  if (StaticData::isPlayingWithBot)
    botPlayerDataObject.ResetBotPlayerDataRecordData();
  else
    matchingPartnerDataObject.ResetPartnerDataRecordData();
}

void GameManager::ManageMatchedPlayerDisconnected(const SocketArgs&) {
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::PartnerLeftGameplayRoundPanel);
}

// Clears the opponent's record only. The player's own gameplay data is reset in
// ManageOwnExitFromGameplayRound, once the exit published here is confirmed.
void GameManager::InitiateFindingGameplayNewPartner() {
  ActionManager::Get().OnSetBoolOfIsThisNewGameplay.Publish(true);
  if (StaticData::isPlayingWithBot)
    botPlayerDataObject.ResetBotPlayerDataRecordData();
  else
    matchingPartnerDataObject.ResetPartnerDataRecordData();
  NetworkActionManager::Get().OnExitFromGameRound.Publish();
}

void GameManager::OnApplicationPause(bool paused) {
  auto& n = NetworkActionManager::Get();
  if (paused) {
    // Remembered so that the next resume knows there is a connection to restore.
    isAppInPauseState = true;
    ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
    n.OnExitFromGameRound.Publish();  // sent while the socket is still open
    n.DisconnectSocketManually.Publish();
    return;
  }
  // A resume with no pause before it must not ask for a reconnection, as this side has not closed
  // the socket.
  if (!isAppInPauseState) return;
  isAppInPauseState = false;
  // The pause has already left the round, so a challenge does not continue. The type changes
  // before the reconnection is requested, so that the request goes out with matchfinding already
  // set.
  if (StaticData::gameType == EnumGameType::gamechallenge)
    ActionManager::Get().SetGameType.Publish(EnumGameType::matchfinding);
  n.ReconnectSocketManually.Publish();
}

void GameManager::OnApplicationQuit() {
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
}

}  // namespace vg
