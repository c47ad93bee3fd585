#pragma once
// GamePlayPanelHandler: the frame around the three game sections: header, player cards, points,
// progress slider and chat strip. Activating the panel activates the section of the round's game.
//
// It turns the question and turn timers into the countdown, the three round-over events into the
// round result (filled while that panel is still closed, then shown: game_play_round_over.cpp),
// and the chat pause and resume events into the on-hold indicator.
#include <cstdint>
#include <string>

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"
#include "platform/ui/sprite.h"

namespace vg {

class ChatManager;
class EmojiGameplaySectionHandler;
class GameObject;
class Image;
class Label;
class RawImage;
class ResultGameplayRoundOverPanelHandler;
class Slider;
class TikoraGameplaySectionHandler;
class YesOrNoGameplaySectionHandler;

class GamePlayPanelHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Label* currentGameToBePlayedTitleText = nullptr;
  Label* currentTimerText = nullptr;
  RawImage* playerProfilePicImage = nullptr;
  RawImage* matchedPlayerProfilePicImage = nullptr;
  Label* playerNameGamePanelTxt = nullptr;
  Label* matchedPartnerNameGamePanelTxt = nullptr;
  Label* playerPoints = nullptr;
  Label* matchedPlayerPoints = nullptr;
  Slider* gameRoundProgressSlider = nullptr;
  TikoraGameplaySectionHandler* tikoraGameplaySectionHandler = nullptr;
  EmojiGameplaySectionHandler* emojiGameplaySectionHandler = nullptr;
  YesOrNoGameplaySectionHandler* yesOrNoGameplaySectionHandler = nullptr;
  ChatManager* chatManager = nullptr;
  GameObject* velloraTitleObject = nullptr;
  GameObject* bottomChatSectionObject = nullptr;
  GameObject* chatPromptbackgroundObject = nullptr;
  GameObject* chatPauseResumeIndicatorObject = nullptr;
  Label* chatPauseIndicatorTxt = nullptr;
  Label* playerCurrentGameRoundPoints = nullptr;
  Label* matchedPlayerCurrentGameRoundPoints = nullptr;
  GameObject* playerGameRoundCurrentScoreObject = nullptr;
  GameObject* matchedPlayerGameRoundCurrentScoreObject = nullptr;
  GameObject* playerTikoraSymbolObject = nullptr;
  GameObject* matchedPlayerTikoraSymbolObject = nullptr;
  // The heart (X) or smiley (O) inside each symbol object, from the records' assigned symbols.
  Image* playerTikoraSymbolImage = nullptr;
  Image* matchedPlayerTikoraSymbolImage = nullptr;
  Sprite heartSymbolSprite;
  Sprite smileySymbolSprite;

  // State.
  std::int32_t targetValueToSetOnSlider = 0;
  bool isSliderValueUpdated = false;

  std::string PlayerTotalGamePoints() const;
  void SetPlayerTotalGamePoints(const std::string& value);
  std::string MatchedPlayerTotalGamePoints() const;
  void SetMatchedPlayerTotalGamePoints(const std::string& value);

  // The board section, for the symbol assignment that sets the match counter before each match.
  TikoraGameplaySectionHandler* GetTikoraGameplaySectionHandler() const {
    return tikoraGameplaySectionHandler;
  }

  // Hub handlers.
  void SetGameProgressSliderValue(std::int32_t value);
  void SetGameProgressSliderMaxValue(std::int32_t value);
  void SetOwnPlayerCurrentGamePoints(std::int64_t value);
  void SetMatchedPartnerCurrentGamePoints(std::int64_t value);
  void SetOwnPlayerTotalGamePoints(std::int64_t value);
  void SetMatchedPartnerTotalGamePoints(std::int64_t value);
  void SetCurrentQuestionTurnTimerInUI(const SocketArgs& args);
  void ManageEachGameplayRoundOverAction(const SocketArgs& args);
  void ManageGameplayPauseOnChatStart(const SocketArgs& args);
  void ManageGameplayResumeOnChatEnd(const SocketArgs& args);

  void SetCurrentGameRoundCurrentScoreOrSymbol(EnumGameplay game);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetUpPlayers();
  void ShowChatPause(bool on);
  void FillRoundResult(ResultGameplayRoundOverPanelHandler& result, EnumGameplay game);
  void SetHindiFontOnTextComponent();
  void SetTotalPointsLabel(Label* label, const std::string& value);
  void Trace(const std::string& what) const;
};

}  // namespace vg
