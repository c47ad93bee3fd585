#pragma once
// ActionManager: the hub of screen and game traffic. One member per channel, in the order of the
// channel table. Notification channels start with a do-nothing handler (publishers call them
// without a check); query channels start empty.
//
// [SECTION] Panels, audio, round scores          1-14
// [SECTION] Shared assets, host id, session flags 15-37
// [SECTION] Session coordinator state, emoji input, round timer  38-54
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/hub_channel.h"
#include "platform/render/texture.h"
#include "platform/text/font.h"
#include "platform/ui/sprite.h"

namespace vg {

class GameObject;

struct ActionManager {
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // The process-wide instance.
  static ActionManager& Get() {
    static ActionManager hub;
    return hub;
  }
  const HubChannelList& Channels() const { return channels_; }

 private:
  HubChannelList channels_;  // first: every channel below registers itself here

 public:
  // [SECTION] Panels, audio, round scores
  VG_HUB_CHANNEL(OnEnableOneAndDisableRestUIPanel, void(UIPanelEnum), DoNothing);
  VG_HUB_CHANNEL(OnEnableOneUIPanel, void(UIPanelEnum), DoNothing);
  VG_HUB_CHANNEL(OnDisableOneUIPanel, void(UIPanelEnum), DoNothing);
  VG_HUB_CHANNEL(CheckIfUIPanelIsEnabled, bool(UIPanelEnum), None);
  VG_HUB_CHANNEL(GetUIPanelObject, GameObject*(UIPanelEnum), None);
  VG_HUB_CHANNEL(CallToManageGameMusic, void(), DoNothing);
  VG_HUB_CHANNEL(CallToPlaySound, void(EnumGameSounds), DoNothing);
  VG_HUB_CHANNEL(CallToControlAudioSources, void(EnumGameAudioControl), DoNothing);
  VG_HUB_CHANNEL(OnSetGameRoundProgressSliderValue, void(std::int32_t), DoNothing);
  VG_HUB_CHANNEL(OnSetGameRoundProgressSliderMaxvalue, void(std::int32_t), DoNothing);
  VG_HUB_CHANNEL(OnSetPlayerCurrentGameRoundPointsValue, void(std::int64_t), DoNothing);
  VG_HUB_CHANNEL(OnSetMatchedPartnerCurrentGameRoundPointsValue, void(std::int64_t), DoNothing);
  VG_HUB_CHANNEL(OnSetPlayerTotalGameplayPointsValue, void(std::int64_t), DoNothing);
  VG_HUB_CHANNEL(OnSetMatchedPartnerTotalGameplayPointsValue, void(std::int64_t), DoNothing);

  // [SECTION] Shared assets, host id, session flags
  VG_HUB_CHANNEL(GetHindiFont, FontHandle(), None);  // AskOr(FontHandle{}): no font
  VG_HUB_CHANNEL(GetDefaultGenderTextureForProfile, TextureRef(EnumGender),
                 None);  // AskOr(nullptr)
  VG_HUB_CHANNEL(GetSpriteForMatchedPartnerLikeUnlike, Sprite(bool), None);
  VG_HUB_CHANNEL(GetOwnPlayerCustomIDToSetStaticData, std::string(), None);
  // The member's token from the handshake, for the Bearer header; AskOr("") when there is none.
  VG_HUB_CHANNEL(GetOwnPlayerAuthToken, std::string(), None);
  VG_HUB_CHANNEL(OnInitiateHapticFeedback, void(), DoNothing);
  VG_HUB_CHANNEL(OnSocketDisconnectResetGameData, void(), DoNothing);
  VG_HUB_CHANNEL(SetGameType, void(EnumGameType), DoNothing);
  VG_HUB_CHANNEL(OnNoMatchingPartnerFound, void(), DoNothing);
  VG_HUB_CHANNEL(OnGameChallengePartnerNotFound, void(), DoNothing);
  VG_HUB_CHANNEL(MatchedPartnerProfileSeter, void(), DoNothing);
  VG_HUB_CHANNEL(OnLikeUnlikeMatchedPartnerProfile, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnUpdateLikeMatchPartnerProfile, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnClearDataOfChatMessages, void(), DoNothing);
  VG_HUB_CHANNEL(OnPreTextMessageSelected, void(const std::string&), DoNothing);
  VG_HUB_CHANNEL(OnEmojiMessageSelected, void(std::int32_t), DoNothing);
  VG_HUB_CHANNEL(OnSetBoolForChatOnAndGamePause, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnSendOwnPlayerProfileDataOnOwnPlayerProfilePanel, void(const std::string&),
                 DoNothing);
  VG_HUB_CHANNEL(OnPlayerProfileBtnClick, void(), DoNothing);
  VG_HUB_CHANNEL(OnMatchedPlayerProfileBtnClick, void(), DoNothing);
  // (scroll speed, target position, start position)
  VG_HUB_CHANNEL(OnStartSearchingPartnerScrolling, void(float, float, float), DoNothing);
  VG_HUB_CHANNEL(OnStopScrollSearchingPartner, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnGameStartTimerPlayerDataAction, void(), DoNothing);
  VG_HUB_CHANNEL(OnTikoraShowWinnerPatternOnBox, void(const std::vector<std::int32_t>&), DoNothing);

  // [SECTION] Session coordinator state, emoji input, round timer
  VG_HUB_CHANNEL(CheckIfStartingNewGameplay, bool(), None);
  VG_HUB_CHANNEL(OnSetBoolOfIsThisNewGameplay, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnCallFindNewPartnerForGameplay, void(), DoNothing);
  VG_HUB_CHANNEL(CheckIfPlayAgainTimerIsOver, bool(), None);
  VG_HUB_CHANNEL(OnSetBoolOfIsPlayAgainTimerOver, void(bool), DoNothing);
  VG_HUB_CHANNEL(CheckIfGameplayToStartWithSameOpponentPlayer, bool(), None);
  VG_HUB_CHANNEL(OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer, void(bool), DoNothing);
  VG_HUB_CHANNEL(OnSetEmojiAnswerTextInpuAsSelected, void(std::int32_t), DoNothing);
  // (index of the letter button, its block number, the letter)
  VG_HUB_CHANNEL(OnEmojiGameplayGuessAnsLetterBtnClick,
                 void(std::int32_t, std::int32_t, const std::string&), DoNothing);
  // (block number of the selected input, the letter)
  VG_HUB_CHANNEL(OnEnableAnswerGuessBtnOfSelectedTextInput, void(std::int32_t, const std::string&),
                 DoNothing);
  // (answer correct, start the animation)
  VG_HUB_CHANNEL(OnManageEnteredAnswerTextImageAnimation, void(bool, bool), DoNothing);
  VG_HUB_CHANNEL(GetTotalcategoriesOfGamesPlayed, std::int32_t(), None);
  VG_HUB_CHANNEL(OnUpdateTotalCategoriesOfGameplayed, void(), DoNothing);
  VG_HUB_CHANNEL(GetTotalcategoriesOfGamesInGameApp, std::int32_t(), None);
  VG_HUB_CHANNEL(OnSetValueOfTotalCategoriesOfGamesPlayed, void(std::int32_t), DoNothing);
  VG_HUB_CHANNEL(OnCurrentQuestionOrTurnTimerOver, void(), DoNothing);
  VG_HUB_CHANNEL(SetCorrectGuessAnswerBtnClickedInEmojiGame, void(std::int32_t), DoNothing);
};

}  // namespace vg
