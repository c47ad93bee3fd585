/*
 * Drives the panel around a running round through the two action hubs. OnEnable subscribes the
 * handlers, then SetUpPlayers fills the player cards and publishes the starting points, which
 * reach the labels through those same handlers, so the subscriptions must come first.
 * StaticData::nextGameToBePlayed picks the section and the score or symbol widgets to show, and
 * later the payload key of the timer. A progress value from the hub only sets a target that Update
 * approaches over the next frames. OnDisable hides what a round switched on, because setting up a
 * round shows its own widgets without hiding those of another game.
 */
#include "gameplay/game_play_panel_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "gameplay/chat_manager.h"
#include "games/board/tikora_gameplay_section_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "games/yes_or_no/yes_or_no_gameplay_section_handler.h"
#include "net/api_calling.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "screens/localized.h"

namespace vg {
namespace {

// Each pair holds the English text, then the Hindi one; Pick returns the one for the own player's
// language.
const LocalizedText ME{"Me", "मैं"};
const LocalizedText TITLE_TIKORA{"Tikora", "टिकोरा"};
const LocalizedText TITLE_EMOJI{"Glyphara", "ग्लिफारा"};
const LocalizedText TITLE_YES_OR_NO{"Yes Or No Game", "हाँ या नहीं खेल"};
const LocalizedText CHAT_PAUSE{"The game is on hold!\nAccessing the chat room.",
                               "खेल ठहराया गया है!\nचैट का उपयोग किया जा रहा है"};

// Added once per frame, not per second, so the approach speed follows the frame rate.
// SetGameProgressSliderValue starts one unit below the target, which makes an approach about ten
// frames long.
constexpr float SLIDER_STEP_PER_FRAME = 0.1f;
// Takes the base class so that the three section handlers, which are different types, can share
// it. A section the layout did not assign is skipped.
void SetActiveComponent(Component* section, bool on) {
  if (section) section->Object().SetActive(on);
}

bool IsHindi() {
  return OwnLanguageIsHindi();
}

}  // namespace

void GamePlayPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GamePlayPanelHandler", what);
}

// [SECTION] Points

void GamePlayPanelHandler::SetTotalPointsLabel(Label* label, const std::string& value) {
  // Totals go through PointsText, while the round points further down are plain digits; the round
  // result reads its own round labels back as numbers, so that difference matters when changing
  // either format.
  SetScreenText(label, PointsText(value), OwnLanguage());
}

// Returns what the label shows, that is the text PointsText made, which need not equal the string
// given to the setter. Without a label the result is empty.
std::string GamePlayPanelHandler::PlayerTotalGamePoints() const {
  return playerPoints ? playerPoints->Text() : "";
}
void GamePlayPanelHandler::SetPlayerTotalGamePoints(const std::string& value) {
  SetTotalPointsLabel(playerPoints, value);
}
std::string GamePlayPanelHandler::MatchedPlayerTotalGamePoints() const {
  return matchedPlayerPoints ? matchedPlayerPoints->Text() : "";
}
void GamePlayPanelHandler::SetMatchedPlayerTotalGamePoints(const std::string& value) {
  SetTotalPointsLabel(matchedPlayerPoints, value);
}

// The hub delivers numbers and the label setters take text; these two adapters join them, so a
// published total and a directly set one end in the same formatting.
void GamePlayPanelHandler::SetOwnPlayerTotalGamePoints(std::int64_t value) {
  SetPlayerTotalGamePoints(std::to_string(value));
}
void GamePlayPanelHandler::SetMatchedPartnerTotalGamePoints(std::int64_t value) {
  SetMatchedPlayerTotalGamePoints(std::to_string(value));
}
void GamePlayPanelHandler::SetOwnPlayerCurrentGamePoints(std::int64_t value) {
  if (playerCurrentGameRoundPoints) playerCurrentGameRoundPoints->SetText(std::to_string(value));
}
void GamePlayPanelHandler::SetMatchedPartnerCurrentGamePoints(std::int64_t value) {
  if (matchedPlayerCurrentGameRoundPoints)
    matchedPlayerCurrentGameRoundPoints->SetText(std::to_string(value));
}

// [SECTION] Activation and reset

void GamePlayPanelHandler::Awake() {
  SetHindiFontOnTextComponent();
}

// For a player who does not use Hindi this returns at once and the labels keep the font and the
// on-hold text from the layout. Only the on-hold text is set here because it stays the same for
// every round; names, points and the title are written when the panel is enabled.
void GamePlayPanelHandler::SetHindiFontOnTextComponent() {
  if (!IsHindi()) return;
  UseHindiFont({chatPauseIndicatorTxt, matchedPlayerPoints, playerPoints,
                matchedPartnerNameGamePanelTxt, playerNameGamePanelTxt,
                currentGameToBePlayedTitleText});
  if (chatPauseIndicatorTxt) chatPauseIndicatorTxt->SetText(Pick(CHAT_PAUSE));
}

void GamePlayPanelHandler::OnEnable() {
  Trace("-> OnEnable");
  // ActionManager carries the client's own events, NetworkActionManager those with a server
  // payload in SocketArgs. Two timer events share one handler and three round-over events share
  // another, so those handlers look at the current game instead of the event that called them.
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&GamePlayPanelHandler::SetGameProgressSliderValue>(a.OnSetGameRoundProgressSliderValue);
  Subscribe<&GamePlayPanelHandler::SetGameProgressSliderMaxValue>(
      a.OnSetGameRoundProgressSliderMaxvalue);
  Subscribe<&GamePlayPanelHandler::SetOwnPlayerCurrentGamePoints>(
      a.OnSetPlayerCurrentGameRoundPointsValue);
  Subscribe<&GamePlayPanelHandler::SetMatchedPartnerCurrentGamePoints>(
      a.OnSetMatchedPartnerCurrentGameRoundPointsValue);
  Subscribe<&GamePlayPanelHandler::SetOwnPlayerTotalGamePoints>(
      a.OnSetPlayerTotalGameplayPointsValue);
  Subscribe<&GamePlayPanelHandler::SetMatchedPartnerTotalGamePoints>(
      a.OnSetMatchedPartnerTotalGameplayPointsValue);
  Subscribe<&GamePlayPanelHandler::SetCurrentQuestionTurnTimerInUI>(
      n.OnSetCurrentQuestionOrTurnTimerAction);
  Subscribe<&GamePlayPanelHandler::SetCurrentQuestionTurnTimerInUI>(n.OnTikoraTimerTurnAction);
  Subscribe<&GamePlayPanelHandler::ManageEachGameplayRoundOverAction>(n.OnYesNoGameplayRoundOver);
  Subscribe<&GamePlayPanelHandler::ManageEachGameplayRoundOverAction>(
      n.OnTikoraGameplayBothRoundOverAction);
  Subscribe<&GamePlayPanelHandler::ManageEachGameplayRoundOverAction>(
      n.OnEmojiGameplayRoundOverAction);
  Subscribe<&GamePlayPanelHandler::ManageGameplayPauseOnChatStart>(n.OnGamePauseOnChat);
  Subscribe<&GamePlayPanelHandler::ManageGameplayResumeOnChatEnd>(n.OnGameResumeAfterChat);
  // Has to stay last: it publishes the starting totals, and the handlers subscribed above are what
  // write them to the labels.
  SetUpPlayers();
}

// Runs at every activation, so each branch sets both sides of every choice it makes; the panel may
// have last been used against the other kind of opponent.
void GamePlayPanelHandler::SetUpPlayers() {
  auto& a = ActionManager::Get();
  const UserDataObject& own = StaticData::Own();
  SetScreenText(playerNameGamePanelTxt, Pick(ME), OwnLanguage());
  if (playerProfilePicImage)
    playerProfilePicImage->SetTexture(
        ImageFromURL::GetSpriteFromTexture(own.playerProfilePicTexture).texture);
  a.OnSetPlayerTotalGameplayPointsValue.Publish(own.TotalGameplayPoints);

  // Empties the bar until the server's maximum for the new round arrives.
  if (gameRoundProgressSlider) {
    gameRoundProgressSlider->SetMaxValue(0);
    gameRoundProgressSlider->SetValue(0);
  }
  // Drops an approach the previous round left unfinished, so that Update does not go on toward an
  // old target.
  targetValueToSetOnSlider = 0;
  isSliderValueUpdated = false;

  if (StaticData::isPlayingWithBot) {
    // An empty record used when no bot record exists, so the reads below need no null checks. It
    // is declared before the reference because the reference may bind to it and must not outlive
    // it; the partner branch does the same.
    const BotPlayerDataObject none;
    const BotPlayerDataObject& bot =
        StaticData::botPlayerStaticObject ? *StaticData::botPlayerStaticObject : none;
    // The bot's name is shown as the server gave it, in either language.
    SetScreenText(matchedPartnerNameGamePanelTxt, bot.botName, OwnLanguage());
    if (matchedPlayerProfilePicImage) matchedPlayerProfilePicImage->SetTexture(BotPicture());
    a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(bot.botGamePoints);
    // Exactly one of the two is shown: the title against a bot, the chat strip against a human
    // partner.
    Show(bottomChatSectionObject, false);
    Show(velloraTitleObject, true);
  } else {
    const PartnerDataObject none;
    const PartnerDataObject& partner =
        StaticData::matchedPartnerStaticObject ? *StaticData::matchedPartnerStaticObject : none;
    if (matchedPlayerProfilePicImage)
      matchedPlayerProfilePicImage->SetTexture(partner.playerProfilePicTexture);
    SetScreenText(matchedPartnerNameGamePanelTxt, PartnerFirstName(), OwnLanguage());
    a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(partner.TotalGameplayPoints);
    Show(velloraTitleObject, false);
    Show(bottomChatSectionObject, true);
  }

  // Both questions must be answered for a new session: if nobody answers, the defaults false and 0
  // fail the test and the chat list is kept. With a new gameplay and a count of 1 the old messages
  // go; with a count of 2 the session is already running and they stay.
  if (a.CheckIfStartingNewGameplay.AskOr(false) &&
      a.GetTotalcategoriesOfGamesPlayed.AskOr(0) == 1) {
    if (chatManager) chatManager->ManageToClearAllTheChatData();
    a.OnSetBoolOfIsThisNewGameplay.Publish(false);
    a.OnSetBoolOfIsPlayAgainTimerOver.Publish(false);
    a.OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer.Publish(false);
  }

  // With no game chosen, no section, title or score widget is switched on and the panel shows only
  // the cards.
  if (StaticData::nextGameToBePlayed != EnumGameplay::DefaultNone)
    SetCurrentGameRoundCurrentScoreOrSymbol(StaticData::nextGameToBePlayed);
}

// Shows the widgets of one game and hides nothing, so it counts on OnDisable having cleared the
// previous game's. Calling it twice for different games without that would leave two sections
// active.
void GamePlayPanelHandler::SetCurrentGameRoundCurrentScoreOrSymbol(EnumGameplay game) {
  Trace("-> SetCurrentGameRoundCurrentScoreOrSymbol " + std::to_string(int(game)));
  auto& a = ActionManager::Get();
  switch (game) {
    case EnumGameplay::Tikora: {
      SetScreenText(currentGameToBePlayedTitleText, Pick(TITLE_TIKORA), OwnLanguage());
      // The opponent's symbol comes from the bot's or the partner's record, depending on the kind
      // of opponent. If that record does not exist, O is taken, which shows the smiley.
      const EnumTikoraSymbol opponent =
          StaticData::isPlayingWithBot
              ? (StaticData::botPlayerStaticObject
                     ? StaticData::botPlayerStaticObject->botTikoraSymbolAssigned
                     : EnumTikoraSymbol::O)
              : (StaticData::matchedPartnerStaticObject
                     ? StaticData::matchedPartnerStaticObject->tikoraSymbolAssigned
                     : EnumTikoraSymbol::O);
      // Only X gives the heart; any other value gives the smiley.
      auto symbol = [this](EnumTikoraSymbol s) {
        return s == EnumTikoraSymbol::X ? heartSymbolSprite : smileySymbolSprite;
      };
      if (playerTikoraSymbolImage)
        playerTikoraSymbolImage->SetSprite(symbol(StaticData::Own().tikoraSymbolAssigned));
      if (matchedPlayerTikoraSymbolImage)
        matchedPlayerTikoraSymbolImage->SetSprite(symbol(opponent));
      Show(playerTikoraSymbolObject, true);
      Show(matchedPlayerTikoraSymbolObject, true);
      SetActiveComponent(tikoraGameplaySectionHandler, true);
      break;
    }
    case EnumGameplay::Emoji:
    case EnumGameplay::YesOrNo:
      SetScreenText(currentGameToBePlayedTitleText,
                    Pick(game == EnumGameplay::Emoji ? TITLE_EMOJI : TITLE_YES_OR_NO),
                    OwnLanguage());
      // The zeros go out through the hub, so this panel's own handlers write them. Without them
      // the score labels would show the previous round's points until the first new score.
      a.OnSetPlayerCurrentGameRoundPointsValue.Publish(0);
      a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(0);
      Show(playerGameRoundCurrentScoreObject, true);
      Show(matchedPlayerGameRoundCurrentScoreObject, true);
      if (game == EnumGameplay::Emoji)
        SetActiveComponent(emojiGameplaySectionHandler, true);
      else
        SetActiveComponent(yesOrNoGameplaySectionHandler, true);
      break;
    case EnumGameplay::DefaultNone:
      break;
  }
}

void GamePlayPanelHandler::OnDisable() {
  // The list names Component* explicitly because the three pointers have different types;
  // converting them needs the full class definitions, hence the section headers included above.
  for (Component* section :
       std::initializer_list<Component*>{tikoraGameplaySectionHandler, emojiGameplaySectionHandler,
                                         yesOrNoGameplaySectionHandler})
    if (section && section->Object().ActiveSelf()) section->Object().SetActive(false);
  if (currentGameToBePlayedTitleText) currentGameToBePlayedTitleText->SetText("");
  Show(playerGameRoundCurrentScoreObject, false);
  Show(matchedPlayerGameRoundCurrentScoreObject, false);
  Show(playerTikoraSymbolObject, false);
  Show(matchedPlayerTikoraSymbolObject, false);
  // A pause shown when the panel closed would greet the next round.
  ShowChatPause(false);
}

// [SECTION] Slider and countdown

void GamePlayPanelHandler::SetGameProgressSliderMaxValue(std::int32_t value) {
  if (gameRoundProgressSlider) gameRoundProgressSlider->SetMaxValue(float(value));
}

// Jumps to one below the new value and leaves the last unit to Update. Going from 5 to 8, the
// slider is put at 7 at once and then glides to 8, so a skipped value does not lengthen the
// animation.
void GamePlayPanelHandler::SetGameProgressSliderValue(std::int32_t value) {
  // The value is the server's; one below the least int must not overflow.
  const float previous = float(std::int64_t{value} - 1);
  if (gameRoundProgressSlider && gameRoundProgressSlider->Value() != previous)
    gameRoundProgressSlider->SetValue(previous);
  targetValueToSetOnSlider = value;
  isSliderValueUpdated = true;
}

// Steps toward the target while the flag is set. For a target of 3 the slider goes 2, 2.1, 2.2 and
// so on; since floats add up inexactly, the end is tested with >= and not with equality.
void GamePlayPanelHandler::Update() {
  if (!gameRoundProgressSlider) return;
  Slider& slider = *gameRoundProgressSlider;
  if (isSliderValueUpdated && targetValueToSetOnSlider != 0 &&
      slider.Value() <= float(targetValueToSetOnSlider))
    slider.SetValue(slider.Value() + SLIDER_STEP_PER_FRAME);
  // The slider clamps to its maximum: a target above it ends the approach there, not never.
  const float reachable = std::min(float(targetValueToSetOnSlider), slider.MaxValue());
  // With a target of 3 and a maximum of 2 the reachable value is 2, so the approach ends there.
  // Clearing both fields leaves Update idle until the next progress value.
  if (isSliderValueUpdated && slider.Value() >= reachable) {
    isSliderValueUpdated = false;
    targetValueToSetOnSlider = 0;
  }
}

void GamePlayPanelHandler::SetCurrentQuestionTurnTimerInUI(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  float seconds = 0;
  // The current game decides which key holds the seconds, so this works for either of the
  // subscribed timer events.
  switch (StaticData::nextGameToBePlayed) {
    case EnumGameplay::YesOrNo:
    case EnumGameplay::Emoji:
      seconds = data["questionTimer"].Float();
      break;
    case EnumGameplay::Tikora:
      seconds = data["tikoraTimer"].Float();
      break;
    case EnumGameplay::DefaultNone:
      break;
  }
  if (currentTimerText) currentTimerText->SetText(FormatCountdown(seconds));
  // Published after the label is written, so the countdown already shows its last value when
  // listeners react. A tick of 5 only updates the label; a tick of 0 does both.
  if (seconds == 0) ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
}

// [SECTION] Chat pause

void GamePlayPanelHandler::ShowChatPause(bool on) {
  Show(chatPauseResumeIndicatorObject, on);
  Show(chatPromptbackgroundObject, on);
}

void GamePlayPanelHandler::ManageGameplayPauseOnChatStart(const SocketArgs& args) {
  // A payload whose status is not true changes nothing: the indicator and the published pause flag
  // stay as they were. The resume handler keeps the same rule, so the two always change together
  // here.
  if (!JsonNode::Parse(FirstArgText(args))["status"].Bool()) return;
  ShowChatPause(true);
  ActionManager::Get().OnSetBoolForChatOnAndGamePause.Publish(true);
}

void GamePlayPanelHandler::ManageGameplayResumeOnChatEnd(const SocketArgs& args) {
  if (!JsonNode::Parse(FirstArgText(args))["status"].Bool()) return;
  ShowChatPause(false);
  ActionManager::Get().OnSetBoolForChatOnAndGamePause.Publish(false);
}

}  // namespace vg
