#pragma once
// GameManager: the session coordinator. It owns the three player records for the whole run and
// moves a session from pairing to play and back. One class, several files by duty:
//
// [SECTION] intake.cpp   own player, partner and bot from the server; flags, round counter, haptics
// [SECTION] flow.cpp     first game, pair data, first round, exits, new partner, app lifecycle
// [SECTION] game_over.cpp the final scores, the winner sentence and the pair's history
// [SECTION] play_again.cpp the play-again request, its answer and the partner leaving
// [SECTION] likes_profiles.cpp  the like request, the partner's profile, the own-profile request
// [SECTION] board_symbols.cpp  each board-game match: symbols, points, match number
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/records.h"
#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class AppLifecycle;

class GameManager : public Component {
 public:
  // Component settings.
  bool isLogsEnable = false;
  // A picture that fails or does not arrive within this time is replaced by the default picture
  // of that person's gender, and the intake completes.
  float pictureTimeoutSeconds = 10;
  std::function<void()> initVibration;  // the device's vibration facility
  std::function<void()> vibrate;
  AppLifecycle* lifecycle = nullptr;  // the platform's app-lifecycle notifications

  // The records, published in StaticData when the component starts.
  UserDataObject playerDataObject;
  PartnerDataObject matchingPartnerDataObject;
  BotPlayerDataObject botPlayerDataObject;

  // Session flags and the round counter; their start values are settings.
  bool isThisBeginingOfGameplay = false;
  bool isPlayAgainTimerOver = false;
  bool isGameplayWithSameOpponent = false;
  std::int32_t totalCategoriesOfGamesIncludedInGameApp = 0;
  std::int32_t totalGameCategoriesPlayedTillNow = 0;
  bool isAppInPauseState = false;

  // [SECTION] intake.cpp
  void SetUserData(const SocketArgs& args);
  void SetPartnerData(const SocketArgs& args);
  void ManageSetBotOnNoPlayerFound(const SocketArgs& args);
  void ResetGameDataDisconnectedSocket();
  void SetGameType(EnumGameType type);
  void ManageBoolIsNewGameplay(bool value);
  bool ManageToCheckIfBeginingOfGameplay() { return isThisBeginingOfGameplay; }
  void ManageBoolIsPlayAgainTimerOver(bool value) { isPlayAgainTimerOver = value; }
  bool ManageToCheckIsPlayAgainTimerOver() { return isPlayAgainTimerOver; }
  void ManageBoolIsGameplayWithSameOpponentPlayer(bool value) {
    isGameplayWithSameOpponent = value;
  }
  bool ManageToCheckIsGameplayWithSameopponentPlayer() { return isGameplayWithSameOpponent; }
  void SetValueOfTotalCategoriesOfGamesPlayed(std::int32_t value) {
    totalGameCategoriesPlayedTillNow = value;
  }
  void ManageTotalCategoriesOfGamesPlayed();
  std::int32_t GetTotalCategoriesOfGamesPlayed() { return totalGameCategoriesPlayedTillNow; }
  std::int32_t GetTotalCategoriesOfGamesInGameApp() {
    return totalCategoriesOfGamesIncludedInGameApp;
  }
  void InitiateHapticFeedback();
  // A search asked for (the bot declined, or a new session): the bot offered before is gone.
  void EndBotSession();

  // First name: the text before the first blank, cut to 10 UTF-16 code units; last name: what
  // follows the blank. A name without a blank is both.
  static void SplitName(const std::string& fullName, std::string& firstName, std::string& lastName);

  // [SECTION] flow.cpp
  void PlayerGameSelectionDone(const SocketArgs& args);
  void ManageMatchedPlayers(const SocketArgs& args);
  void ManageStartingGamePlayRound(const SocketArgs& args);
  void ManagePlayerExitGameplayRound(const SocketArgs& args);
  void ManageMatchedPlayerDisconnected(const SocketArgs& args);
  void ManageResetOfBothPlayerOpponenetGameplayData();
  void InitiateFindingGameplayNewPartner();
  // The own exit, as the server confirms it; also what an exit does when there is no server to
  // confirm it, so that leaving never depends on the connection.
  void ManageOwnExitFromGameplayRound();
  void ConfirmOwnExitWithoutServer();
  // App lifecycle, as the platform delivers it.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused) {}
  void OnApplicationQuit();

  // [SECTION] board_symbols.cpp
  void ManageAssignSymbolsForPlayersTikora(const SocketArgs& args);

  // [SECTION] game_over.cpp
  void ManageGamOverResult(const SocketArgs& args);

  // [SECTION] play_again.cpp
  void PlayAgainRequestReceivedHandler(const SocketArgs& args);
  void PlayAgainRequestAcceptedHandler(const SocketArgs& args);
  void PlayAgainRequestDeclinedHandler(const SocketArgs& args);
  void ManageOnPlayAgainRequestPlayerLeft(const SocketArgs& args);

  // [SECTION] likes_profiles.cpp
  // A like or profile request that has not answered within this time counts as failed; its late
  // answer is dropped.
  float apiRequestTimeoutSeconds = 10;
  void ManageMatchedPartnerLike(bool isLiked);
  void LikeAPIResponse(bool isAPICallSuccessful, const std::string& apiResponseData);
  void OnOwnPlayerProfileClickAction();
  void HandlePlayerProfileResponseData(bool isAPICallSuccessful,
                                       const std::string& apiResponseData);
  void HandleMatchedPlayerProfile();
  // Subscribes the handlers of this section; called from OnEnable.
  void SubscribeLikesAndProfiles();

 private:
  // Starts a POST of the JSON body on this component; completion runs once, with the answer or
  // with a failure at the time-out.
  void StartAPIRequest(std::string address, std::string body,
                       std::function<void(bool, const std::string&)> completion);
  Routine FailAtTimeOut(std::shared_ptr<bool> answered,
                        std::function<void(bool, const std::string&)> completion);
  std::uint64_t profileRequestNumber_ = 0;  // only the latest profile request's answer counts

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Routine SetReceivedPlayerData(std::string payload);
  Routine SetMatchingPartnerData(std::string payload);
  struct PictureDownload;
  // Starts downloading a profile picture in place of `previous`, the last one of its kind; the
  // download ends with a texture, a failure, or nothing at all, which the caller bounds with
  // pictureTimeoutSeconds.
  std::shared_ptr<PictureDownload> StartPictureDownload(const std::string& url,
                                                        std::shared_ptr<PictureDownload>& previous);

  std::function<bool()> PictureArrivedOrTimedOut(std::shared_ptr<PictureDownload> download);
  TextureRef PictureOrDefault(const PictureDownload& download, EnumGender gender) const;
  void Trace(const std::string& what) const;
  // A new game session begins with the next pairing; what belonged to the last one ends.
  void MarkNewGameSession();
  // The flags of a session and of the play-again handshake that closes it end with it: when a
  // new session is marked and when the connection that carried it is lost.
  void EndSessionFlags();
  void ServerConnected() { isServerConnected_ = true; }
  bool isServerConnected_ = false;
  // Counts the intakes begun, so that a routine still waiting for its picture when a newer event
  // of its kind has refilled the record leaves that record alone.
  unsigned ownIntakes_ = 0;
  unsigned partnerIntakes_ = 0;
  std::shared_ptr<PictureDownload> ownDownload_, partnerDownload_;
};

}  // namespace vg
