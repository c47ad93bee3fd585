#include "gameplay/game_play_panel_handler.h"

#include <charconv>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "core/wire_names.h"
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
#include "screens/result_gameplay_round_over_panel_handler.h"

namespace vg {
namespace {

const LocalizedText ME{"Me", "मैं"};
const LocalizedText TITLE_TIKORA{"Tikora", "टिकोरा"};
const LocalizedText TITLE_EMOJI{"Glyphara", "ग्लिफारा"};
const LocalizedText TITLE_YES_OR_NO{"Yes Or No Game", "हाँ या नहीं खेल"};
const LocalizedText CHAT_PAUSE{"The game is on hold!\nAccessing the chat room.",
                               "खेल ठहराया गया है!\nचैट का उपयोग किया जा रहा है"};

const LocalizedMarkup DRAW{"Play another game to challenge", "एक और खेल खेलें चुनौती देने के लिए"};
const LocalizedMarkup OWN_WIN_YES_OR_NO{"You have won this round.\nPlay another game to challenge",
                                      "आपने इस राउंड को जीता है।\nएक और खेल खेलें और चुनौती दें।"};
const LocalizedMarkup OWN_WIN_TIKORA{
    "<b>You have won this round.\nYour love is unbeatable, just like your\nTikora skills.</b>",
    "<b>आपने इस राउंड को जीता है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'टिकोरा' कौशल।</b>"};
const LocalizedMarkup OWN_WIN_EMOJI{
    "<b>You have won this round.\nYour love is unbeatable, just like your\nGlyphara skills.</b>",
    "<b>आपने इस राउंड को जीता है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'ग्लिफारा' कौशल।</b>"};

constexpr float SLIDER_STEP_PER_FRAME = 0.1f;
constexpr float LARGE_RESULT_SIZE = 45;
constexpr float SMALL_RESULT_SIZE = 30;

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetActiveComponent(Component* section, bool on) {
  if (section) section->Object().SetActive(on);
}

bool IsHindi() {
  return OwnLanguageIsHindi();
}

// A number of the round-over payload: its text read as a 32-bit integer. A key that is absent, or
// whose value reads as no integer, is skipped, so the record and the label keep what they had.
std::optional<std::int32_t> ReadCount(const JsonNode& entry, std::string_view key) {
  const JsonNode node = entry[key];
  if (!node.Exists()) return std::nullopt;
  const std::string text = node.ValueAsText();
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A round-points label read back as an integer; a label that holds none counts as 0, so the
// result panel still opens with a decision.
std::int32_t LabelNumber(const std::string& text) {
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

EnumGender OpponentGender() {
  if (StaticData::isPlayingWithBot)
    return StaticData::botPlayerStaticObject ? StaticData::botPlayerStaticObject->botGender
                                             : EnumGender::Male;
  return StaticData::matchedPartnerStaticObject
             ? StaticData::matchedPartnerStaticObject->PlayerGender
             : EnumGender::Male;
}

Markup OpponentWinText(EnumGameplay game) {
  const Markup name = Markup::Literal(OpponentName());
  if (IsHindi()) {
    const Markup verb = OpponentGender() == EnumGender::Female ? Markup(" इस राउंड को जीतती है।")
                                                               : Markup(" इस राउंड को जीतता है।");
    switch (game) {
      case EnumGameplay::YesOrNo:
        return name + verb + "\nएक और खेल खेलें और चुनौती दें।";
      case EnumGameplay::Tikora:
        return "<b>" + name + verb + "\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'टिकोरा' कौशल।</b>";
      default:
        return "<b>" + name + verb + "\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे 'ग्लिफारा' कौशल।</b>";
    }
  }
  switch (game) {
    case EnumGameplay::YesOrNo:
      return name + " wins this round.\nPlay another game to challenge";
    case EnumGameplay::Tikora:
      return "<b>" + name +
             " wins this round.\nYour love is unbeatable, just like your\nTikora skills.</b>";
    default:
      return "<b>" + name +
             " wins this round.\nYour love is unbeatable, just like your\nGlyphara skills.</b>";
  }
}

const LocalizedMarkup& OwnWinText(EnumGameplay game) {
  switch (game) {
    case EnumGameplay::YesOrNo:
      return OWN_WIN_YES_OR_NO;
    case EnumGameplay::Tikora:
      return OWN_WIN_TIKORA;
    default:
      return OWN_WIN_EMOJI;
  }
}

}  // namespace

void GamePlayPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GamePlayPanelHandler", what);
}

// [SECTION] Points

void GamePlayPanelHandler::SetTotalPointsLabel(Label* label, const std::string& value) {
  SetScreenText(label, PointsText(value), OwnLanguage());
}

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

void GamePlayPanelHandler::SetHindiFontOnTextComponent() {
  if (!IsHindi()) return;
  UseHindiFont({chatPauseIndicatorTxt, matchedPlayerPoints, playerPoints,
                matchedPartnerNameGamePanelTxt, playerNameGamePanelTxt,
                currentGameToBePlayedTitleText});
  if (chatPauseIndicatorTxt) chatPauseIndicatorTxt->SetText(Pick(CHAT_PAUSE));
}

void GamePlayPanelHandler::OnEnable() {
  Trace("-> OnEnable");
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
  SetUpPlayers();
}

void GamePlayPanelHandler::SetUpPlayers() {
  auto& a = ActionManager::Get();
  const UserDataObject& own = StaticData::Own();
  SetScreenText(playerNameGamePanelTxt, Pick(ME), OwnLanguage());
  if (playerProfilePicImage)
    playerProfilePicImage->SetTexture(
        ImageFromURL::GetSpriteFromTexture(own.playerProfilePicTexture).texture);
  a.OnSetPlayerTotalGameplayPointsValue.Publish(own.TotalGameplayPoints);

  if (gameRoundProgressSlider) {
    gameRoundProgressSlider->SetMaxValue(0);
    gameRoundProgressSlider->SetValue(0);
  }
  targetValueToSetOnSlider = 0;
  isSliderValueUpdated = false;

  if (StaticData::isPlayingWithBot) {
    const BotPlayerDataObject none;
    const BotPlayerDataObject& bot =
        StaticData::botPlayerStaticObject ? *StaticData::botPlayerStaticObject : none;
    // The bot's name is shown as the server gave it, in either language.
    SetScreenText(matchedPartnerNameGamePanelTxt, bot.botName, OwnLanguage());
    if (matchedPlayerProfilePicImage) matchedPlayerProfilePicImage->SetTexture(BotPicture());
    a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(bot.botGamePoints);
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

  if (a.CheckIfStartingNewGameplay.AskOr(false) &&
      a.GetTotalcategoriesOfGamesPlayed.AskOr(0) == 1) {
    if (chatManager) chatManager->ManageToClearAllTheChatData();
    a.OnSetBoolOfIsThisNewGameplay.Publish(false);
    a.OnSetBoolOfIsPlayAgainTimerOver.Publish(false);
    a.OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer.Publish(false);
  }

  if (StaticData::nextGameToBePlayed != EnumGameplay::DefaultNone)
    SetCurrentGameRoundCurrentScoreOrSymbol(StaticData::nextGameToBePlayed);
}

void GamePlayPanelHandler::SetCurrentGameRoundCurrentScoreOrSymbol(EnumGameplay game) {
  Trace("-> SetCurrentGameRoundCurrentScoreOrSymbol " + std::to_string(int(game)));
  auto& a = ActionManager::Get();
  switch (game) {
    case EnumGameplay::Tikora: {
      SetScreenText(currentGameToBePlayedTitleText, Pick(TITLE_TIKORA), OwnLanguage());
      const EnumTikoraSymbol opponent =
          StaticData::isPlayingWithBot
              ? (StaticData::botPlayerStaticObject
                     ? StaticData::botPlayerStaticObject->botTikoraSymbolAssigned
                     : EnumTikoraSymbol::O)
              : (StaticData::matchedPartnerStaticObject
                     ? StaticData::matchedPartnerStaticObject->tikoraSymbolAssigned
                     : EnumTikoraSymbol::O);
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

void GamePlayPanelHandler::SetGameProgressSliderValue(std::int32_t value) {
  // The value is the server's; one below the least int must not overflow.
  const float previous = float(std::int64_t{value} - 1);
  if (gameRoundProgressSlider && gameRoundProgressSlider->Value() != previous)
    gameRoundProgressSlider->SetValue(previous);
  targetValueToSetOnSlider = value;
  isSliderValueUpdated = true;
}

void GamePlayPanelHandler::Update() {
  if (!gameRoundProgressSlider) return;
  Slider& slider = *gameRoundProgressSlider;
  if (isSliderValueUpdated && targetValueToSetOnSlider != 0 &&
      slider.Value() <= float(targetValueToSetOnSlider))
    slider.SetValue(slider.Value() + SLIDER_STEP_PER_FRAME);
  // The slider clamps to its maximum: a target above it ends the approach there, not never.
  const float reachable = std::min(float(targetValueToSetOnSlider), slider.MaxValue());
  if (isSliderValueUpdated && slider.Value() >= reachable) {
    isSliderValueUpdated = false;
    targetValueToSetOnSlider = 0;
  }
}

void GamePlayPanelHandler::SetCurrentQuestionTurnTimerInUI(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  float seconds = 0;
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
  if (seconds == 0) ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish();
}

// [SECTION] Round over

void GamePlayPanelHandler::ManageEachGameplayRoundOverAction(const SocketArgs& args) {
  Trace("-> ManageEachGameplayRoundOverAction");
  auto& a = ActionManager::Get();
  GameObject* panel = a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::ResultGameplayRoundOverPanel);
  auto* result = panel ? panel->GetComponent<ResultGameplayRoundOverPanelHandler>() : nullptr;
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  const EnumGameplay game = StaticData::nextGameToBePlayed;
  if (data["status"].Bool() && result) {
    const JsonNode entries = data["playerData"];
    UserDataObject* own = StaticData::userDataStaticObject;
    PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
    BotPlayerDataObject* bot = StaticData::botPlayerStaticObject;
    const bool roundCounts = game == EnumGameplay::YesOrNo || game == EnumGameplay::Emoji;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
      const JsonNode e = entries[i];
      const std::string id = e["playerId"].Text();
      enum class Side { None, Own, Partner, Bot } side = Side::None;
      if (own && id == own->User_Id)
        side = Side::Own;
      else if (!StaticData::isPlayingWithBot && partner && id == partner->User_Id)
        side = Side::Partner;
      else if (StaticData::isPlayingWithBot && bot && e["playerIsBot"].Bool())
        side = Side::Bot;
      if (side == Side::None) continue;
      const bool mine = side == Side::Own;
      auto roundPoints = [&](std::int32_t v) {
        if (mine)
          result->SetPlayerGameplayRoundPoints(std::to_string(v));
        else
          result->SetMatchingPartnerGameplayRoundPoints(std::to_string(v));
      };
      auto store = [&](std::int64_t& ownField, std::int64_t& partnerField, std::int64_t& botField,
                       std::int32_t v) {
        (side == Side::Own ? ownField : side == Side::Partner ? partnerField : botField) = v;
      };
      UserDataObject ownNone;
      PartnerDataObject partnerNone;
      BotPlayerDataObject botNone;
      UserDataObject& o = own ? *own : ownNone;
      PartnerDataObject& p = partner ? *partner : partnerNone;
      BotPlayerDataObject& b = bot ? *bot : botNone;
      if (auto v = ReadCount(e, "correctAnswerCount")) {
        store(o.CorrectAnswerCount, p.CorrectAnswerCount, b.botCorrectAnswerCount, *v);
        if (roundCounts) roundPoints(*v);
      }
      if (auto v = ReadCount(e, "gamePoints")) {
        store(o.TotalGameplayPoints, p.TotalGameplayPoints, b.botGamePoints, *v);
        if (mine)
          result->SetPlayerTotalPoints(std::to_string(*v));
        else
          result->SetMatchingPartnerTotalPoints(std::to_string(*v));
      }
      if (auto v = ReadCount(e, "yesOrNoGamePoints"))
        store(o.YesOrNoGamePoints, p.YesOrNoGamePoints, b.botYesOrNoGamePoints, *v);
      if (auto v = ReadCount(e, "emojiGamePoints"))
        store(o.EmojiGamePoints, p.EmojiGamePoints, b.botEmojiGamePoints, *v);
      if (auto v = ReadCount(e, "tikoraGamePoints")) {
        store(o.TikoraGamePoints, p.TikoraGamePoints, b.botTikoraGamePoints, *v);
        if (game == EnumGameplay::Tikora) roundPoints(*v);
      }
      if (e.Has("lastPlayedGame")) {
        const EnumGameplay g = ReadGameNameWithFallback(e["lastPlayedGame"].Text());
        (side == Side::Own       ? o.LastPlayedGameplay
         : side == Side::Partner ? p.LastPlayedGameplay
                                 : b.botLastPlayedGameplay) = g;
      }
      if (e.Has("currentPlayingGame")) {
        const EnumGameplay g = ReadGameNameWithFallback(e["currentPlayingGame"].Text());
        (side == Side::Own       ? o.currentGameBeingPlayed
         : side == Side::Partner ? p.currentGameBeingPlayed
                                 : b.currentGameBeingPlayedByBot) = g;
      }
      if (e.Has("symbol")) {
        const EnumTikoraSymbol s = ReadTikoraSymbol(e["symbol"].Text());
        (side == Side::Own       ? o.tikoraSymbolAssigned
         : side == Side::Partner ? p.tikoraSymbolAssigned
                                 : b.botTikoraSymbolAssigned) = s;
      }
    }
    FillRoundResult(*result, game);
  }
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::ResultGameplayRoundOverPanel);
}

void GamePlayPanelHandler::FillRoundResult(ResultGameplayRoundOverPanelHandler& result,
                                           EnumGameplay game) {
  const std::int32_t mine = LabelNumber(result.PlayerGameplayRoundPoints());
  const std::int32_t theirs = LabelNumber(result.MatchingPartnerGameplayRoundPoints());
  const bool hindi = IsHindi();
  const FontHandle hindiFont =
      result.GameplayRoundTxt ? HindiFontFor(*result.GameplayRoundTxt) : FontHandle{};
  Label* text = result.GameplayRoundResult();
  auto setText = [&](float size, const FontHandle& latin, const Markup& value) {
    if (!text || game == EnumGameplay::DefaultNone) return;
    text->SetFontSize(size);
    text->SetFont(hindi ? hindiFont : latin);
    text->SetText(value);
  };
  const bool large = game == EnumGameplay::YesOrNo;
  const FontHandle& decidedFont = large ? result.FontExo2_Bold() : result.FontExo2_Regular();
  const float decidedSize = large ? LARGE_RESULT_SIZE : SMALL_RESULT_SIZE;
  if (mine == theirs) {
    setText(LARGE_RESULT_SIZE, result.FontExo2_Bold(), Pick(DRAW));
    result.HandleWinnerDrawUI(true);
    Show(result.DrawCrownImageObject(), true);
    Show(result.MatchingPartnerCrownImageObject(), false);
    Show(result.PlayerCrownImageObject(), false);
  } else if (mine > theirs) {
    result.HandleWinnerDrawUI(false);
    setText(decidedSize, decidedFont, Pick(OwnWinText(game)));
    Show(result.PlayerCrownImageObject(), true);
    Show(result.MatchingPartnerCrownImageObject(), false);
    Show(result.DrawCrownImageObject(), false);
  } else {
    result.HandleWinnerDrawUI(false);
    setText(decidedSize, decidedFont, OpponentWinText(game));
    Show(result.MatchingPartnerCrownImageObject(), true);
    Show(result.PlayerCrownImageObject(), false);
    Show(result.DrawCrownImageObject(), false);
  }
}

// [SECTION] Chat pause

void GamePlayPanelHandler::ShowChatPause(bool on) {
  Show(chatPauseResumeIndicatorObject, on);
  Show(chatPromptbackgroundObject, on);
}

void GamePlayPanelHandler::ManageGameplayPauseOnChatStart(const SocketArgs& args) {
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
