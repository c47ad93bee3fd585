/*
 * Runs the three panels through which two players agree on another game. Once opened, the sent and
 * received panels take each countdown message, read it with ReadCountdown and show it; at zero
 * TimeOut reports the time as over and asks for the declined panel, which then shows the time-out
 * text. The received panel's buttons publish the answer through NetworkActionManager, and the
 * declined panel's button asks for a new partner. Hindi fonts and fixed captions are set in Awake,
 * while sentences with the partner's name are built at each opening.
 */
#include "screens/invite_panels.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText RESPONSE_WAIT{"Please wait for their response.", "कृपया उनके जवाब का इंतजार करें।"};
const LocalizedText ACCEPT{"Are You Ready?", "क्या आप तैयार हैं?"};
const LocalizedText FIND_NEW_PARTNER{"Find New Partner", "नया साथी ढूंढें"};
const LocalizedText TIMED_OUT{"Play Again request\ntimed out.",
                              "फिर से खेलने का अनुरोध समय\nसमाप्त हो गया है।"};
const LocalizedText SECONDS{" sec", " सेकंड"};

std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string{};
}
// Writes the Hindi text whatever the language is, so callers must first return when the own
// language is not Hindi. In English the label keeps the caption it already has.
void SetCaption(Label* label, const LocalizedText& text) {
  if (label) label->SetText(text.hindi);
}

// Without an own record the answer is false, the same as for a player who is not female.
bool OwnIsFemale() {
  return StaticData::userDataStaticObject &&
         StaticData::userDataStaticObject->PlayerGender == EnumGender::Female;
}

// The countdown as the server sends it, and whether it has reached 0 (a missing value counts as
// 0: the handshake is over on this side).
struct Countdown {
  std::string text;
  bool over;
};
Countdown ReadCountdown(const SocketArgs& args) {
  const JsonNode seconds = JsonNode::Parse(FirstArgText(args))["playAgainRequestTimer"];
  if (!seconds.Exists()) return {"0", true};
  // The shown text is the value as sent, while the end is judged by its integer: 12 gives {"12",
  // false} and 0 gives {"0", true}.
  return {seconds.ValueAsText(), seconds.Int() == 0};
}

// The unit is picked at every call, so "12" shows as "12 sec" in English, and a label read back
// contains the unit too.
void SetTimerText(Label* label, const std::string& value) {
  SetScreenText(label, value + Pick(SECONDS), OwnLanguage());
}

// The flag goes out before the panel is opened, because the declined panel asks
// CheckIfPlayAgainTimerIsOver in its OnEnable and picks its text by the answer.
void TimeOut() {
  auto& a = ActionManager::Get();
  a.OnSetBoolOfIsPlayAgainTimerOver.Publish(true);
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::GameplayInviteDeclined);
}

}  // namespace

// [SECTION] GameplayInviteSentPanelHandler

std::string GameplayInviteSentPanelHandler::InviteSentTxtString() const {
  return TextOf(inviteSentTxt);
}
void GameplayInviteSentPanelHandler::SetInviteSentTxtString(const std::string& value) {
  SetScreenText(inviteSentTxt, value, OwnLanguage());
}
std::string GameplayInviteSentPanelHandler::WaitPlayAgainTimerTxtString() const {
  return TextOf(waitTimerTxt);
}
void GameplayInviteSentPanelHandler::SetWaitPlayAgainTimerTxtString(const std::string& value) {
  SetTimerText(waitTimerTxt, value);
}

// The sentence is rebuilt at each opening, from the partner and the language as they are then.
void GameplayInviteSentPanelHandler::OnEnable() {
  SetInviteSentTxtString(OwnLanguageIsHindi()
                             ? "आपने " + StaticData::Partner().FirstName_HINDI + " को आमंत्रित किया है।"
                             : "You've invited " + StaticData::Partner().FirstName_ENG);
  Subscribe<&GameplayInviteSentPanelHandler::OnPlayAgainRequestTimer>(
      NetworkActionManager::Get().OnPlayAgainRequestTimer);
}

void GameplayInviteSentPanelHandler::OnPlayAgainRequestTimer(const SocketArgs& args) {
  const Countdown countdown = ReadCountdown(args);
  // Shown before the check, so the last value is on the label when the panels change.
  SetWaitPlayAgainTimerTxtString(countdown.text);
  if (countdown.over) TimeOut();
}

// The sentence and the timer get only the font here; OnEnable and the countdown messages write
// their texts.
void GameplayInviteSentPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({inviteSentTxt, responseWaitTxt, waitTimerTxt, exitBtnTxt});
  SetCaption(responseWaitTxt, RESPONSE_WAIT);
  SetCaption(exitBtnTxt, EXIT);
}

// [SECTION] GameplayInviteReceivedPanelHandler

std::string GameplayInviteReceivedPanelHandler::InviteReceivedTxtString() const {
  return TextOf(inviteReceivedTxt);
}
void GameplayInviteReceivedPanelHandler::SetInviteReceivedTxtString(const std::string& value) {
  SetScreenText(inviteReceivedTxt, value, OwnLanguage());
}
std::string GameplayInviteReceivedPanelHandler::WaitPlayAgainTimerTxtString() const {
  return TextOf(waitTimerTxt);
}
void GameplayInviteReceivedPanelHandler::SetWaitPlayAgainTimerTxtString(const std::string& value) {
  SetTimerText(waitTimerTxt, value);
}

void GameplayInviteReceivedPanelHandler::OnEnable() {
  SetInviteReceivedTxtString(
      OwnLanguageIsHindi()
          ? StaticData::Partner().FirstName_HINDI + " आपको अगले खेल में चुनौती दे " +
                (OwnIsFemale() ? "रहे" : "रही") + " है।"
          : StaticData::Partner().FirstName_ENG + " has requested for the next game.");
  Subscribe<&GameplayInviteReceivedPanelHandler::OnPlayAgainRequestTimer>(
      NetworkActionManager::Get().OnPlayAgainRequestTimer);
}

// Undoes what an answer or a time-out did to the buttons, so that the next request opens with both
// of them pressable.
void GameplayInviteReceivedPanelHandler::OnDisable() {
  if (inviteRequestAcceptBtn) inviteRequestAcceptBtn->SetInteractable(true);
  if (exitGameBtn) exitGameBtn->SetInteractable(true);
}

void GameplayInviteReceivedPanelHandler::OnPlayAgainRequestTimer(const SocketArgs& args) {
  const Countdown countdown = ReadCountdown(args);
  SetWaitPlayAgainTimerTxtString(countdown.text);
  if (!countdown.over) return;
  // The offer has lapsed, so it can no longer be accepted. The exit button is left as it is, and
  // OnDisable makes this one pressable again.
  if (inviteRequestAcceptBtn) inviteRequestAcceptBtn->SetInteractable(false);
  TimeOut();
}

// Both buttons go inert after the answer, so that an acceptance cannot be sent twice or followed
// by a rejection. The panel is not closed from here.
void GameplayInviteReceivedPanelHandler::OnInviteRequestAcceptBtnClick() {
  NetworkActionManager::Get().OnAcceptingPlayAgainResquest.Publish();
  if (inviteRequestAcceptBtn) inviteRequestAcceptBtn->SetInteractable(false);
  if (exitGameBtn) exitGameBtn->SetInteractable(false);
}

// Sends the rejection and makes both buttons inert before asking for this panel to be closed; the
// order matters, since OnDisable turns the buttons on again.
void GameplayInviteReceivedPanelHandler::OnExitButtonClick() {
  NetworkActionManager::Get().OnRejectingPlayAgainResquest.Publish();
  if (inviteRequestAcceptBtn) inviteRequestAcceptBtn->SetInteractable(false);
  if (exitGameBtn) exitGameBtn->SetInteractable(false);
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteReceived);
}

void GameplayInviteReceivedPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({inviteReceivedTxt, waitTimerTxt, inviteRequestAcceptBtnTxt, exitGameBtnTxt});
  SetCaption(inviteRequestAcceptBtnTxt, ACCEPT);
  SetCaption(exitGameBtnTxt, EXIT_GAME);
  // The underline is a label of its own made of underscores, so it has to be replaced along with
  // the longer Hindi caption.
  if (exitGameBtnUnderlineTxt) exitGameBtnUnderlineTxt->SetText(EXIT_UNDERLINE.hindi);
}

// [SECTION] GameplayInviteDeclinedPanelHandler

std::string GameplayInviteDeclinedPanelHandler::InviteDeclinedTxtString() const {
  return TextOf(inviteDeclinedTxt);
}
void GameplayInviteDeclinedPanelHandler::SetInviteDeclinedTxtString(const std::string& value) {
  SetScreenText(inviteDeclinedTxt, value, OwnLanguage());
}

void GameplayInviteDeclinedPanelHandler::OnEnable() {
  // Once the time is up, every opening tells of the time-out, whatever a refusal wrote before.
  if (ActionManager::Get().CheckIfPlayAgainTimerIsOver.AskOr(false))
    SetInviteDeclinedTxtString(Pick(TIMED_OUT));
}

void GameplayInviteDeclinedPanelHandler::OnDisable() {
  if (findNewPartnerBtn) findNewPartnerBtn->SetInteractable(true);
}

void GameplayInviteDeclinedPanelHandler::OnFindingNewPartnerBtnClick() {
  // Made inert before publishing, so the button is already off while subscribers handle the
  // request.
  if (findNewPartnerBtn) findNewPartnerBtn->SetInteractable(false);
  ActionManager::Get().OnCallFindNewPartnerForGameplay.Publish();
}

void GameplayInviteDeclinedPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({inviteDeclinedTxt, findNewPartnerBtnTxt});
  SetCaption(findNewPartnerBtnTxt, FIND_NEW_PARTNER);
}

}  // namespace vg
