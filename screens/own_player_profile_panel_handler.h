#pragma once
// OwnPlayerProfilePanelHandler: the own profile, opened over the current screen. It shows the own
// picture, first name, age and city at once and the loading cover over itself; the coordinator's
// profile answer brings the lifetime totals, the games per mini-game and three history lists,
// one row per opponent. Closing empties everything, so each opening shows only its own answer.
//
// When the answer fails, is refused or never comes, the cover closes and a retry line shows, so
// the player is never left under the cover. Each list shows its first HISTORY_ROWS_SHOWN rows and
// a line that says how many more there are.
#include <cstddef>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/text/markup.h"

namespace vg {

class Label;
class RawImage;

class OwnPlayerProfilePanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* ownProfileTitleTxt = nullptr;
  Label* ownProfileHistoryTitleTxt = nullptr;
  RawImage* ownPlayerProfilePicRawImage = nullptr;
  Label* ownPlayerFirstNameAgeCityTxt = nullptr;
  Label* ownPlayerTotalGamesPlayedTxt = nullptr;
  Label* ownPlayerTotalMatchesWonTxt = nullptr;
  Label* ownPlayerTotalMatchesYesOrNoGameTxt = nullptr;
  Label* ownPlayerTotalMatchesTikoraGameTxt = nullptr;
  Label* ownPlayerTotalMatchesEmojiGameTxt = nullptr;
  Label* playerNameColumnTitleYesOrNoTxt = nullptr;
  Label* matchesColumnTitleYesOrNoTxt = nullptr;
  Label* matchesWonColumnTitleYesOrNoTxt = nullptr;
  Label* playerNameColumnTitleTikoraTxt = nullptr;
  Label* matchesColumnTitleTikoraTxt = nullptr;
  Label* matchesWonColumnTitleTikoraTxt = nullptr;
  Label* playerNameColumnTitleEmojiTxt = nullptr;
  Label* matchesColumnTitleEmojiTxt = nullptr;
  Label* matchesWonColumnTitleEmojiTxt = nullptr;
  std::vector<YesOrNoGameplayHistoryData> yesOrNoGameplayHistoryDataList;
  std::vector<TikoraGameplayHistoryData> tikoraGameplayHistoryDataList;
  std::vector<EmojiGameplayHistoryData> emojiGameplayHistoryDataList;
  Template playerGameplayHistoryDataHandlerTemplate;  // a row: a PlayerGameplayHistoryDataHandler
  GameObject* yesOrNoGameHistoryContent = nullptr;
  GameObject* tikoraGameHistoryContent = nullptr;
  GameObject* emojiGameHistoryContent = nullptr;
  // The first-name rule of the coordinator.
  void (*splitName)(const std::string& full, std::string& first, std::string& last) = nullptr;

  // Beyond the rows: the line under a long list, and the retry line.
  Template moreHistoryRowsTemplate;  // a line with a label
  GameObject* profileNotLoadedObject = nullptr;
  Label* profileNotLoadedTxt = nullptr;
  Label* retryProfileBtnTxt = nullptr;
  static constexpr std::size_t HISTORY_ROWS_SHOWN = 50;

  // Properties: get returns the label text, the texture or the list.
  TextureRef OwnPlayerProfilePicTexture() const;
  void SetOwnPlayerProfilePicTexture(TextureRef texture);
  std::string OwnPlayerFirstNameAgeCity() const;
  void SetOwnPlayerFirstNameAgeCity(const Markup& value);
  std::string OwnPlayerTotalGamesPlayed() const;
  void SetOwnPlayerTotalGamesPlayed(const std::string& value);
  std::string OwnPlayerTotalMatchesWon() const;
  void SetOwnPlayerTotalMatchesWon(const std::string& value);
  std::string OwnPlayerTotalMatchesYesOrNoGame() const;
  void SetOwnPlayerTotalMatchesYesOrNoGame(const std::string& value);
  std::string OwnPlayerTotalMatchesTikoraGame() const;
  void SetOwnPlayerTotalMatchesTikoraGame(const std::string& value);
  std::string OwnPlayerTotalMatchesEmojiGame() const;
  void SetOwnPlayerTotalMatchesEmojiGame(const std::string& value);

  // The coordinator's profile answer (the body of a successful request).
  void GetOwnPlayersGameData(const std::string& text);
  // The request failed or timed out (from the coordinator), or the answer was refused.
  void ShowProfileNotLoaded();

  void OnOwnProfilePanelBackBtnClick();
  void OnRetryProfileBtnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHindiFontOnTextComponent();
  void ResetTotals();
  void SetGameplayHistoryData();
  template <class Record>
  void AddRows(const std::vector<Record>& list, GameObject* content);
  void ClearRows();
  void OpenCover();
  void CloseCover();
  void Trace(const std::string& what) const;
  bool coverOpen_ = false;
};

}  // namespace vg
