#pragma once
// TikoraGameplaySectionHandler: the Tikora board section of the gameplay panel; activating it
// starts a match. The server owns the board: the section lets the player press an empty box on
// their own turn, reports the press, and shows what the server decided: symbols growing into
// their boxes, the winning boxes' highlight and the line across them, the match result, and the
// pause before the next match. The symbol assignment sets the match number before each match and
// reopens the gameplay panel, which brings the section back with an empty board.
//
// [SECTION] Settings and state
// [SECTION] Text properties
// [SECTION] Hub handlers and the box press
// [SECTION] Board steps (the winning line: tikora_winning_line.cpp)
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/socketio/socket_args.h"
#include "platform/text/markup.h"
#include "platform/ui/sprite.h"

namespace vg {

class GameObject;
class Label;
class LineRenderer;
class TikoraBoxHandler;

class TikoraGameplaySectionHandler : public Component {
 public:
  // [SECTION] Settings and state
  bool isLogsEnable = false;
  std::int32_t tikoraTotalgameplayRounds = 3;      // matches per round
  GameObject* tikoraGameplayAreaObject = nullptr;  // the board with the nine boxes
  GameObject* matchRoundResultDeclarationObject = nullptr;
  GameObject* matchRoundResultDeclarationRectTransform = nullptr;  // scaled in and out
  Label* tikoramatchRoundResultDeclaraionTxt = nullptr;
  GameObject* tikoraMatchCountObject = nullptr;
  Label* tikoraMatchCountTxt = nullptr;
  GameObject* tikoraTurnIndicatorObject = nullptr;
  Label* tikoraTurnIndicatorTxt = nullptr;
  GameObject* tikoraNextMatchTimerIndicatorObject = nullptr;
  Label* tikoraNextMatchTimerIndicatorTxt = nullptr;
  // The server plays a turn whose time has run out; when it played the own one, this says so for
  // a few seconds, over the turn label, so that a symbol the player did not place is explained.
  GameObject* tikoraTimeUpNoticeObject = nullptr;
  Label* tikoraTimeUpNoticeTxt = nullptr;
  float timeUpNoticeSeconds = 3;
  Sprite tikoraXSymbol;  // board symbols
  Sprite tikoraOSymbol;
  std::vector<TikoraBoxHandler*> tikoraBoxHandlerList;
  GameObject* tikoraGameplayAreaChildObject = nullptr;  // the box holder; bounds the winning line
  GameObject* winningPatternLineObject = nullptr;
  LineRenderer* winningPatternLineRenderer = nullptr;
  std::int32_t tikoraBoxSize = 0;  // box side and the gap between boxes, in the board's units
  std::int32_t tikoraSpaceBox = 0;
  float boxAllotedGameSymbolSize = 200;  // side of a box's symbol when a match starts
  float lineDrawingDuration = 0.5f;      // seconds to draw the winning line
  // How long the match result waits for a symbol's grow before it shows anyway, so that a match
  // decided without a new symbol still shows its result.
  float matchOverGrowWaitLimit = 1.5f;

  std::int32_t tikoraMatchCounter = 0;     // the current match number
  bool addingSymbolToBoxComplete = false;  // a symbol's grow finished; cleared per result

  std::int32_t TikoraMatchNoCounter() const { return tikoraMatchCounter; }
  void SetTikoraMatchNoCounter(std::int32_t match) { tikoraMatchCounter = match; }

  // [SECTION] Text properties: each setter formats its label in the own language.
  std::string TikoraMatchRoundResultDeclaraion() const;
  void TikoraMatchRoundResultDeclaraion(const Markup& value);
  void TikoraMatchCount(const std::string& value);
  void TikoraTurnIndicator(const std::string& value);
  void TikoraNextMatchTimerIndicator(const std::string& value);

  // [SECTION] Hub handlers and the box press
  void ManageTurnChangeTikora(const SocketArgs& args);
  void ManageResposeUpdateBoardOfBoxClick(const SocketArgs& args);
  void ManageMatchRoundOverTikora(const SocketArgs& args);
  void ManageDelayBetweenMatchRoundsTikora(const SocketArgs& args);
  void ManageCurrentQuestionTimerOver();
  void OnClickTikoraBox(int boxIndex);

  // [SECTION] Board steps
  // true: an empty board in view; false: the match result and the next-match countdown.
  void ManageGameplayAndWinnerDeclaration(bool enableGameplaySection);
  // Places the line's two points for a pattern such as "246" and draws it.
  void DrawLineOnWinningPattern(const std::string& pattern);
  // The line's ends for a pattern, x to the right and y upwards from the board's centre; false
  // for a text that is none of the eight lines.
  bool WinningLinePoints(const std::string& pattern, Vec2& from, Vec2& to) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartMatch();
  Routine ShowMatchRoundOverResultTikora(std::string payload);
  Routine HoldWinningAnimationTikora();
  Routine AnimateLineDrawing();
  void ShowWinner(const std::string& payload);
  bool ResultDeclarationShowing() const;
  void SetBoxesInteractable(bool emptyOnesOnly, bool on);
  void SetHindiFontOnTextComponent();
  void Trace(const std::string& what) const;
  void ShowTimeUpNotice(bool on);
  Routine HideTimeUpNoticeLater(int shown);

  TweenRef declarationScale_;
  // The own turn is open: the next own symbol placed is the server's when it is not the box the
  // player pressed during this turn (-1: none pressed).
  bool ownTurnOpen_ = false;
  std::int32_t boxPressedThisTurn_ = -1;
  int timeUpNoticesShown_ = 0;
};

}  // namespace vg
