/*
 * Presents a finished round, animates its entry and passes on what the buttons or the server
 * decide next. Points and crowns are set from outside before the opening; OnEnable adds what
 * depends on the number of games played and starts EntryAnimation, which slides the frames in,
 * then fades the texts in and grows the heart, and last reveals the crown. OnDisable stops the
 * tweens and then returns the panel to the hidden state that the next entry starts from. The
 * tweens_ list links the animation with its stopping.
 */
#include "screens/result_gameplay_round_over_panel_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedMarkup HINT_SHOW_RESULT{
    "Check the game result by \nclicking \"<color=#FF9C00>Show Result</color>\"",
    "\"<color=#FF9C00>परिणाम दिखाएं</color>\" पर क्लिक करके खेल का परिणाम देखें।"};
const LocalizedMarkup HINT_NEXT_ROUND{
    "Start another game of romance and strategy \nby clicking \"<color=#FF9C00>Next "
    "Round</color>\"",
    "\"<color=#FF9C00>अगले राउंड</color>\" पर क्लिक करके \nरोमांस और रणनीति का एक और खेल शुरू करें।"};
const LocalizedText EXIT_CAPTION{"Exit", "बाहर निकलें"};
const LocalizedText NEXT_ROUND_CAPTION{"Next Round", "अगला राउंड"};
const LocalizedText SHOW_RESULT_CAPTION{"Show Result", "परिणाम दिखाएं"};

constexpr float SLIDE_SECONDS = 1;
constexpr float DECORATION_FADE_SECONDS = 1.5f;
constexpr float TEXT_FADE_SECONDS = 1;
constexpr float HEART_SECONDS = 1.5f;
constexpr float CROWN_FADE_SECONDS = 1;

// Start colour of whatever fades in: the tweens only have to raise alpha from 0 to 1.
const Color TRANSPARENT_WHITE{1, 1, 1, 0};

std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string();
}

// "Round 2": the fixed prefix in the own language, then the value.
std::string Prefixed(const LocalizedText& prefix, const std::string& value) {
  return Pick(prefix) + value;
}

const LocalizedText ROUND_PREFIX{"Round ", "राउंड "};

}  // namespace

void ResultGameplayRoundOverPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "ResultGameplayRoundOverPanelHandler", what);
}

void ResultGameplayRoundOverPanelHandler::SetAnsweredAlikeLine(const std::string& text) {
  if (!answeredAlikeTxt) return;
  answeredAlikeTxt->SetText(text);
  // An empty text also switches the object off, so ResetPanel removes the line by passing "".
  answeredAlikeTxt->Object().SetActive(!text.empty());
}

// [SECTION] Properties

std::string ResultGameplayRoundOverPanelHandler::RoundTitleString() const {
  return TextOf(roundTitleTxt);
}
// Takes the bare number. The getter returns the text with its prefix, so its result must not be
// passed back in, or the prefix would stand there twice.
void ResultGameplayRoundOverPanelHandler::SetRoundTitleString(const std::string& value) {
  SetScreenText(roundTitleTxt, Prefixed(ROUND_PREFIX, value), OwnLanguage());
}
std::string ResultGameplayRoundOverPanelHandler::PlayerGameplayRoundPoints() const {
  return TextOf(playerGameRoundPointsTxt);
}
// Round points go onto the label exactly as given, while the total points below pass through
// PointsText and are written for the own language.
void ResultGameplayRoundOverPanelHandler::SetPlayerGameplayRoundPoints(const std::string& value) {
  if (playerGameRoundPointsTxt) playerGameRoundPointsTxt->SetText(value);
}
std::string ResultGameplayRoundOverPanelHandler::MatchingPartnerGameplayRoundPoints() const {
  return TextOf(matchingPartnerGameRoundPointsTxt);
}
void ResultGameplayRoundOverPanelHandler::SetMatchingPartnerGameplayRoundPoints(
    const std::string& value) {
  if (matchingPartnerGameRoundPointsTxt) matchingPartnerGameRoundPointsTxt->SetText(value);
}
std::string ResultGameplayRoundOverPanelHandler::PlayerTotalPoints() const {
  return TextOf(playerTotalPointsTxt);
}
void ResultGameplayRoundOverPanelHandler::SetPlayerTotalPoints(const std::string& value) {
  SetScreenText(playerTotalPointsTxt, PointsText(value), OwnLanguage());
}
std::string ResultGameplayRoundOverPanelHandler::MatchingPartnerTotalPoints() const {
  return TextOf(matchingPartnerTotalPointsTxt);
}
void ResultGameplayRoundOverPanelHandler::SetMatchingPartnerTotalPoints(const std::string& value) {
  SetScreenText(matchingPartnerTotalPointsTxt, PointsText(value), OwnLanguage());
}
std::string ResultGameplayRoundOverPanelHandler::NextMatchStartingTextTimer() const {
  return TextOf(nextMatchStartingTimerTxt);
}
void ResultGameplayRoundOverPanelHandler::SetNextMatchStartingTextTimer(const Markup& value) {
  SetScreenText(nextMatchStartingTimerTxt, value, OwnLanguage());
}

// Sets both objects on each call, because the panel is reused and ResetPanel does not switch these
// two off: a draw after a win must also hide the winner's object.
void ResultGameplayRoundOverPanelHandler::HandleWinnerDrawUI(bool isResultDraw) {
  if (gameplayResultBackgroundImage)
    gameplayResultBackgroundImage->SetSprite(isResultDraw ? roundDrawBackground
                                                          : roundWinnerBackground);
  Show(drawCongratulationsObject, isResultDraw);
  Show(winnerCongratulationsObject, !isResultDraw);
}

// [SECTION] Activation and reset

void ResultGameplayRoundOverPanelHandler::Awake() {
  // No reset here: the gameplay panel fills the crowns and texts before the first opening.
  SetHindiFontOnTextComponent();
}

void ResultGameplayRoundOverPanelHandler::OnEnable() {
  Trace("-> OnEnable");
  FillPanel();
  // Starts from the hidden state ResetPanel left at the last closing. Before the first opening no
  // reset has run, so the animation then starts from whatever state the panel was built in.
  StartRoutine(EntryAnimation());
  auto& n = NetworkActionManager::Get();
  Subscribe<&ResultGameplayRoundOverPanelHandler::ManageWaitingForOpponentToClickNextRound>(
      n.OnWaitingForOpponentToClickNextRoundBtn);
  Subscribe<&ResultGameplayRoundOverPanelHandler::ManageNextGameToBePlayed>(n.OnNextGameToBePlayed);
}

void ResultGameplayRoundOverPanelHandler::OnDisable() {
  // A slide still running would carry a frame back on-screen after the reset.
  StopAnimations();
  ResetPanel();
}

void ResultGameplayRoundOverPanelHandler::FillPanel() {
  auto& a = ActionManager::Get();
  const std::int32_t played = a.GetTotalcategoriesOfGamesPlayed.AskOr(0);
  // The round is the last one when the two counts are equal: at 3 of 3 the Show Result button and
  // its hint appear, at 2 of 3 those for Next Round.
  const bool last = played == a.GetTotalcategoriesOfGamesInGameApp.AskOr(0);
  SetNextMatchStartingTextTimer(Pick(last ? HINT_SHOW_RESULT : HINT_NEXT_ROUND));
  Show(showGameResultButtonObject, last);
  Show(nextgameButtonObject, !last);
  // A press locks its button, so the one shown is unlocked again for this round.
  if (last && showGameResultButton) showGameResultButton->SetInteractable(true);
  if (!last && nextRoundButton) nextRoundButton->SetInteractable(true);
  if (playerProfilePic) playerProfilePic->SetTexture(StaticData::Own().playerProfilePicTexture);
  // The title uses the count of games played, so a count of 2 gives "Round 2".
  SetRoundTitleString(std::to_string(played));
  if (matchingPartnerProfilePic) {
    matchingPartnerProfilePic->SetTexture(OpponentPicture());
  }
}

// Restores the starting point of EntryAnimation. Whatever that routine reveals has to be hidden
// here as well, or it would already be visible when the next round opens.
void ResultGameplayRoundOverPanelHandler::ResetPanel() {
  if (nextRoundButton) nextRoundButton->SetInteractable(true);
  if (showGameResultButton) showGameResultButton->SetInteractable(true);
  Show(nextgameButtonObject, false);
  Show(showGameResultButtonObject, false);
  // Local y grows upwards in the positions the screen was designed with.
  if (ownPlayerProfilePicFrame)
    ownPlayerProfilePicFrame->Rect().SetAnchoredPosition({-FRAME_HIDDEN_X, -FRAME_LOCAL_Y});
  // Same distance as the own frame with the opposite sign, so the two frames come in from opposite
  // sides. The slide moves only x, to 0, so the y set here is the final one.
  if (matchedPartnerProfilePicFrame)
    matchedPartnerProfilePicFrame->Rect().SetAnchoredPosition({FRAME_HIDDEN_X, -FRAME_LOCAL_Y});
  if (vsHeartRectTransform) vsHeartRectTransform->Rect().SetScale(0);
  // Images and labels share the Graphic base, so one list covers both. The colour becomes white as
  // well as transparent, which means that a tint set earlier does not survive a reset.
  for (Graphic* g : std::initializer_list<Graphic*>{
           winnerCongratulationsImage, drawCongratulationsImage, playerCrownImage,
           matchingPartnerCrownImage, drawCrownImage, playerGameRoundPointsTxt,
           matchingPartnerGameRoundPointsTxt, playerTotalPointsTxt, matchingPartnerTotalPointsTxt,
           GameplayRoundTxt})
    if (g) g->SetColor(TRANSPARENT_WHITE);
  // The crowns are switched off as objects besides being transparent, because the heart's callback
  // picks the crown by which object is active. One left on could be revealed for the wrong result.
  Show(playerCrownObject, false);
  Show(matchingPartnerCrownObject, false);
  Show(drawCrownObject, false);
  // The line belongs to the round it was written for; the next round's result starts without it.
  SetAnsweredAlikeLine("");
}

void ResultGameplayRoundOverPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({showGameResultButtonTxt, nextRoundButtonTxt, exitButtonTxt,
                nextMatchStartingTimerTxt, matchingPartnerTotalPointsTxt, playerTotalPointsTxt,
                GameplayRoundTxt, roundTitleTxt, answeredAlikeTxt});
  if (showGameResultButtonTxt) showGameResultButtonTxt->SetText(Pick(SHOW_RESULT_CAPTION));
  if (nextRoundButtonTxt) nextRoundButtonTxt->SetText(Pick(NEXT_ROUND_CAPTION));
  if (exitButtonTxt) exitButtonTxt->SetText(Pick(EXIT_CAPTION));
}

// [SECTION] Entry animation

void ResultGameplayRoundOverPanelHandler::StopAnimations() {
  // The tweens are killed before the list is emptied; clearing alone would drop the references and
  // leave running tweens that can no longer be stopped from here.
  for (const TweenRef& t : tweens_)
    if (t) t->Kill();
  tweens_.clear();
}

Routine ResultGameplayRoundOverPanelHandler::EntryAnimation() {
  // Tweens of an earlier run would otherwise work on the same frames and texts as the new ones.
  StopAnimations();
  Tweens& tweens = Tweens::Of(GetScene());
  // Shared by the slide callbacks and the wait condition. Shared ownership keeps the counter alive
  // for a callback even if the routine's own variables are already gone.
  auto arrived = std::make_shared<int>(0);
  // Counts only frames that exist: with one missing the wait ends after a single arrival, and with
  // none 0 >= 0 holds at once. Counting a missing frame would make the routine wait forever.
  int expected = 0;
  for (GameObject* frame : {ownPlayerProfilePicFrame, matchedPartnerProfilePicFrame}) {
    if (!frame) continue;
    ++expected;
    TweenRef slide = tweens.AnchorX(*frame, 0, SLIDE_SECONDS);
    slide->OnComplete([arrived] { ++*arrived; });
    tweens_.push_back(slide);
  }
  // These fades start along with the slides and are not waited for. They take 1.5 seconds against
  // 1 for a slide, so they are still running when the texts begin to appear.
  for (Image* decoration : {winnerCongratulationsImage, drawCongratulationsImage})
    if (decoration) tweens_.push_back(TweenColorAlpha(*decoration, 1, DECORATION_FADE_SECONDS));
  auto slid = [arrived, expected] { return *arrived >= expected; };
  // Holds back texts and heart until each existing frame has reached its place.
  co_await WaitUntil{slid};

  for (Label* text : {GameplayRoundTxt, playerGameRoundPointsTxt, playerTotalPointsTxt,
                      matchingPartnerGameRoundPointsTxt, matchingPartnerTotalPointsTxt})
    if (text) tweens_.push_back(TweenColorAlpha(*text, 1, TEXT_FADE_SECONDS));
  // The crown fade hangs on the heart's completion, so without a heart the entry ends with the
  // texts.
  if (!vsHeartRectTransform) co_return;
  TweenRef heart = tweens.Scale(*vsHeartRectTransform, 1, HEART_SECONDS);
  heart->SetEase(Ease::OutBounce);
  // The crown appears only after the heart has reached full size. The callback uses this object,
  // so the heart must be put into tweens_, where OnDisable can reach it through StopAnimations.
  heart->OnComplete([this] {
    const std::pair<GameObject*, Image*> crowns[] = {
        {playerCrownObject, playerCrownImage},
        {matchingPartnerCrownObject, matchingPartnerCrownImage},
        {drawCrownObject, drawCrownImage}};
    // Reveals at most one crown, the first whose object is active, in the order own player,
    // partner, draw. With none active nothing is faded in.
    for (const auto& [object, image] : crowns)
      if (object && object->ActiveSelf()) {
        // Stored like the other tweens, so closing the panel during the crown's fade stops it too.
        if (image) tweens_.push_back(TweenColorAlpha(*image, 1, CROWN_FADE_SECONDS));
        return;
      }
  });
  tweens_.push_back(heart);
}

// [SECTION] Buttons and server events

void ResultGameplayRoundOverPanelHandler::OnClickNextRoundBtn() {
  Trace("-> OnClickNextRoundBtn");
  NetworkActionManager::Get().OnNextRoundStartButtonClick.Publish();
  // Locked after the press, so a second tap does not publish the event again while the panel
  // waits. FillPanel or ResetPanel unlocks it.
  if (nextRoundButton) nextRoundButton->SetInteractable(false);
}

// Follows the same pattern as OnClickNextRoundBtn: publish once, then stay locked until the next
// fill or reset.
void ResultGameplayRoundOverPanelHandler::OnClickShowResultBtn() {
  Trace("-> OnClickShowResultBtn");
  NetworkActionManager::Get().OnShowGameResultButtonClick.Publish();
  if (showGameResultButton) showGameResultButton->SetInteractable(false);
}

void ResultGameplayRoundOverPanelHandler::ManageWaitingForOpponentToClickNextRound(
    const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // With a false status or a bot as partner, the hint written by FillPanel stays.
  if (!data["status"].Bool() || StaticData::isPlayingWithBot) return;
  // The name goes through Markup::Literal, so tag-like characters in it show as typed, while the
  // coloured button caption next to it keeps its tag. The word order differs between the
  // languages, so each sentence is built separately.
  if (OwnLanguageIsHindi())
    SetNextMatchStartingTextTimer(
        Markup::Literal(StaticData::Partner().FirstName_HINDI) +
        " के \"<color=#FF9C00>अगला राउंड</color>\" पर क्लिक करने की प्रतीक्षा करें।");
  else
    SetNextMatchStartingTextTimer("Wait for " + Markup::Literal(StaticData::Partner().FirstName_ENG) +
                                  " to click on \"<color=#FF9C00>Next Round</color>\"");
}

// Records the coming game, both for the session and in the own record, and opens the gameplay
// panel for the games listed at the end.
void ResultGameplayRoundOverPanelHandler::ManageNextGameToBePlayed(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  const EnumGameplay game = ReadGameNameWithFallback(data["StartNextGame"].Text());
  Trace("-> ManageNextGameToBePlayed " + std::to_string(int(game)));
  auto& a = ActionManager::Get();
  // Stored before any event goes out, so listeners called below can already read the new game.
  StaticData::nextGameToBePlayed = game;
  // Has to precede the question for the count below: the answer then reflects the update, and it
  // decides which round's field is filled.
  a.OnUpdateTotalCategoriesOfGameplayed.Publish();
  const std::int32_t played = a.GetTotalcategoriesOfGamesPlayed.AskOr(0);
  // A count of 2 stores the game as Round2Game and 3 as Round3Game; other counts leave the record
  // alone. Without an own record this step is skipped and the panel change still follows.
  if (UserDataObject* own = StaticData::userDataStaticObject) {
    if (played == 3) own->Round3Game = game;
    if (played == 2) own->Round2Game = game;
  }
  // For other games the choice is recorded above, but no panel is switched from here.
  if (game == EnumGameplay::YesOrNo || game == EnumGameplay::Emoji)
    a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
}

}  // namespace vg
