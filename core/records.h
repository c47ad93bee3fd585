#pragma once
// [SECTION] Player records   own player, matched partner, bot; each exists once for the whole run
// [SECTION] Question records Yes-or-No and emoji questions as the server sends them
// [SECTION] History records  per-opponent totals of the own-profile screen
// [SECTION] UIPanels         one entry of the panel manager's list
//
// Reset methods set texts to "", numbers to 0, flags to false, references to none and enumerations
// to their 0 value (Male, English, DefaultNone, X).
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "platform/render/texture.h"

namespace vg {

class GameObject;

// [SECTION] Player records

struct UserDataObject {
  std::string User_Custom_Id;  // the player id the host app handed over
  std::string User_Id;         // the id the server knows; every client message carries it
  std::string Profile_Photo;   // full picture URL
  TextureRef playerProfilePicTexture;
  EnumGender PlayerGender = EnumGender::Male;
  EnumGender Interest = EnumGender::Male;
  std::string User_Status;
  std::string FullName_ENG;
  std::string FullName_HINDI;
  std::string FirstName_ENG;
  std::string LastName_ENG;
  std::string FirstName_HINDI;
  std::string LastName_HINDI;
  std::int32_t Age = 0;
  std::string CityName_ENG;
  std::string CityName_HINDI;
  EnumSelectedLanguage selectedLanguage = EnumSelectedLanguage::English;
  bool IsUserDataSet = false;
  std::int64_t TotalGamesPlayed = 0;
  std::int64_t TotalGamesWon = 0;
  std::int64_t TotalGameplayPoints = 0;
  std::int64_t YesOrNoGamePoints = 0;
  std::int64_t EmojiGamePoints = 0;
  std::int64_t TikoraGamePoints = 0;
  EnumGameplay GameSelectedOnPanel = EnumGameplay::DefaultNone;
  EnumGameplay LastPlayedGameplay = EnumGameplay::DefaultNone;
  EnumGameplay Round1Game = EnumGameplay::DefaultNone;
  EnumGameplay Round2Game = EnumGameplay::DefaultNone;
  EnumGameplay Round3Game = EnumGameplay::DefaultNone;
  std::int64_t CorrectAnswerCount = 0;
  EnumTikoraSymbol tikoraSymbolAssigned = EnumTikoraSymbol::X;
  EnumGameplay currentGameBeingPlayed = EnumGameplay::DefaultNone;

  // The first name as a screen in that language shows it.
  const std::string& FirstName(EnumSelectedLanguage language) const {
    return language == EnumSelectedLanguage::Hindi ? FirstName_HINDI : FirstName_ENG;
  }

  void ResetUserDataRecordData();
  // The session's scores and games; identity, profile and lifetime totals stay.
  void ResetUserDataRecordGameplayData();
};

struct PartnerDataObject {
  std::string User_Id;
  std::string PlayerName_ENG;
  std::string PlayerName_HINDI;
  EnumGender PlayerGender = EnumGender::Male;
  EnumGender PlayerOppositionGender = EnumGender::Male;
  std::string Profile_Photo;
  TextureRef playerProfilePicTexture;
  std::string FirstName_ENG;
  std::string FirstName_HINDI;
  std::string LastName_ENG;
  std::string LastName_HINDI;
  std::int32_t Age = 0;
  std::string CityName_ENG;
  std::string CityName_HINDI;
  EnumSelectedLanguage SelectedLanguage = EnumSelectedLanguage::English;
  bool IsUserLiked = false;
  bool IsExPartner = false;
  bool IsMatchedPartnerDataSet = false;
  std::int64_t TotalGamesPlayed = 0;
  std::int64_t TotalGamesWon = 0;
  std::int64_t TotalGameplayPoints = 0;
  std::int64_t YesOrNoGamePoints = 0;
  std::int64_t EmojiGamePoints = 0;
  std::int64_t TikoraGamePoints = 0;
  EnumGameplay LastPlayedGameplay = EnumGameplay::DefaultNone;
  std::int64_t CorrectAnswerCount = 0;
  EnumTikoraSymbol tikoraSymbolAssigned = EnumTikoraSymbol::X;
  EnumGameplay currentGameBeingPlayed = EnumGameplay::DefaultNone;

  // The first name as a screen in that language shows it.
  const std::string& FirstName(EnumSelectedLanguage language) const {
    return language == EnumSelectedLanguage::Hindi ? FirstName_HINDI : FirstName_ENG;
  }

  void ResetPartnerDataRecordData();
  // The session's scores; identity, profile, like and ex-partner flags and totals stay.
  void ResetPartnerDataRecordGameplayData();
};

struct BotPlayerDataObject {
  std::string botUser_Id;
  bool playerIsBot = false;
  std::string botName;
  EnumGender botGender = EnumGender::Male;
  std::int64_t botGamePoints = 0;
  std::int64_t botCorrectAnswerCount = 0;
  std::int64_t botYesOrNoGamePoints = 0;
  std::int64_t botEmojiGamePoints = 0;
  std::int64_t botTikoraGamePoints = 0;
  EnumGameplay botLastPlayedGameplay = EnumGameplay::DefaultNone;
  EnumGameplay currentGameBeingPlayedByBot = EnumGameplay::DefaultNone;
  EnumTikoraSymbol botTikoraSymbolAssigned = EnumTikoraSymbol::X;

  void ResetBotPlayerDataRecordData();
};

// [SECTION] Question records

struct YesOrNoQuestion {
  std::int64_t Question_ID = 0;
  std::string QuestionEnglish;
  std::string EnglishAnswer;
  std::string EnglishComment;
  std::string QuestionHindi;
  std::string HindiAnswer;
  std::string HindiComment;
  std::int32_t currentQuestionNo = 0;
  std::int32_t totalQuestionInRound = 0;
};

struct EmojiGameplayQuestion {
  std::int64_t Question_ID = 0;
  std::vector<std::string> EmojisImagesPathList;
  std::string CorrectAnswer;
  std::int32_t CurrentEmojiQuestionNo = 0;
  std::int32_t TotalEmojiQuestionsInRound = 0;
};

// [SECTION] History records

struct GameplayHistoryData {
  std::string opponentPlayerFirstName;
  std::int32_t totalGameplayerWithOpponent = 0;
  std::int32_t totalMatchWonWithOpponent = 0;
};
struct YesOrNoGameplayHistoryData : GameplayHistoryData {};
struct TikoraGameplayHistoryData : GameplayHistoryData {};
struct EmojiGameplayHistoryData : GameplayHistoryData {};

// [SECTION] UIPanels

struct UIPanels {
  std::string PanelName;  // for people reading the list; the code never reads it
  GameObject* UIPanel = nullptr;
  UIPanelEnum enumUIPanel = UIPanelEnum::InternetConnectionPanel;
};

}  // namespace vg
