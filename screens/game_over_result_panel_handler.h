/*
 * Declares two panel components and the column struct through which both hand their labels to
 * shared code. The widgets are plain pointers, null until set from outside, and nothing here
 * deletes them. Each panel takes its values through setters that write straight to the widgets and
 * keeps no copy, so a getter reads back what is on the screen. Texts written at opening replace
 * earlier ones, while scores and the winner sentence last until the next setter call.
 */
#pragma once
// The two game-over panels. The session coordinator writes the winner sentence and the scores
// (and, against a person, the pair's history) while a panel is closed, then shows it alone; the
// panel fills in names, pictures and captions when it opens.
//
// [SECTION] GameOverScoreColumn                   one side's column of the score table
// [SECTION] GameOverResultPanelHandler            against a person: history and Play Again
// [SECTION] GameOverResultOpponentBotPanelHandler against the bot: no history, no Play Again
//                                                 (game_over_bot_panel_handler.cpp)
#include <array>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/text/markup.h"

namespace vg {

// Forward declarations are enough for pointers; a source file that calls a widget's methods must
// include the widget's own header.
class Button;
class Label;
class RawImage;

// [SECTION] GameOverScoreColumn

// The widgets of one column, gathered from a panel's settings so that both panels fill their
// columns with the same code.
struct GameOverScoreColumn {
  // The members have no defaults and are filled by position in PlayerColumn, PartnerColumn and
  // BotColumn, so a change of order here must be made in all three.
  Label* firstname;
  // Index 0 is round 1 and index 2 is round 3.
  std::array<Label*, 3> roundTitles;
  Label* totalTitle;
  // Of the same type as roundTitles, so only the order of the initialisers keeps the two apart.
  std::array<Label*, 3> roundScores;
  Label* totalScore;
};

// [SECTION] GameOverResultPanelHandler

class GameOverResultPanelHandler : public Component {
 public:
  // Off by default; Trace passes it along at each call.
  bool isLogsEnable = false;
  Label* gameWinnerTxt = nullptr;
  // Rewritten at each opening with both first names.
  Label* nextGameInviteTextTxt = nullptr;
  Label* historyTitleTxt = nullptr;
  Label* playAgainBtnTxt = nullptr;
  Label* exitGameBtnTxt = nullptr;
  // A separate label beside the exit caption; the two get their Hindi texts together.
  Label* exitGameBtnUnderlineTxt = nullptr;
  // Off from its press until the panel closes, so one opening sends one request.
  Button* playAgainBtn = nullptr;
  // Own column.
  Label* playerFirstname = nullptr;
  // The round titles are fixed captions, reached through PlayerColumn and not through a setter.
  Label* playerRound1TitleTxt = nullptr;
  Label* playerRound2TitleTxt = nullptr;
  Label* playerRound3TitleTxt = nullptr;
  Label* playerTotalGameScoreTitleTxt = nullptr;
  // Not part of the score column; filled at each opening from the player's own profile picture.
  RawImage* playerPicCurrentGameRawImage = nullptr;
  Label* playerRound1GameScoreTxt = nullptr;
  Label* playerRound2GameScoreTxt = nullptr;
  Label* playerRound3GameScoreTxt = nullptr;
  Label* playerTotalGameScoreTxt = nullptr;
  // Partner column.
  Label* matchedPartnerFirstname = nullptr;
  Label* matchedPartnerRound1TitleTxt = nullptr;
  Label* matchedPartnerRound2TitleTxt = nullptr;
  Label* matchedPartnerRound3TitleTxt = nullptr;
  Label* matchedPartnerTotalGameScoreTitleTxt = nullptr;
  // Filled at each opening from the partner's profile picture.
  RawImage* matchedPartnerPicCurrentGameRawImage = nullptr;
  Label* matchedPartnerRound1GameScoreTxt = nullptr;
  Label* matchedPartnerRound2GameScoreTxt = nullptr;
  Label* matchedPartnerRound3GameScoreTxt = nullptr;
  Label* matchedPartnerTotalGameScoreTxt = nullptr;
  // History block.
  Label* bothPlayersTotalGameplayCountTxt = nullptr;
  // The history block repeats both pictures in raw images of its own, which must be set along with
  // those of the score table.
  RawImage* playerPicGameHistoryRawImage = nullptr;
  RawImage* matchedPartnerPicGameHistoryRawImage = nullptr;
  Label* playerGameHistoryWonCountTxt = nullptr;
  Label* matchedPartnerGameHistoryWonCountTxt = nullptr;

  // Properties: each getter answers its label's text or its raw image's texture.
  std::string GameWinnerTxtString() const;
  // Takes Markup because the sentence is built by the caller, who decides which parts are tags and
  // which are plain text.
  void SetGameWinnerTxtString(const Markup& value);
  std::string NextGameInviteTextTxtString() const;
  void SetNextGameInviteTextTxtString(const std::string& value);
  std::string PlayerFirstnameString() const;
  // A name set here lasts until the next opening, when OnEnable writes the stored first name
  // again; the partner's name behaves alike.
  void SetPlayerFirstnameString(const std::string& value);
  std::string MatchedPartnerFirstnameString() const;
  void SetMatchedPartnerFirstnameString(const std::string& value);
  std::string PlayerRound1GameScoreTxtString() const;
  // The scores are text, not numbers: the caller formats them, and they stay until they are set
  // again.
  void SetPlayerRound1GameScoreTxtString(const std::string& value);
  std::string PlayerRound2GameScoreTxtString() const;
  void SetPlayerRound2GameScoreTxtString(const std::string& value);
  std::string PlayerRound3GameScoreTxtString() const;
  void SetPlayerRound3GameScoreTxtString(const std::string& value);
  std::string PlayerTotalGameScoreTxtString() const;
  // Shown as given and not summed from the rounds.
  void SetPlayerTotalGameScoreTxtString(const std::string& value);
  std::string MatchedPartnerRound1GameScoreTxtString() const;
  void SetMatchedPartnerRound1GameScoreTxtString(const std::string& value);
  std::string MatchedPartnerRound2GameScoreTxtString() const;
  void SetMatchedPartnerRound2GameScoreTxtString(const std::string& value);
  std::string MatchedPartnerRound3GameScoreTxtString() const;
  void SetMatchedPartnerRound3GameScoreTxtString(const std::string& value);
  std::string MatchedPartnerTotalGameScoreTxtString() const;
  void SetMatchedPartnerTotalGameScoreTxtString(const std::string& value);
  TextureRef PlayerPicCurrentGameRawImageTexture() const;
  // The texture setters take their reference by value and move it on, so the caller's own
  // reference stays valid.
  void SetPlayerPicCurrentGameRawImageTexture(TextureRef texture);
  TextureRef MatchedPartnerPicCurrentGameRawImageTexture() const;
  void SetMatchedPartnerPicCurrentGameRawImageTexture(TextureRef texture);
  TextureRef PlayerPicGameHistoryRawImageTexture() const;
  void SetPlayerPicGameHistoryRawImageTexture(TextureRef texture);
  TextureRef MatchedPartnerPicGameHistoryRawImageTexture() const;
  void SetMatchedPartnerPicGameHistoryRawImageTexture(TextureRef texture);
  // The value is the server's count; the label shows the pair sentence around it.
  std::string BothPlayersTotalGameplayCountTxtString() const;
  // Reads the partner's first name at the call. If the partner changes afterwards, the sentence
  // keeps the old name until this is called again.
  void SetBothPlayersTotalGameplayCountTxtString(const std::string& value);
  // The value is a won count; the label shows it after its prefix.
  std::string PlayerGameHistoryWonCountTxtString() const;
  // Because of the prefix, setting 3 in English reads back as "You won 3".
  void SetPlayerGameHistoryWonCountTxtString(const std::string& value);
  std::string MatchedPartnerGameHistoryWonCountTxtString() const;
  // Puts the partner's name before the count, so it needs the partner's data, and for the Hindi
  // verb also the player's own gender.
  void SetMatchedPartnerGameHistoryWonCountTxtString(const std::string& value);

  void OnPlayAgainBtnClick();
  void OnExitBtnClick();

 protected:
  // The Hindi captions are applied from Awake and not at opening, so a later change of language
  // does not reach them, though it does reach the invitation.
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override { SetDataOnThisPanelOnEnable(); }
  // Needed only for the Play Again lock; the bot panel has no such button and no override.
  void OnDisable() override;

 private:
  void SetDataOnThisPanelOnEnable();
  void SetHindiFontOnTextComponent();
  // Returned by value: the copy holds pointers to the same labels, so writing through it changes
  // the panel.
  GameOverScoreColumn PlayerColumn() const;
  GameOverScoreColumn PartnerColumn() const;
  void Trace(const std::string& what) const;
};

// [SECTION] GameOverResultOpponentBotPanelHandler

class GameOverResultOpponentBotPanelHandler : public Component {
 public:
  // The two panels share no base class beyond Component, so a change to their common fields or
  // setters has to be made in both.
  bool isLogsEnable = false;
  Label* gameWinnerTxt = nullptr;
  // There is no underline label here, so the caption is the only part of the exit button to
  // translate.
  Label* exitGameBtnTxt = nullptr;
  // Own column.
  Label* playerFirstname = nullptr;
  Label* playerRound1TitleTxt = nullptr;
  Label* playerRound2TitleTxt = nullptr;
  Label* playerRound3TitleTxt = nullptr;
  Label* playerTotalGameScoreTitleTxt = nullptr;
  RawImage* playerPicCurrentGameRawImage = nullptr;
  Label* playerRound1GameScoreTxt = nullptr;
  Label* playerRound2GameScoreTxt = nullptr;
  Label* playerRound3GameScoreTxt = nullptr;
  Label* playerTotalGameScoreTxt = nullptr;
  // Bot column.
  Label* botPlayerFirstname = nullptr;
  // Reached through BotColumn, which hands these titles to the same shared code as the player's.
  Label* botPlayerRound1TitleTxt = nullptr;
  Label* botPlayerRound2TitleTxt = nullptr;
  Label* botPlayerRound3TitleTxt = nullptr;
  Label* botPlayerTotalGameScoreTitleTxt = nullptr;
  // Filled from BotPicture() at each opening, not from the stored data of a partner.
  RawImage* botPlayerPicCurrentGameRawImage = nullptr;
  Label* botPlayerRound1GameScoreTxt = nullptr;
  Label* botPlayerRound2GameScoreTxt = nullptr;
  Label* botPlayerRound3GameScoreTxt = nullptr;
  Label* botPlayerTotalGameScoreTxt = nullptr;

  std::string GameWinnerTxtString() const;
  // Like the other panel's winner setter, takes a sentence the caller has already built.
  void SetGameWinnerTxtString(const Markup& value);
  std::string PlayerFirstnameString() const;
  void SetPlayerFirstnameString(const std::string& value);
  std::string BotPlayerFirstnameString() const;
  // Overwritten by BotName() at the next opening.
  void SetBotPlayerFirstnameString(const std::string& value);
  std::string PlayerRound1GameScoreTxtString() const;
  void SetPlayerRound1GameScoreTxtString(const std::string& value);
  std::string PlayerRound2GameScoreTxtString() const;
  void SetPlayerRound2GameScoreTxtString(const std::string& value);
  std::string PlayerRound3GameScoreTxtString() const;
  void SetPlayerRound3GameScoreTxtString(const std::string& value);
  std::string PlayerTotalGameScoreTxtString() const;
  void SetPlayerTotalGameScoreTxtString(const std::string& value);
  std::string BotPlayerRound1GameScoreTxtString() const;
  void SetBotPlayerRound1GameScoreTxtString(const std::string& value);
  std::string BotPlayerRound2GameScoreTxtString() const;
  void SetBotPlayerRound2GameScoreTxtString(const std::string& value);
  std::string BotPlayerRound3GameScoreTxtString() const;
  void SetBotPlayerRound3GameScoreTxtString(const std::string& value);
  std::string BotPlayerTotalGameScoreTxtString() const;
  // Independent of the bot's round scores, so it must be set along with them.
  void SetBotPlayerTotalGameScoreTxtString(const std::string& value);
  TextureRef PlayerPicCurrentGameRawImageTexture() const;
  void SetPlayerPicCurrentGameRawImageTexture(TextureRef texture);
  TextureRef BotPlayerPicCurrentGameRawImageTexture() const;
  void SetBotPlayerPicCurrentGameRawImageTexture(TextureRef texture);

  void OnExitBtnClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  // Fills in names and pictures only; the scores and the winner sentence must already have been
  // written.
  void OnEnable() override;

 private:
  void SetHindiFontOnTextComponent();
  GameOverScoreColumn PlayerColumn() const;
  GameOverScoreColumn BotColumn() const;
  void Trace(const std::string& what) const;
};

}  // namespace vg
