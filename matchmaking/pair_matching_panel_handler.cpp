/*
 * Leads the pairing screen from activation to the game countdown. PrepareSearch starts one of
 * three routines: a rematch with the same opponent, a challenge, or an ordinary search. Hub
 * signals then bring a partner, the bot or a failure, possibly while cards are still sliding. The
 * flags gameChallengePartnerFound, searchEnded_ and greeted_ carry that news between handlers and
 * routines, so they must be cleared before each new search. ResetPanel provides the hidden state
 * from which the animations start.
 */
#include "matchmaking/pair_matching_panel_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "matchmaking/matchmaking_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText CONNECTING{"Connecting with Game Challenge Partner...",
                               "गेम चुनौती के लिए साथी से कनेक्ट कर रहे हैं..."};
const LocalizedText CHALLENGE_FAILED{
    "Game Challenge partner is currently unavailable to play the game.",
    "गेम चुनौती साथी वर्तमान में खेलने के लिए अनुपलब्ध है।"};
const LocalizedText FIRST_GAME_YES_OR_NO{"Yes or No Game starts...", "हाँ या नहीं गेम शुरू होता है..."};
const LocalizedText FIRST_GAME_TIKORA{"Tikora Game starts...", "टिकोरा गेम शुरू होता है..."};
const LocalizedText FIRST_GAME_EMOJI{"Glyphara Game starts...", "ग्लिफारा, गेम शुरू होता है..."};
const LocalizedText PLAY_NOW{"Play Now", "अब खेलें"};
const LocalizedText FIND_NEW_PARTNER{"Find New Partner", "नया साथी ढूंढें"};

constexpr float HIDE_SECONDS = 0.25f;

// Every value other than YesOrNo and Tikora falls to the Glyphara text, so a further game needs
// its own case here.
const LocalizedText& FirstGameText(EnumGameplay game) {
  switch (game) {
    case EnumGameplay::YesOrNo:
      return FIRST_GAME_YES_OR_NO;
    case EnumGameplay::Tikora:
      return FIRST_GAME_TIKORA;
    default:
      return FIRST_GAME_EMOJI;
  }
}

}  // namespace

void PairMatchingPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "PairMatchingPanelHandler", what);
}

void PairMatchingPanelHandler::SetText(Label* label, const std::string& text) {
  SetScreenText(label, text, OwnLanguage());
}

// [SECTION] Activation and reset

void PairMatchingPanelHandler::Awake() {
  // The first showing animates exactly as every later one: from the reset state.
  ResetPanel();
  // Once is enough: ResetPanel empties or hides texts but leaves fonts and the two button captions
  // alone.
  SetHindiFontOnTextComponent();
}

// The handlers are subscribed before PrepareSearch, because the routine it starts may publish the
// search request.
void PairMatchingPanelHandler::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&PairMatchingPanelHandler::SetTimerTxt>(n.GameRoundCounterStartAction);
  Subscribe<&PairMatchingPanelHandler::MatchingPartnerFoundPairMatchingScreenAction>(
      a.MatchedPartnerProfileSeter);
  Subscribe<&PairMatchingPanelHandler::SetGameStartPlayerDataOnThisPanel>(
      a.OnGameStartTimerPlayerDataAction);
  Subscribe<&PairMatchingPanelHandler::MatchingPartnerNotFoundForGameplayPairMatchingPanel>(
      a.OnNoMatchingPartnerFound);
  Subscribe<&PairMatchingPanelHandler::GameChallengePartnerNotFoundForGameplayPairMatchingPanel>(
      a.OnGameChallengePartnerNotFound);
  PrepareSearch();
}

void PairMatchingPanelHandler::OnDisable() {
  // A slide still running would carry a card back on-screen after the reset.
  StopAnimations();
  ResetPanel();
}

// Compares the picture on every frame, so one that reaches the own record after the panel opened
// still appears. The texture is set only when it differs.
void PairMatchingPanelHandler::Update() {
  if (playerProfilePic &&
      playerProfilePic->GetTexture() != StaticData::Own().playerProfilePicTexture)
    playerProfilePic->SetTexture(StaticData::Own().playerProfilePicTexture);
}

// Fills in the own side and chooses the routine. A rematch is tested first and therefore wins over
// a challenge; an ordinary search is what remains.
void PairMatchingPanelHandler::PrepareSearch() {
  Trace("-> PrepareSearch");
  auto& a = ActionManager::Get();
  StaticData::isPlayingWithBot = false;
  // ResetPanel does not touch this button, so it is locked here until there is a partner to look
  // at.
  if (matchingPartnerProfileBtn) matchingPartnerProfileBtn->SetInteractable(false);
  if (playerProfilePic) playerProfilePic->SetTexture(StaticData::Own().playerProfilePicTexture);
  const bool challenge = StaticData::gameType == EnumGameType::gamechallenge;
  // In a rematch this text is replaced at once by the greeting below.
  SetText(MatchDetailsTxt, Pick(challenge ? CONNECTING : SEARCHING_TEXT));
  SetText(playerProfileNameTxt, OwnFirstName());
  a.OnSetValueOfTotalCategoriesOfGamesPlayed.Publish(0);

  // Here the opponent is already known, so nothing is searched for: greeting, picture and
  // ex-partner line are set before the cards slide in. The line is shown without looking at
  // IsExPartner, since the two are playing together again.
  if (a.CheckIfGameplayToStartWithSameOpponentPlayer.AskOr(false)) {
    SetGameStartPlayerDataOnThisPanel();
    ShowPartnerInCard();
    if (PlayedWithMatchedPartnerTxt) {
      SetText(PlayedWithMatchedPartnerTxt, ExPartnerText(StaticData::Partner(), OwnLanguage()));
      Show(&PlayedWithMatchedPartnerTxt->Object(), true);
    }
    Show(VelloraTitleObject, false);
    StartRoutine(SameOpponentAnimation());
  } else if (challenge) {
    // Stays visible until the challenged partner arrives or is reported as unavailable.
    Show(connectingGameChallengePartnerLoadingImageObject, true);
    StartRoutine(ChallengeAnimation());
  } else {
    StartRoutine(ProfileAnimation());
  }
}

// Restores the state the animations count on: own card out to the left, partner card out to the
// right, heart and names invisible. It runs in Awake and after each closing, so the panel is ready
// before it is shown.
void PairMatchingPanelHandler::ResetPanel() {
  SetText(gameToStartTxt, "");
  SetText(MatchDetailsTxt, "");
  Show(GameStartTimerObject, false);
  Show(GameStartTextObject, false);
  if (matchingPartnerProfilePic) Show(&matchingPartnerProfilePic->Object(), false);
  Show(partnerFoundProfileUpperMaskObject, false);
  Show(playWithBotBtnObject, false);
  Show(findNewPartnerBtnObject, false);
  Show(connectingGameChallengePartnerLoadingImageObject, false);
  if (PlayedWithMatchedPartnerTxt) Show(&PlayedWithMatchedPartnerTxt->Object(), false);
  SetButtonsInteractable(true);
  // Local y grows upwards in the positions the screen was designed with.
  if (ownPlayerProfilePicFrame)
    ownPlayerProfilePicFrame->Rect().SetAnchoredPosition({-CARD_HIDDEN_X, -CARD_LOCAL_Y});
  if (matchedPartnerProfilePicFrame)
    matchedPartnerProfilePicFrame->Rect().SetAnchoredPosition({CARD_HIDDEN_X, -CARD_LOCAL_Y});
  // ScaleHeart later grows it from 0 to 1.
  if (vsHeartRectTransform) vsHeartRectTransform->Rect().SetScale(0);
  // White with alpha 0: FadeName changes only the alpha, so the names come in as white.
  for (Label* name : {playerProfileNameTxt, matchedPartnerProfileNameTxt})
    if (name) name->SetColor(Color{1, 1, 1, 0});
  // Left true, it would end the wait in the next ChallengeAnimation at once and show the previous
  // partner.
  gameChallengePartnerFound = false;
  // Left true, searchEnded_ would make ProfileAnimation stop before it asks for a partner, and
  // greeted_ would suppress the partner-found text.
  searchEnded_ = greeted_ = false;
  Show(VelloraTitleObject, true);
}

void PairMatchingPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({PlayedWithMatchedPartnerTxt, gameToStartTxt, MatchDetailsTxt,
                findNewPartnerButtonTxt, playWithBotButtonTxt, matchedPartnerProfileNameTxt,
                playerProfileNameTxt});
  if (findNewPartnerButtonTxt) findNewPartnerButtonTxt->SetText(FIND_NEW_PARTNER.hindi);
  if (playWithBotButtonTxt) playWithBotButtonTxt->SetText(PLAY_NOW.hindi);
}

// [SECTION] Partner, bot and challenge

void PairMatchingPanelHandler::ShowPartnerInCard() {
  if (matchingPartnerProfilePic) {
    matchingPartnerProfilePic->SetTexture(StaticData::Partner().playerProfilePicTexture);
    Show(&matchingPartnerProfilePic->Object(), true);
  }
  SetText(matchedPartnerProfileNameTxt, PartnerFirstName());
}

// Shows either the ex-partner line or the title. Both are set on each call, so a new partner also
// undoes what an ex-partner left behind.
void PairMatchingPanelHandler::ShowExPartnerLineIfAny() {
  const bool exPartner = StaticData::Partner().IsExPartner;
  if (PlayedWithMatchedPartnerTxt) {
    if (exPartner)
      SetText(PlayedWithMatchedPartnerTxt, ExPartnerText(StaticData::Partner(), OwnLanguage()));
    Show(&PlayedWithMatchedPartnerTxt->Object(), exPartner);
  }
  Show(VelloraTitleObject, !exPartner);
}

// In a challenge this only raises the flag; ChallengeAnimation is waiting for it and does the
// revealing once the card has slid in. Otherwise the partner is revealed right here.
void PairMatchingPanelHandler::MatchingPartnerFoundPairMatchingScreenAction() {
  Trace("-> MatchingPartnerFoundPairMatchingScreenAction");
  if (StaticData::gameType == EnumGameType::gamechallenge)
    gameChallengePartnerFound = true;
  else
    ManageMatchingPartnerProfilePicAndScrolling(true);
  // Keeps ProfileAnimation from asking again: its slides take 1 second, so a partner arriving
  // after half a second is here before the routine reaches its request.
  searchEnded_ = true;
  // The pair data can overtake a slow partner picture; its greeting stays.
  if (!greeted_) SetText(MatchDetailsTxt, PartnerFoundText(StaticData::Partner(), OwnLanguage()));
  ShowExPartnerLineIfAny();
}

// Ends the searching strip and reveals the opponent, partner or bot; with false it does nothing.
// The picture is set before its object is shown, so the previous opponent's does not flash up.
void PairMatchingPanelHandler::ManageMatchingPartnerProfilePicAndScrolling(bool reveal) {
  if (!reveal) return;
  // PrepareSearch clears this flag, so for a bot it has to be set again before this call. It
  // decides whether the profile button can be pressed.
  const bool bot = StaticData::isPlayingWithBot;
  if (matchingPartnerProfilePic) {
    matchingPartnerProfilePic->SetTexture(OpponentPicture());
  }
  if (matchingPartnerProfileBtn) matchingPartnerProfileBtn->SetInteractable(!bot);
  ActionManager::Get().OnStopScrollSearchingPartner.Publish(true);
  if (matchingPartnerProfilePic) Show(&matchingPartnerProfilePic->Object(), true);
  Show(partnerFoundProfileUpperMaskObject, true);
  SetText(matchedPartnerProfileNameTxt, OpponentName());
  RevealAnimation();
}

// Greets both players by name. Setting greeted_ makes the greeting final for this search,
// whichever of the pair data and the partner signal comes first. The offers are hidden because the
// opponent is settled.
void PairMatchingPanelHandler::SetGameStartPlayerDataOnThisPanel() {
  Trace("-> SetGameStartPlayerDataOnThisPanel");
  const std::string own = OwnFirstName();
  const std::string opponent = OpponentName();
  if (OwnLanguageIsHindi())
    SetText(MatchDetailsTxt,
            "नमस्ते " + own + " और " + opponent + ", देखते हैं कि तुम कितने मेल खाते हो एक मजेदार खेल के जरिए।");
  else
    SetText(MatchDetailsTxt, "Hi " + own + " and " + opponent +
                                 ",\nLet's see how compatible you are \n by playing a fun game.");
  greeted_ = true;
  Show(playWithBotBtnObject, false);
  Show(findNewPartnerBtnObject, false);
}

// Offers the bot beside a new search. The bot is revealed in the card like a partner, and
// searchEnded_ stops a ProfileAnimation still sliding from sending another request.
void PairMatchingPanelHandler::MatchingPartnerNotFoundForGameplayPairMatchingPanel() {
  Trace("-> MatchingPartnerNotFoundForGameplayPairMatchingPanel");
  const std::string name = StaticData::Bot().botName;
  SetText(MatchDetailsTxt, OwnLanguageIsHindi() ? name + " खेलने के लिए उपलब्ध है।"
                                                : name + " is available to play the game.");
  Show(playWithBotBtnObject, true);
  Show(findNewPartnerBtnObject, true);
  searchEnded_ = true;
  ManageMatchingPartnerProfilePicAndScrolling(true);
}

// A failed challenge offers only a new search, not the bot. The partner card is still off-screen
// at this point; OnFindNewPartner slides it in.
void PairMatchingPanelHandler::GameChallengePartnerNotFoundForGameplayPairMatchingPanel() {
  Trace("-> GameChallengePartnerNotFoundForGameplayPairMatchingPanel");
  Show(connectingGameChallengePartnerLoadingImageObject, false);
  searchEnded_ = true;
  SetText(MatchDetailsTxt, Pick(CHALLENGE_FAILED));
  Show(playWithBotBtnObject, false);
  Show(findNewPartnerBtnObject, true);
}

// [SECTION] Buttons and countdown

void PairMatchingPanelHandler::SetButtonsInteractable(bool on) {
  if (playWithBotBtn) playWithBotBtn->SetInteractable(on);
  if (findNewPartnerBtn) findNewPartnerBtn->SetInteractable(on);
}

// Locks both buttons, so that neither a second click nor a new search can follow the choice.
// ResetPanel unlocks them.
void PairMatchingPanelHandler::OnPlayNowWithBotBtnClick() {
  Trace("-> OnPlayNowWithBotBtnClick");
  NetworkActionManager::Get().OnPlayWithAISelection.Publish(StaticData::Bot().botName);
  SetButtonsInteractable(false);
}

// Turns the screen back to searching without closing it: the flags are cleared, the request sent,
// the strip started and the last opponent hidden.
void PairMatchingPanelHandler::OnFindNewPartner() {
  Trace("-> OnFindNewPartner");
  // ChallengeAnimation slides the partner card in only after a partner has come, so it is done
  // here instead. The game type has to leave gamechallenge, or the next partner signal would
  // merely raise the flag and not reveal anyone.
  if (StaticData::gameType == EnumGameType::gamechallenge) {
    SlideCard(matchedPartnerProfilePicFrame, CARD_SHOWN_X);
    ActionManager::Get().SetGameType.Publish(EnumGameType::matchfinding);
  }
  SetButtonsInteractable(false);
  // Cleared before the request goes out, so that they describe the new search and its answer can
  // set them again.
  searchEnded_ = greeted_ = false;
  NetworkActionManager::Get().OnFindingNewPartner.Publish();
  StartSearchingStrip();
  if (matchingPartnerProfilePic) Show(&matchingPartnerProfilePic->Object(), false);
  Show(partnerFoundProfileUpperMaskObject, false);
  // Heart and name go back to invisible within a quarter of a second, ready for the next
  // RevealAnimation.
  ScaleHeart(0, HIDE_SECONDS, DEFAULT_EASE);
  FadeName(matchedPartnerProfileNameTxt, 0, HIDE_SECONDS);
  SetText(MatchDetailsTxt, Pick(SEARCHING_TEXT));
  Show(playWithBotBtnObject, false);
  Show(findNewPartnerBtnObject, false);
  // Both buttons are hidden by now; they are unlocked for the next offer.
  SetButtonsInteractable(true);
}

// Each tick shows the time left and names the first game, read from the JSON in the first
// argument.
void PairMatchingPanelHandler::SetTimerTxt(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  Show(GameStartTimerObject, true);
  Show(GameStartTextObject, true);
  if (MatchStartingTimerTxt)
    MatchStartingTimerTxt->SetText(FormatCountdown(data["gameStart"].Float()));
  // An unknown game name leaves the countdown visible but keeps the previous game text and next
  // game.
  const auto game = ReadGameNameStrict(data["StartFirstGame"].Text());
  if (!game) return;
  SetText(gameToStartTxt, Pick(FirstGameText(*game)));
  // The game is kept in two places: as the next one to play and, if there is a user record, as
  // that user's first-round game.
  StaticData::nextGameToBePlayed = *game;
  if (StaticData::userDataStaticObject) StaticData::userDataStaticObject->Round1Game = *game;
}

}  // namespace vg
