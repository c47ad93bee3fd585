/*
 * Ties the section to the hubs and turns the server's answer and pause messages into scores and
 * prompts. While enabled it listens for questions, answers, letter presses, box selections and the
 * end of the question time. An answer message is split by player id: the own player's updates the
 * own record and points, another is taken as the opponent's, and the answer's order picks the
 * prompt. Both messages handled here are JSON text in the first socket argument.
 */
#include "games/emoji/emoji_gameplay_section_handler.h"

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "games/emoji/emoji_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {

void EmojiGameplaySectionHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, LOG_NAME, what);
}

// [SECTION] Text properties

void EmojiGameplaySectionHandler::SetEmojiGameNoOfBalanceHintsInt(std::int32_t value) {
  // Field, label and button change together: a count of 1 leaves the hint button pressable, and 0
  // switches it off.
  emojiGameNoOfBalanceHintsInt = value;
  if (emojiGameNoOfBalanceHintsTxt) emojiGameNoOfBalanceHintsTxt->SetText(std::to_string(value));
  SetHintButtonInteractable(value > 0);
}

void EmojiGameplaySectionHandler::SetEmojiQuestionCountIndicatorString(const std::string& value) {
  // The total is read at the moment of the call, so totalEmojiQuestionCount has to be set first.
  const std::string total = std::to_string(totalEmojiQuestionCount);
  SetScreenText(emojiQuestionCountIndicatorTxt, emoji_text::QuestionCount(value, total),
                OwnLanguage());
}

void EmojiGameplaySectionHandler::SetEmojiGameNextMatchTimerIndicatorString(
    const std::string& value) {
  SetScreenText(emojiGameNextMatchTimerIndicatorTxt, emoji_text::NextQuestionIn(value),
                OwnLanguage());
}

void EmojiGameplaySectionHandler::SetShowWaitingForOpponentTxtString(const std::string& value) {
  SetScreenText(showWaitingForOpponentTxt, value, OwnLanguage());
}

void EmojiGameplaySectionHandler::SetHintButtonInteractable(bool on) {
  if (emojiGameHintButton) emojiGameHintButton->SetInteractable(on);
}

// [SECTION] Activation

void EmojiGameplaySectionHandler::Awake() {
  SetHindiFontOnTextComponent();
}

void EmojiGameplaySectionHandler::SetHindiFontOnTextComponent() {
  // The caption's language is picked on the first call only; later calls return here and leave
  // text and font alone.
  if (hindiFontSet_) return;
  hindiFontSet_ = true;
  // The caption's font covers both scripts, so it is the same in both languages.
  UseHindiFont({emojiHintBtnTitleTxt});
  if (emojiHintBtnTitleTxt) emojiHintBtnTitleTxt->SetText(Pick(emoji_text::HINT_CAPTION));
}

void EmojiGameplaySectionHandler::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&EmojiGameplaySectionHandler::SetNewQuestionForGuessEmoji>(
      n.OnEmojiReceiveNewQuestionGuessEmoji);
  Subscribe<&EmojiGameplaySectionHandler::ManageAnswerReceivedResponseForGuessEmoji>(
      n.OnEmojiReceiveEnteredAnswerResponse);
  Subscribe<&EmojiGameplaySectionHandler::ManageDelayBetweenQuestionEmojiGame>(
      n.OnEmojiGameReceiveDelayBtwQuestion);
  // Letters travel both ways by event: this one brings a pressed button's letter, and
  // OnEnableAnswerGuessBtnOfSelectedTextInput below brings the letter a box gives back.
  Subscribe<&EmojiGameplaySectionHandler::GetInputStringFromGuessAnswerLetterBtnClickInBlock>(
      a.OnEmojiGameplayGuessAnsLetterBtnClick);
  Subscribe<&EmojiGameplaySectionHandler::ManageEnableOfSelectedEmojiAnswerInputField>(
      a.OnSetEmojiAnswerTextInpuAsSelected);
  Subscribe<&EmojiGameplaySectionHandler::ManageCurrentQuestionTimerOver>(
      a.OnCurrentQuestionOrTurnTimerOver);
  Subscribe<&EmojiGameplaySectionHandler::ManageEnableAnswerGuessBtnInteractabilityInBlock>(
      a.OnEnableAnswerGuessBtnOfSelectedTextInput);
  // Each enable with this game next refills the hints and shows their button; for another game the
  // count stays as it was.
  if (StaticData::nextGameToBePlayed == EnumGameplay::Emoji) {
    Show(emojiGameHintBtnObject, true);
    emojiTotalNoOfHints = Constants::EMOJI_TOTAL_NO_OF_HINTS;
    SetEmojiGameNoOfBalanceHintsInt(emojiTotalNoOfHints);
  }
}

void EmojiGameplaySectionHandler::OnDisable() {
  indexOfLastAnswerLetterBtnClicked = 0;
  Show(emojiGameHintBtnObject, false);
  // The routines end with the component; their ids are stale from here on.
  pictures_ = 0;
  notices_.clear();
}

// [SECTION] Answer events and the pause

void EmojiGameplaySectionHandler::ManageAnswerReceivedResponseForGuessEmoji(
    const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // A message without a true status changes no score and shows no prompt.
  if (!data["status"].Bool()) return;
  Trace("-> ManageAnswerReceivedResponseForGuessEmoji");
  const std::string id = data["playerId"].Text();
  const std::int64_t correct = data["correctAnswerCount"].Long();
  const std::int64_t points = data["gamePoints"].Long();
  const std::int32_t order = data["playerEmojiAnswerCount"].Int();
  auto& a = ActionManager::Get();
  UserDataObject* own = StaticData::userDataStaticObject;
  if (own && id == own->User_Id) {
    own->CorrectAnswerCount = correct;
    a.OnSetPlayerCurrentGameRoundPointsValue.Publish(correct);
    a.OnSetPlayerTotalGameplayPointsValue.Publish(points);
    // An order of 1 means the opponent has yet to answer, so the waiting prompt comes up; an own
    // answer that comes second leaves the prompt alone.
    if (order == 1) {
      SetShowWaitingForOpponentTxtString(emoji_text::WaitingForOpponent(OpponentName()));
      Show(waitForOpponentPlayerToAnswerObject, true);
    }
    return;
  }
  // Against a bot the id is not compared: what is not the own player's counts as the bot's.
  // Against a person the record changes only when the id matches, while the two events below go
  // out in either case.
  if (StaticData::isPlayingWithBot) {
    if (StaticData::botPlayerStaticObject)
      StaticData::botPlayerStaticObject->botCorrectAnswerCount = correct;
  } else if (PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
             partner && id == partner->User_Id) {
    partner->CorrectAnswerCount = correct;
  }
  a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(correct);
  a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(points);
  // The opponent's first place starts a notice, with false because it is not about a wrong entry;
  // second place sets its prompt directly, with no notice started.
  if (order == 1) {
    StartNotice(false);
  } else if (order == 2) {
    SetShowWaitingForOpponentTxtString(emoji_text::OpponentSecond(OpponentName()));
    Show(waitForOpponentPlayerToAnswerObject, true);
  }
}

void EmojiGameplaySectionHandler::ManageDelayBetweenQuestionEmojiGame(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // The number is written before its indicator is shown, so the indicator does not come up with
  // the previous pause's value.
  SetEmojiGameNextMatchTimerIndicatorString(
      std::to_string(data["delayBetweenTwoEmojiQuestionTimer"].Int()));
  Show(emojiGameQuestionCountIndicatorObject, false);
  Show(emojiGameNextQuestionTimerIndicatorObject, true);
}

}  // namespace vg
