// Own-player, partner and bot intake; session flags, round counter, haptics, disconnect reset.
#include <nlohmann/json.hpp>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "net/api_calling.h"
#include "platform/device/app_lifecycle.h"
#include "platform/json/json.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "session/game_manager.h"

namespace vg {

// Fills the player records from socket payloads and keeps the session flags, the round counter and
// the haptic call. Awake publishes the records' addresses and OnEnable ties events to methods. The
// own and partner intakes are routines that write the text fields first and then wait for a
// picture, while the bot's is done in one step. A PictureDownload is shared by the download's
// callbacks, the waiting routine and the slot for its kind, with its done flag as the signal
// between them. A counter per kind tells a resumed routine whether its record has been refilled
// meanwhile.
struct GameManager::PictureDownload {
  // Set on success, failure and cancellation alike; whether a texture is present tells success
  // from the other two.
  bool done = false;
  TextureRef texture;
  // Kept so that a newer intake can stop this download while it is still running.
  RoutineId routine = 0;
};

void GameManager::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GameManager", what);
}

// The published addresses point at members, so they hold just as long as this component exists.
// Code that reads the records through StaticData needs this to have run.
void GameManager::Awake() {
  StaticData::userDataStaticObject = &playerDataObject;
  StaticData::matchedPartnerStaticObject = &matchingPartnerDataObject;
  StaticData::botPlayerStaticObject = &botPlayerDataObject;
  // Replaces any start value given to this field as a setting.
  totalCategoriesOfGamesIncludedInGameApp = Constants::TOTAL_CATEGORIES_OF_GAMES_IN_GAME_APP;
  if (initVibration) initVibration();
}

// Connects both event hubs: NetworkActionManager for what the server and the connection report,
// ActionManager for what the rest of the app asks. Handlers that return a value, such as
// GetTotalCategoriesOfGamesPlayed, answer questions; the void ones react to events.
void GameManager::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&GameManager::SetUserData>(n.UserConnectData);
  Subscribe<&GameManager::SetPartnerData>(n.MatchingPlayerFound);
  Subscribe<&GameManager::ManageSetBotOnNoPlayerFound>(n.OnMatchingPlayerNotFoundForGameplay);
  Subscribe<&GameManager::PlayerGameSelectionDone>(n.GameSelectionDoneAction);
  Subscribe<&GameManager::ManageMatchedPlayers>(n.PlayersPairDataAction);
  Subscribe<&GameManager::ManageStartingGamePlayRound>(n.OnGameRoundTimerOverAction);
  Subscribe<&GameManager::ManagePlayerExitGameplayRound>(n.OnPlayerExitFromGameRoundRoom);
  Subscribe<&GameManager::ManageMatchedPlayerDisconnected>(n.OnMatchedPlayerDisconnected);
  Subscribe<&GameManager::ManageGamOverResult>(n.OnGameOverResult);
  Subscribe<&GameManager::PlayAgainRequestReceivedHandler>(n.OnPlayAgainRequestReceived);
  Subscribe<&GameManager::PlayAgainRequestAcceptedHandler>(n.OnPlayAgainRequestAccepted);
  Subscribe<&GameManager::PlayAgainRequestDeclinedHandler>(n.OnPlayAgainRequestDeclined);
  Subscribe<&GameManager::ManageOnPlayAgainRequestPlayerLeft>(n.OnPlayAgainRequestPlayerLeft);
  Subscribe<&GameManager::ManageAssignSymbolsForPlayersTikora>(n.OnTikoraAssignGameplaySymbol);
  Subscribe<&GameManager::ResetGameDataDisconnectedSocket>(a.OnSocketDisconnectResetGameData);
  Subscribe<&GameManager::SetGameType>(a.SetGameType);
  Subscribe<&GameManager::ManageBoolIsNewGameplay>(a.OnSetBoolOfIsThisNewGameplay);
  Subscribe<&GameManager::ManageToCheckIfBeginingOfGameplay>(a.CheckIfStartingNewGameplay);
  Subscribe<&GameManager::ManageBoolIsPlayAgainTimerOver>(a.OnSetBoolOfIsPlayAgainTimerOver);
  Subscribe<&GameManager::ManageToCheckIsPlayAgainTimerOver>(a.CheckIfPlayAgainTimerIsOver);
  Subscribe<&GameManager::ManageBoolIsGameplayWithSameOpponentPlayer>(
      a.OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer);
  Subscribe<&GameManager::ManageToCheckIsGameplayWithSameopponentPlayer>(
      a.CheckIfGameplayToStartWithSameOpponentPlayer);
  // This class publishes the same event itself to reset the counter to 0 or 1, so without this
  // subscription those resets would not reach the field.
  Subscribe<&GameManager::SetValueOfTotalCategoriesOfGamesPlayed>(
      a.OnSetValueOfTotalCategoriesOfGamesPlayed);
  Subscribe<&GameManager::ManageTotalCategoriesOfGamesPlayed>(
      a.OnUpdateTotalCategoriesOfGameplayed);
  Subscribe<&GameManager::GetTotalCategoriesOfGamesPlayed>(a.GetTotalcategoriesOfGamesPlayed);
  Subscribe<&GameManager::GetTotalCategoriesOfGamesInGameApp>(a.GetTotalcategoriesOfGamesInGameApp);
  Subscribe<&GameManager::InitiateHapticFeedback>(a.OnInitiateHapticFeedback);
  Subscribe<&GameManager::InitiateFindingGameplayNewPartner>(a.OnCallFindNewPartnerForGameplay);
  Subscribe<&GameManager::EndBotSession>(n.OnFindingNewPartner);
  // Sets isServerConnected_, which ResetGameDataDisconnectedSocket clears again when the
  // connection is lost.
  Subscribe<&GameManager::ServerConnected>(n.OnSuccessfulConnectionToServer);
  Subscribe<&GameManager::ConfirmOwnExitWithoutServer>(n.OnExitFromGameRound);
  SubscribeLikesAndProfiles();
  // The lifecycle source is optional; without it the session works, but pause, focus and quit are
  // not delivered here.
  if (lifecycle) {
    Subscribe<&GameManager::OnApplicationPause>(lifecycle->pause);
    Subscribe<&GameManager::OnApplicationFocus>(lifecycle->focus);
    Subscribe<&GameManager::OnApplicationQuit>(lifecycle->quit);
  }
}

// Splits at the first blank, so "Anna Maria Lee" gives "Anna" and "Maria Lee". A leading blank
// gives an empty first name.
void GameManager::SplitName(const std::string& fullName, std::string& firstName,
                            std::string& lastName) {
  const auto blank = fullName.find(' ');
  if (blank == std::string::npos) {
    // The cut is not applied here: a long name without a blank stays whole in both fields.
    firstName = lastName = fullName;
    return;
  }
  lastName = fullName.substr(blank + 1);
  // Cut after at most LENGTH_OFPLAYER_FIRST_NAME UTF-16 code units, never inside a character.
  const std::string head = fullName.substr(0, blank);
  // Two measures run side by side: units counts UTF-16 code units against the limit, i counts
  // bytes of the UTF-8 text.
  std::size_t units = 0, i = 0;
  while (i < head.size()) {
    const auto lead = static_cast<unsigned char>(head[i]);
    // The lead byte tells how many bytes the character takes: 0xE0, which begins Devanagari
    // letters, shifted right by 4 is 0xE, hence 3. A byte that fits no pattern counts as 1, so the
    // loop always moves on.
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 1;
    // A four-byte character lies above U+FFFF and takes a surrogate pair in UTF-16; the shorter
    // ones take one unit.
    const std::size_t unitsOfChar = length == 4 ? 2 : 1;
    // With a limit of 10, "Bartholomew" stops before its eleventh letter and gives "Bartholome".
    // After nine letters an emoji no longer fits, since 9 + 2 exceeds 10, and is left out whole.
    if (units + unitsOfChar > static_cast<std::size_t>(Constants::LENGTH_OFPLAYER_FIRST_NAME))
      break;
    units += unitsOfChar;
    i += length;
  }
  // A text that breaks off inside its last character can carry i past the end, so it is brought
  // back to the size.
  firstName = head.substr(0, std::min(i, head.size()));
}

// The caller passes the slot for its kind, ownDownload_ or partnerDownload_, so a new partner's
// picture never cancels the own one.
std::shared_ptr<GameManager::PictureDownload> GameManager::StartPictureDownload(
    const std::string& url, std::shared_ptr<PictureDownload>& previous) {
  // The intake that waited for the previous picture has been overtaken: its download is
  // cancelled and its wait ends now, rather than at its time limit. A burst of intakes would
  // otherwise keep one download and two waiting routines for each, looked at every frame.
  if (previous && !previous->done) {
    // Stopping the routine means its callbacks will not report, so done is set by hand. The older
    // intake then wakes, finds its number out of date and leaves the record alone.
    StopRoutine(previous->routine);
    previous->done = true;
  }
  auto download = std::make_shared<PictureDownload>();
  previous = download;
  ImageFromURL images(WebRequests::Of(GetScene()).Client());
  // Both callbacks hold the shared pointer, so the object stays alive for a late answer. A picture
  // that comes after the time limit lands there and is not shown.
  download->routine = StartRoutine(images.GetTextureFromImageURL(
      url, [download](TextureRef t) { download->done = true, download->texture = std::move(t); },
      [download] { download->done = true; }));
  return download;
}

std::function<bool()> GameManager::PictureArrivedOrTimedOut(
    std::shared_ptr<PictureDownload> download) {
  // The limit is fixed when the wait is set up: at scene time 42 with a setting of 10 it ends at
  // 52, even if the setting changes meanwhile.
  const double deadline = GetScene().Time() + pictureTimeoutSeconds;
  return [this, download, deadline] { return download->done || GetScene().Time() >= deadline; };
}

// Serves the partner's intake, which has no picture to show before the wait ends. An empty texture
// comes back if nobody supplies a default.
TextureRef GameManager::PictureOrDefault(const PictureDownload& download, EnumGender gender) const {
  if (download.texture) return download.texture;
  Trace("picture missing; the default picture stands in");
  return ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(TextureRef{}, gender);
}

void GameManager::SetUserData(const SocketArgs& args) {
  StartRoutine(SetReceivedPlayerData(FirstArgText(args)));
}

// The payload is taken by value because a coroutine keeps such a parameter in its own frame, while
// a reference could dangle by the time it is used.
Routine GameManager::SetReceivedPlayerData(std::string payload) {
  const JsonNode user = JsonNode::Parse(payload)["user"][0];
  UserDataObject& p = playerDataObject;
  // Each intake remembers its own number. If a second one starts while the first waits, the
  // counter reads 2, and the first, holding 1, stops after its wait without touching the picture.
  const unsigned intake = ++ownIntakes_;
  // Must be read before Profile_Photo is overwritten below; the comparison decides whether the
  // picture already held may stay.
  const std::string previousPhoto = p.Profile_Photo;
  // The custom id comes from the app, not from the payload, and is empty if nobody supplies it.
  p.User_Custom_Id = ActionManager::Get().GetOwnPlayerCustomIDToSetStaticData.AskOr(std::string{});
  p.User_Id = user["user_id"].Text();
  p.Profile_Photo = NetworkConstants::PROFILE_PIC_BASE_URL + user["profile_photo"].Text();
  p.PlayerGender = ReadGenderFemaleOrMale(user["gender"].Text());
  p.Interest = ReadGenderFemaleOrMale(user["interest"].Text());
  p.User_Status = user["user_status"].Text();
  p.FullName_ENG = user["player_name_en"].Text();
  p.FullName_HINDI = user["player_name_hi"].Text();
  p.Age = user["age"].Int();
  p.CityName_ENG = user["city_name_en"].Text();
  p.CityName_HINDI = user["city_name_hi"].Text();
  p.selectedLanguage = ReadLanguage(user["language"].Text());
  p.TotalGamesPlayed = user["total_played_game"].Long();
  p.TotalGamesWon = user["total_win_game"].Long();
  SplitName(p.FullName_ENG, p.FirstName_ENG, p.LastName_ENG);
  SplitName(p.FullName_HINDI, p.FirstName_HINDI, p.LastName_HINDI);
  Trace("-> SetReceivedPlayerData " + p.User_Id);

  // The server starts searching as soon as the socket connects, so a partner, a bot offer or a
  // failed challenge can come while the picture loads; the pairing screen must already be there
  // to hear it. It opens with the picture we have (the default of the own gender unless this is
  // the picture of an earlier intake) and shows the real one when it arrives.
  if (!p.playerProfilePicTexture || p.Profile_Photo != previousPhoto)
    p.playerProfilePicTexture =
        ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(TextureRef{}, p.PlayerGender);
  // The record counts as set although its picture is still pending. This comes before the pairing
  // panel is published, so code run by that event can rely on it.
  p.IsUserDataSet = true;
  auto& a = ActionManager::Get();
  if (a.CheckIfUIPanelIsEnabled.AskOr(false, UIPanelEnum::ServerDisconnected))
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ServerDisconnected);
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);

  auto download = StartPictureDownload(p.Profile_Photo, ownDownload_);
  auto arrivedOrTimedOut = PictureArrivedOrTimedOut(download);
  co_await WaitUntil{arrivedOrTimedOut};
  if (intake != ownIntakes_) co_return;  // a later "userConnect" owns the record now
  if (download->texture)
    p.playerProfilePicTexture = download->texture;
  else
    Trace("own picture missing; the default picture stays");
}

void GameManager::SetPartnerData(const SocketArgs& args) {
  StartRoutine(SetMatchingPartnerData(FirstArgText(args)));
}

// The text fields are filled at once, but IsMatchedPartnerDataSet and the
// MatchedPartnerProfileSeter event wait for the picture or its time limit. Listeners to that event
// therefore find a complete record, with the default picture if need be.
Routine GameManager::SetMatchingPartnerData(std::string payload) {
  const JsonNode data = JsonNode::Parse(payload)["playerData"];
  PartnerDataObject& m = matchingPartnerDataObject;
  m.User_Id = data["playerId"].Text();
  m.PlayerName_ENG = data["playerName"].Text();
  m.PlayerName_HINDI = data["playerNameHindi"].Text();
  m.PlayerGender = ReadGenderFemaleOrMale(data["playerGender"].Text());
  m.PlayerOppositionGender = ReadGenderFemaleOrMale(data["playerOppositionGender"].Text());
  m.Profile_Photo = NetworkConstants::PROFILE_PIC_BASE_URL + data["profile_pic"].Text();
  m.Age = data["age"].Int();
  m.CityName_ENG = data["city_name"].Text();
  m.CityName_HINDI = data["city_name_hindi"].Text();
  m.SelectedLanguage = ReadLanguage(data["language"].Text());
  m.TotalGamesPlayed = data["total_played_game"].Long();
  m.TotalGamesWon = data["total_win_game"].Long();
  m.IsUserLiked = data["userLike"].Bool();
  m.IsExPartner = data["ex_partner"].Bool();
  SplitName(m.PlayerName_ENG, m.FirstName_ENG, m.LastName_ENG);
  SplitName(m.PlayerName_HINDI, m.FirstName_HINDI, m.LastName_HINDI);
  Trace("-> SetMatchingPartnerData " + m.User_Id);
  // The opponent is a person from this event on: the pair data may come before the picture, and
  // must not be read as the bot's because of a bot offered earlier.
  StaticData::isPlayingWithBot = false;
  const unsigned intake = ++partnerIntakes_;

  auto download = StartPictureDownload(m.Profile_Photo, partnerDownload_);
  // Taken before the wait, so the default picture fits this partner even if the record's field
  // changes meanwhile.
  const EnumGender gender = m.PlayerGender;
  auto arrivedOrTimedOut = PictureArrivedOrTimedOut(download);
  co_await WaitUntil{arrivedOrTimedOut};
  if (intake != partnerIntakes_) co_return;  // another partner was found meanwhile
  m.playerProfilePicTexture = PictureOrDefault(*download, gender);
  m.IsMatchedPartnerDataSet = true;

  // Repeated because a bot offer handled during the wait would have set the flag to true again.
  StaticData::isPlayingWithBot = false;
  ActionManager::Get().MatchedPartnerProfileSeter.Publish();
}

// A false status means the challenge found no partner and leaves the bot state as it was.
// Otherwise the flag and the bot's name and gender are set before the event, so its listeners can
// read them.
void GameManager::ManageSetBotOnNoPlayerFound(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) {
    ActionManager::Get().OnGameChallengePartnerNotFound.Publish();
    return;
  }
  StaticData::isPlayingWithBot = true;
  botPlayerDataObject.botName = data["BotPlayerName"].Text();
  botPlayerDataObject.botGender = ReadGenderMaleOrFemale(data["BotPlayerGender"].Text());
  ActionManager::Get().OnNoMatchingPartnerFound.Publish();
}

// Runs whenever a new partner is sought. Clearing the flag makes the game-over result use the
// partner's record again, and the reset removes the old bot's data.
void GameManager::EndBotSession() {
  StaticData::isPlayingWithBot = false;
  botPlayerDataObject.ResetBotPlayerDataRecordData();
}

// Ends the session when the socket is lost. The counter is reset through its event, so other
// listeners hear the 0 as well; the own and partner records and isThisBeginingOfGameplay are left
// as they are.
void GameManager::ResetGameDataDisconnectedSocket() {
  isServerConnected_ = false;
  StaticData::isInternetConnected = false;
  StaticData::isPlayingWithBot = false;
  ActionManager::Get().OnSetValueOfTotalCategoriesOfGamesPlayed.Publish(0);
  EndSessionFlags();
}

// The two values are not mirror images: true also clears the same-opponent and timer flags through
// MarkNewGameSession, while false lowers this one flag and leaves those two alone.
void GameManager::ManageBoolIsNewGameplay(bool value) {
  if (value)
    MarkNewGameSession();
  else
    isThisBeginingOfGameplay = false;
}

void GameManager::MarkNewGameSession() {
  isThisBeginingOfGameplay = true;
  EndSessionFlags();
}

void GameManager::EndSessionFlags() {
  isGameplayWithSameOpponent = false;
  isPlayAgainTimerOver = false;
}

void GameManager::SetGameType(EnumGameType type) {
  StaticData::gameType = type;
}

// Counts round the games in a circle. With a total of 3 the counter runs 1, 2, 3; the next step
// makes it 4, which is over the total, so 1 is published and comes back through
// SetValueOfTotalCategoriesOfGamesPlayed.
void GameManager::ManageTotalCategoriesOfGamesPlayed() {
  ++totalGameCategoriesPlayedTillNow;
  if (totalGameCategoriesPlayedTillNow > totalCategoriesOfGamesIncludedInGameApp)
    ActionManager::Get().OnSetValueOfTotalCategoriesOfGamesPlayed.Publish(1);
}

// The callback is optional, so a device without vibration makes this do nothing.
void GameManager::InitiateHapticFeedback() {
  if (vibrate) vibrate();
}

}  // namespace vg
