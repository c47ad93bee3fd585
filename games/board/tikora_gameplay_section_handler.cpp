/*
 * Runs a Tikora match on screen from the server's messages. A turn message unlocks the empty
 * boxes, a press is sent out and locks the board, and the board update places the symbol, whoever
 * made the move. The match-over message starts a routine that waits for the last symbol's grow,
 * then shows highlight, line and result text; the pause message, or a short hold after the last
 * match, swaps the board for the result. ManageGameplayAndWinnerDeclaration does that swap and
 * also resets the board. The flag addingSymbolToBoxComplete ties the board update to the waiting
 * routine.
 */
#include "games/board/tikora_gameplay_section_handler.h"

#include <algorithm>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "games/board/tikora_box_handler.h"
#include "games/board/tikora_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line_renderer.h"
#include "screens/localized.h"

namespace vg {
namespace {

constexpr float GROW_SECONDS = 1;
constexpr float SHRINK_SECONDS = 0.1f;
constexpr float AFTER_GROW_SECONDS = 0.5f;
constexpr float DECLARATION_IN_SECONDS = 1;
constexpr float LAST_MATCH_HOLD_SECONDS = 2;
// Compared whole with the message field of the match-over event, so both texts must stay equal to
// what the server sends, dots included.
const char* const WIN_MESSAGE = "Game Win......";
const char* const DRAW_MESSAGE = "Game Draw......";

// An event names a player only by a non-empty id: a record that was never filled has none.
bool Names(const std::string& id, const std::string& known) {
  return !id.empty() && id == known;
}

}  // namespace

void TikoraGameplaySectionHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "TikoraGameplaySectionHandler", what);
}

// [SECTION] Activation

void TikoraGameplaySectionHandler::Awake() {
  SetHindiFontOnTextComponent();
}

void TikoraGameplaySectionHandler::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&TikoraGameplaySectionHandler::ManageResposeUpdateBoardOfBoxClick>(
      n.OnTikoraUpdateBoardReceivingAction);
  Subscribe<&TikoraGameplaySectionHandler::ManageTurnChangeTikora>(n.OnTikoraChangeTurnAction);
  Subscribe<&TikoraGameplaySectionHandler::ManageMatchRoundOverTikora>(
      n.OnTikoraMatchRoundOverAction);
  Subscribe<&TikoraGameplaySectionHandler::ManageDelayBetweenMatchRoundsTikora>(
      n.OnTikoraDelayBtWMatchRoundsAction);
  Subscribe<&TikoraGameplaySectionHandler::ManageCurrentQuestionTimerOver>(
      a.OnCurrentQuestionOrTurnTimerOver);
  if (StaticData::nextGameToBePlayed == EnumGameplay::Tikora) StartMatch();
}

void TikoraGameplaySectionHandler::OnDisable() {
  // Ready for the next activation: an empty board in view.
  ManageGameplayAndWinnerDeclaration(true);
  ShowTimeUpNotice(false);
  ownTurnOpen_ = false;
}

void TikoraGameplaySectionHandler::StartMatch() {
  Trace("-> StartMatch " + std::to_string(tikoraMatchCounter));
  TikoraMatchCount(std::to_string(tikoraMatchCounter));
  auto& a = ActionManager::Get();
  a.OnSetGameRoundProgressSliderMaxvalue.Publish(tikoraTotalgameplayRounds);
  a.OnSetGameRoundProgressSliderValue.Publish(tikoraMatchCounter);
  ManageGameplayAndWinnerDeclaration(true);
}

void TikoraGameplaySectionHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({tikoramatchRoundResultDeclaraionTxt, tikoraMatchCountTxt, tikoraTurnIndicatorTxt,
                tikoraNextMatchTimerIndicatorTxt, tikoraTimeUpNoticeTxt});
}

void TikoraGameplaySectionHandler::ShowTimeUpNotice(bool on) {
  if (on) SetScreenText(tikoraTimeUpNoticeTxt, Pick(tikora_texts::TIME_UP), OwnLanguage());
  if (tikoraTimeUpNoticeObject && tikoraTimeUpNoticeObject->ActiveSelf() != on)
    tikoraTimeUpNoticeObject->SetActive(on);
  // Each showing takes a new number and hands it to its own hide routine. With 3 seconds, a notice
  // at 0 and another at 2: the first routine wakes at 3, sees number 2 instead of 1 and leaves it;
  // the second hides it at 5.
  if (on) StartRoutine(HideTimeUpNoticeLater(++timeUpNoticesShown_));
}

Routine TikoraGameplaySectionHandler::HideTimeUpNoticeLater(int shown) {
  co_await WaitSeconds{timeUpNoticeSeconds};
  // A later notice keeps its own few seconds.
  if (shown == timeUpNoticesShown_) ShowTimeUpNotice(false);
}

// [SECTION] Text properties

std::string TikoraGameplaySectionHandler::TikoraMatchRoundResultDeclaraion() const {
  return tikoramatchRoundResultDeclaraionTxt ? tikoramatchRoundResultDeclaraionTxt->Text() : "";
}

void TikoraGameplaySectionHandler::TikoraMatchRoundResultDeclaraion(const Markup& value) {
  SetScreenText(tikoramatchRoundResultDeclaraionTxt, value, OwnLanguage());
}

void TikoraGameplaySectionHandler::TikoraMatchCount(const std::string& value) {
  SetScreenText(tikoraMatchCountTxt, Pick(tikora_texts::MATCH_COUNT) + value + "/3", OwnLanguage());
}

void TikoraGameplaySectionHandler::TikoraTurnIndicator(const std::string& value) {
  SetScreenText(tikoraTurnIndicatorTxt, value + Pick(tikora_texts::TURN_SUFFIX), OwnLanguage());
}

void TikoraGameplaySectionHandler::TikoraNextMatchTimerIndicator(const std::string& value) {
  SetScreenText(tikoraNextMatchTimerIndicatorTxt, Pick(tikora_texts::NEXT_MATCH) + value,
                OwnLanguage());
}

// [SECTION] Turns and presses

void TikoraGameplaySectionHandler::SetBoxesInteractable(bool emptyOnesOnly, bool on) {
  for (TikoraBoxHandler* box : tikoraBoxHandlerList) {
    if (!box || !box->BoxButton()) continue;
    // Unlocking skips taken boxes; locking passes false for emptyOnesOnly so that every box with a
    // button is covered.
    if (emptyOnesOnly && box->IsSymbolAddedToThisBox()) continue;
    box->BoxButton()->SetInteractable(on);
  }
}

// Acts only when both the id and the symbol fit the same player; any other message leaves board,
// label and turn flag as they were. The own player is tested first, then just one opponent, the
// bot or the partner, as isPlayingWithBot decides.
void TikoraGameplaySectionHandler::ManageTurnChangeTikora(const SocketArgs& args) {
  const JsonNode player = JsonNode::Parse(FirstArgText(args))["playerData"];
  const std::string id = player["playerId"].Text();
  const EnumTikoraSymbol symbol = ReadTikoraSymbol(player["symbol"].Text());
  Trace("-> ManageTurnChangeTikora " + id);
  const bool hindi = OwnLanguageIsHindi();
  if (Names(id, StaticData::Own().User_Id) && symbol == StaticData::Own().tikoraSymbolAssigned) {
    SetBoxesInteractable(/*emptyOnesOnly=*/true, true);
    TikoraTurnIndicator(Pick(tikora_texts::OWN_TURN));
    ownTurnOpen_ = true;
    // Forgets the press of an earlier turn or match, which could otherwise equal the box the
    // server now fills and hide the time-up notice.
    boxPressedThisTurn_ = -1;
  } else if (StaticData::isPlayingWithBot) {
    if (!Names(id, StaticData::Bot().botUser_Id) ||
        symbol != StaticData::Bot().botTikoraSymbolAssigned)
      return;
    ownTurnOpen_ = false;
    SetBoxesInteractable(false, false);
    TikoraTurnIndicator(tikora_texts::OpponentTurn(BotName(), hindi));
  } else if (Names(id, StaticData::Partner().User_Id) &&
             symbol == StaticData::Partner().tikoraSymbolAssigned) {
    ownTurnOpen_ = false;
    SetBoxesInteractable(false, false);
    TikoraTurnIndicator(tikora_texts::OpponentTurn(PartnerFirstName(), hindi));
  }
}

void TikoraGameplaySectionHandler::OnClickTikoraBox(int boxIndex) {
  Trace("-> OnClickTikoraBox " + std::to_string(boxIndex));
  NetworkActionManager::Get().OnClickTikoraBoxGame.Publish(boxIndex);
  // Kept for the board update, which compares it with the box the server filled. The turn stays
  // open until that message arrives.
  boxPressedThisTurn_ = boxIndex;
  // The symbol is placed when the server confirms the move; until the next turn nothing else
  // may be pressed.
  SetBoxesInteractable(false, false);
}

// [SECTION] Board updates

void TikoraGameplaySectionHandler::ManageResposeUpdateBoardOfBoxClick(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  const std::int32_t index = data["index"].Int();
  // The box is found by its own index, not by its place in the list, so the list may hold gaps or
  // another order.
  auto box = std::find_if(tikoraBoxHandlerList.begin(), tikoraBoxHandlerList.end(),
                          [index](TikoraBoxHandler* b) { return b && b->BoxIndex() == index; });
  if (box == tikoraBoxHandlerList.end()) return;
  Trace("-> ManageResposeUpdateBoardOfBoxClick " + std::to_string(index));
  TikoraBoxHandler& b = **box;
  const EnumTikoraSymbol symbol = ReadTikoraSymbol(data["symbol"].Text());
  // An own symbol during the open turn ends it. If box 4 was pressed and 4 is filled, nothing more
  // happens; if 7 is filled, or no box was pressed and the value is still -1, the server made the
  // move and the notice explains it. Clearing the flag means one turn raises at most one notice.
  if (ownTurnOpen_ && symbol == StaticData::Own().tikoraSymbolAssigned) {
    ownTurnOpen_ = false;
    if (index != boxPressedThisTurn_) ShowTimeUpNotice(true);
  }
  b.AllotedGameSymbolImage(symbol == EnumTikoraSymbol::X ? tikoraXSymbol : tikoraOSymbol);
  b.SetIsSymbolAddedToThisBox(true);
  // A box without a symbol object gives no tween; the flag is then not raised here, and the result
  // routine can wait until its time limit.
  if (TweenRef grow = b.AnimateSymbolScale(1, GROW_SECONDS, Ease::OutElastic))
    grow->OnComplete([this] { addingSymbolToBoxComplete = true; });
}

void TikoraGameplaySectionHandler::ManageCurrentQuestionTimerOver() {
  const bool full =
      std::all_of(tikoraBoxHandlerList.begin(), tikoraBoxHandlerList.end(),
                  [](TikoraBoxHandler* b) { return b && b->IsSymbolAddedToThisBox(); });
  // all_of is true for an empty list, hence the second test. Past this line every pointer is known
  // to be non-null, which the loop below relies on.
  if (!full || tikoraBoxHandlerList.empty()) return;
  for (TikoraBoxHandler* b : tikoraBoxHandlerList) b->AnimateSymbolScale(0, SHRINK_SECONDS);
}

// [SECTION] Match over

void TikoraGameplaySectionHandler::ManageMatchRoundOverTikora(const SocketArgs& args) {
  Trace("-> ManageMatchRoundOverTikora");
  // The match is decided: a press now could only send a move the server refuses.
  SetBoxesInteractable(false, false);
  // The routine takes the text by value, so its own copy lasts through the waits after args is
  // gone.
  StartRoutine(ShowMatchRoundOverResultTikora(FirstArgText(args)));
}

Routine TikoraGameplaySectionHandler::ShowMatchRoundOverResultTikora(std::string payload) {
  // The last symbol grows in before the result; a match decided without one waits no longer than
  // the limit.
  const double deadline = GetScene().Time() + matchOverGrowWaitLimit;
  auto grownOrTimedOut = [this, deadline] {
    return addingSymbolToBoxComplete || GetScene().Time() >= deadline;
  };
  // With the default limit of 1.5 seconds, a symbol placed at the same moment has grown after 1,
  // so its result shows at about 1.5; a match decided without a new symbol passes here at 1.5 and
  // shows its result at about 2.
  co_await WaitUntil{grownOrTimedOut};
  co_await WaitSeconds{AFTER_GROW_SECONDS};
  addingSymbolToBoxComplete = false;

  const JsonNode data = JsonNode::Parse(payload);
  const bool status = data["status"].Bool();
  const std::string message = data["message"].Text();
  // A win needs a true status and a draw a false one; any other pairing leaves the result text
  // alone.
  if (status && message == WIN_MESSAGE) {
    const JsonNode winner = data["Winner"];
    std::vector<std::int32_t> boxes;
    std::string pattern;
    // Collects the boxes twice: as numbers for the highlight and as joined text for the line.
    // Winner 2, 4, 6 gives the pattern 246, which WinningLinePoints looks up as a whole; the same
    // boxes in the order 6, 4, 2 would match no line.
    for (std::size_t i = 0; i < winner.Count(); ++i) {
      boxes.push_back(winner[i].Int());
      pattern += winner[i].ValueAsText();
    }
    ActionManager::Get().OnTikoraShowWinnerPatternOnBox.Publish(boxes);
    DrawLineOnWinningPattern(pattern);
    ShowWinner(payload);
  } else if (!status && message == DRAW_MESSAGE) {
    TikoraMatchRoundResultDeclaraion(Pick(tikora_texts::DRAW));
  }
  // The switch after an earlier match comes with the pause message. With three matches, the third
  // starts the hold here, unless the result is already in view.
  if (tikoraMatchCounter == tikoraTotalgameplayRounds && !ResultDeclarationShowing())
    StartRoutine(HoldWinningAnimationTikora());
}

// Stores the points and last game on whichever player the id names, and announces the new total;
// an id that names none of the three changes nothing. The points are a total that replaces the
// stored one, not an amount to add.
void TikoraGameplaySectionHandler::ShowWinner(const std::string& payload) {
  const JsonNode player = JsonNode::Parse(payload)["playerData"];
  const std::string id = player["playerId"].Text();
  const std::int64_t points = player["gamePoints"].Long();
  const EnumGameplay lastPlayed = ReadGameNameWithFallback(player["lastPlayedGame"].Text());
  const bool hindi = OwnLanguageIsHindi();
  auto& a = ActionManager::Get();
  if (Names(id, StaticData::Own().User_Id)) {
    UserDataObject& own = *StaticData::userDataStaticObject;  // the id named it
    TikoraMatchRoundResultDeclaraion(tikora_texts::OwnWin(hindi));
    own.TikoraGamePoints = own.TotalGameplayPoints = points;
    a.OnSetPlayerTotalGameplayPointsValue.Publish(own.TotalGameplayPoints);
    own.LastPlayedGameplay = lastPlayed;
  } else if (Names(id, StaticData::Partner().User_Id)) {
    PartnerDataObject& partner = *StaticData::matchedPartnerStaticObject;
    TikoraMatchRoundResultDeclaraion(
        tikora_texts::OpponentWin(PartnerFirstName(), hindi));
    partner.TikoraGamePoints = partner.TotalGameplayPoints = points;
    a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(partner.TotalGameplayPoints);
    partner.LastPlayedGameplay = lastPlayed;
  } else if (Names(id, StaticData::Bot().botUser_Id)) {
    BotPlayerDataObject& bot = *StaticData::botPlayerStaticObject;
    TikoraMatchRoundResultDeclaraion(tikora_texts::OpponentWin(bot.botName, hindi));
    bot.botTikoraGamePoints = bot.botGamePoints = points;
    a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(bot.botGamePoints);
    bot.botLastPlayedGameplay = lastPlayed;
  }
}

Routine TikoraGameplaySectionHandler::HoldWinningAnimationTikora() {
  co_await WaitSeconds{LAST_MATCH_HOLD_SECONDS};
  ManageGameplayAndWinnerDeclaration(false);
}

// [SECTION] The pause and switching board and result

void TikoraGameplaySectionHandler::ManageDelayBetweenMatchRoundsTikora(const SocketArgs& args) {
  // Switches only while the result is not yet in view; later pause messages change just the
  // number, without restarting the result's scale-in.
  if (!ResultDeclarationShowing()) ManageGameplayAndWinnerDeclaration(false);
  TikoraNextMatchTimerIndicator(
      std::to_string(JsonNode::Parse(FirstArgText(args))["delayBetweenTwoRoundTimer"].Int()));
}

bool TikoraGameplaySectionHandler::ResultDeclarationShowing() const {
  return matchRoundResultDeclarationObject && matchRoundResultDeclarationObject->ActiveSelf();
}

void TikoraGameplaySectionHandler::ManageGameplayAndWinnerDeclaration(bool enableGameplaySection) {
  const bool e = enableGameplaySection;
  if (e) {
    for (TikoraBoxHandler* box : tikoraBoxHandlerList) {
      if (!box) continue;
      box->AllotedGameSymbolImage(Sprite{});
      box->SetIsSymbolAddedToThisBox(false);
      if (GameObject* symbol = box->AllotedGameSymbolRectTransform())
        symbol->Rect().SetSize({boxAllotedGameSymbolSize, boxAllotedGameSymbolSize});
      // Scale 0 is where the next symbol's grow begins; this also replaces a grow still running
      // from the last match.
      box->AnimateSymbolScale(0, SHRINK_SECONDS);
    }
    // A new match: a box is pressable only once the server gives the player a turn, and only a
    // symbol grown on this board may let its result show.
    SetBoxesInteractable(false, false);
    addingSymbolToBoxComplete = false;
    Show(winningPatternLineObject, false);
    // A win whose boxes name none of the eight lines leaves the points as they are; collapsed,
    // they cannot draw the last match's line again.
    if (winningPatternLineRenderer) winningPatternLineRenderer->SetPoints({}, {});
  }
  Show(tikoraGameplayAreaObject, e);
  Show(matchRoundResultDeclarationObject, !e);
  if (GameObject* declaration = matchRoundResultDeclarationRectTransform) {
    // A quick change of view could leave the previous scaling alive, and both would write the same
    // scale. The result bounces in to 1 over a second and is returned to 0 in a tenth, ready for
    // its next entrance.
    if (declarationScale_) declarationScale_->Kill();
    auto& tweens = Tweens::Of(GetScene());
    declarationScale_ = e ? tweens.Scale(*declaration, 0, SHRINK_SECONDS)
                          : tweens.Scale(*declaration, 1, DECLARATION_IN_SECONDS);
    if (!e) declarationScale_->SetEase(Ease::OutBounce);
  }
  Show(tikoraMatchCountObject, e);
  Show(tikoraTurnIndicatorObject, e);
  Show(tikoraNextMatchTimerIndicatorObject, !e);
}

}  // namespace vg
