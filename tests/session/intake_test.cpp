// Own-player, partner and bot intake, the round counter and the disconnect reset.
#include <gmock/gmock.h>

#include "tests/session/session_fixture.h"
#include "tests/support/probes.h"
#include "tests/support/slow_pictures.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using IntakeTest = SessionFixture;

TEST(NameSplit, FirstNameIsCutAtTenUnitsLastNameIsTheRest) {
  struct Case {
    const char* full;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"Anna", "Anna", "Anna"},
      {"Christopher Robin", "Christophe", "Robin"},
      {"Mary Ann Smith", "Mary", "Ann Smith"},
      {"", "", ""},
      {"Alexandrianna", "Alexandrianna", "Alexandrianna"},  // no blank: not shortened
      {"राहुल शर्मा", "राहुल", "शर्मा"},
      {"प्रियंकाकुमारीजी देवी", "प्रियंकाकु", "देवी"},  // ten Devanagari code units, mid-syllable
      {"😀😀😀😀😀😀 X", "😀😀😀😀😀", "X"},               // two units each
  };
  for (const Case& c : cases) {
    std::string first, last;
    GameManager::SplitName(c.full, first, last);
    EXPECT_EQ(first, c.first) << c.full;
    EXPECT_EQ(last, c.last) << c.full;
  }
}

TEST_F(IntakeTest, UserConnectFillsTheOwnRecordThenShowsThePairingScreen) {
  Connected(R"({"user_id":"u1","profile_photo":"u1.png","gender":"female","interest":"Female",
      "user_status":"online","player_name_en":"Christopher Robin","player_name_hi":"क्रिस्टोफ़र रॉबिन",
      "age":31,"city_name_en":"Pune","city_name_hi":"पुणे","language":"हिंदी",
      "total_played_game":12,"total_win_game":5})");
  const UserDataObject& u = Own();
  EXPECT_EQ(u.User_Custom_Id, "host-u1");
  EXPECT_EQ(u.User_Id, "u1");
  EXPECT_EQ(u.Profile_Photo, "http://pictures.test/u1.png");
  EXPECT_EQ(u.PlayerGender, EnumGender::Male);  // "female" in lower case is not Female
  EXPECT_EQ(u.Interest, EnumGender::Female);
  EXPECT_EQ(u.FirstName_ENG, "Christophe");
  EXPECT_EQ(u.LastName_HINDI, "रॉबिन");
  EXPECT_EQ(u.Age, 31);
  EXPECT_EQ(u.selectedLanguage, EnumSelectedLanguage::Hindi);
  EXPECT_EQ(u.TotalGamesWon, 5);
  ASSERT_NE(u.playerProfilePicTexture, nullptr);
  EXPECT_EQ(u.playerProfilePicTexture->width, 64);
  EXPECT_TRUE(u.IsUserDataSet);
  EXPECT_EQ(panels->log.back(), "alone:PairMatchingPanel");
  EXPECT_EQ(StaticData::userDataStaticObject, &u);
}

TEST_F(IntakeTest, AMissingPictureFallsBackToTheDefaultOfThatGender) {
  // Answered 404: the default stands in at once.
  Start(R"({"playerId":"p"})");
  server.Last().Connect();
  Event("userConnect",
        R"({"user":[{"user_id":"u1","gender":"Female","profile_photo":"gone.png"}]})");
  Frames(2);
  EXPECT_EQ(Own().playerProfilePicTexture, panels->defaultFemale);
  EXPECT_TRUE(Own().IsUserDataSet);

  // Never answered: the intake waits 10 s, then goes on with the default.
  web->routes["http://pictures.test/slow.png"] = {200, "", nullptr, true};
  panels->log.clear();
  Event("playerFoundAction",
        R"({"playerData":{"playerId":"p2","playerGender":"Male","profile_pic":"slow.png"}})");
  Frames(95);  // 9.5 s
  EXPECT_FALSE(Partner().IsMatchedPartnerDataSet);
  Frames(6);
  EXPECT_TRUE(Partner().IsMatchedPartnerDataSet);
  EXPECT_EQ(Partner().playerProfilePicTexture, panels->defaultMale);
}

TEST_F(IntakeTest, PartnerIntakeFillsTheRecordAndAnnouncesThePartner) {
  Connected();
  auto& announced =
      services.AddComponent<PublicationCounter>(ActionManager::Get().MatchedPartnerProfileSeter);
  StaticData::isPlayingWithBot = true;
  web->AddPicture("http://pictures.test/p2.png", 32, 32);
  Event("playerFoundAction", R"({"playerData":{"playerId":"p2","playerName":"Rahul Verma",
      "playerNameHindi":"राहुल वर्मा","playerGender":"Male","playerOppositionGender":"Female",
      "profile_pic":"p2.png","age":28,"city_name":"Delhi","city_name_hindi":"दिल्ली",
      "language":"English","total_played_game":3,"total_win_game":1,"userLike":true,"ex_partner":true}})");
  EXPECT_EQ(announced.count, 0);  // not before the picture is in
  Frames(2);
  const PartnerDataObject& p = Partner();
  EXPECT_EQ(announced.count, 1);
  EXPECT_EQ(p.User_Id, "p2");
  EXPECT_EQ(p.FirstName_ENG, "Rahul");
  EXPECT_EQ(p.FirstName_HINDI, "राहुल");
  EXPECT_EQ(p.PlayerOppositionGender, EnumGender::Female);
  EXPECT_TRUE(p.IsUserLiked);
  EXPECT_TRUE(p.IsExPartner);
  EXPECT_EQ(p.playerProfilePicTexture->width, 32);
  EXPECT_FALSE(StaticData::isPlayingWithBot);
}

TEST_F(IntakeTest, PlayerNotFoundOffersTheBotOrReportsTheChallengeFailure) {
  Connected();
  std::vector<std::string> heard;
  struct Probe : Component {
    std::vector<std::string>* heard;
    void OnEnable() override {
      Subscribe<&Probe::Bot>(ActionManager::Get().OnNoMatchingPartnerFound);
      Subscribe<&Probe::Failed>(ActionManager::Get().OnGameChallengePartnerNotFound);
    }
    void Bot() { heard->push_back("bot"); }
    void Failed() { heard->push_back("challenge failed"); }
  };
  services.AddComponent<Probe>().heard = &heard;
  Event("playerNotFoundAction",
        R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"male"})");
  EXPECT_TRUE(StaticData::isPlayingWithBot);
  EXPECT_EQ(Bot().botName, "Riya");
  EXPECT_EQ(Bot().botGender, EnumGender::Female);  // only "Male" is Male for the bot
  Event("playerNotFoundAction", R"({"BotPlayerName":"Someone else"})");  // no status: false
  EXPECT_EQ(Bot().botName, "Riya");
  EXPECT_THAT(heard, ElementsAre("bot", "challenge failed"));
}

TEST_F(IntakeTest, RoundCounterRunsOneToThreeThenWrapsAndResetsOnDisconnect) {
  Connected();
  auto& a = ActionManager::Get();
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    a.OnUpdateTotalCategoriesOfGameplayed.Publish();
    seen.push_back(a.GetTotalcategoriesOfGamesPlayed.Ask());
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 1));
  EXPECT_EQ(a.GetTotalcategoriesOfGamesInGameApp.Ask(), 3);
  StaticData::isPlayingWithBot = true;
  StaticData::isInternetConnected = true;
  server.Last().Disconnect();
  EXPECT_EQ(a.GetTotalcategoriesOfGamesPlayed.Ask(), 0);
  EXPECT_FALSE(StaticData::isPlayingWithBot);
  EXPECT_FALSE(StaticData::isInternetConnected);
  EXPECT_EQ(Own().User_Id, "u1");  // the records stay
}

TEST_F(IntakeTest, ASecondUserConnectAfterAReconnectionClosesTheDisconnectedPanel) {
  Connected();
  const TextureRef picture = Own().playerProfilePicTexture;
  game->OnApplicationPause(true);
  EXPECT_TRUE(panels->IsShown(UIPanelEnum::ServerDisconnected));
  game->OnApplicationPause(false);
  server.Last().Connect();
  panels->log.clear();
  Event("userConnect", R"({"user":[{"user_id":"u1","profile_photo":"u1.png"}]})");
  EXPECT_THAT(panels->log, ElementsAre("off:ServerDisconnected", "alone:PairMatchingPanel"));
  EXPECT_EQ(Own().playerProfilePicTexture, picture) << "the same picture, not the stand-in";
}

TEST_F(IntakeTest, FlagsAnswerTheirChannelsAndHapticsVibrate) {
  Connected();
  auto& a = ActionManager::Get();
  EXPECT_FALSE(a.CheckIfStartingNewGameplay.Ask());
  EXPECT_FALSE(a.CheckIfPlayAgainTimerIsOver.Ask());
  EXPECT_FALSE(a.CheckIfGameplayToStartWithSameOpponentPlayer.Ask());
  a.OnSetBoolOfIsThisNewGameplay.Publish(true);
  a.OnSetBoolOfIsPlayAgainTimerOver.Publish(true);
  a.OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer.Publish(true);
  EXPECT_TRUE(a.CheckIfStartingNewGameplay.Ask());
  EXPECT_TRUE(a.CheckIfPlayAgainTimerIsOver.Ask());
  EXPECT_TRUE(a.CheckIfGameplayToStartWithSameOpponentPlayer.Ask());
  a.OnInitiateHapticFeedback.Publish();
  EXPECT_EQ(vibrations, 1);
}

// The server searches from the moment the socket connects, so what it sends during a slow own
// picture must find the pairing screen already shown: it opens at once with the default picture
// of the own gender, and the real one replaces it when it arrives.
TEST_F(IntakeTest, TheOwnIntakeShowsThePairingScreenAtOnceAndThePictureWhenItArrives) {
  AddSlowPicture(*web, "http://pictures.test/u1.png");
  Start(R"({"playerId":"host-u1"})");
  server.Last().Connect();
  panels->log.clear();  // the loading cover
  Event("userConnect", R"({"user":[{"user_id":"u1","gender":"Female","profile_photo":"u1.png"}]})");
  EXPECT_THAT(panels->log, ElementsAre("alone:PairMatchingPanel"));
  EXPECT_TRUE(Own().IsUserDataSet);
  EXPECT_EQ(Own().playerProfilePicTexture, panels->defaultFemale);
  Frames(50);  // 5 s
  AnswerSlowPicture(*web, "http://pictures.test/u1.png", 64, 64);
  Frames(2);
  ASSERT_NE(Own().playerProfilePicTexture, nullptr);
  EXPECT_EQ(Own().playerProfilePicTexture->name, "http://pictures.test/u1.png");
  EXPECT_EQ(panels->log.size(), 1u) << "the picture changes no panel";

  // A later "userConnect" with another picture owns the record: the earlier download, answered
  // after it, changes nothing.
  AddSlowPicture(*web, "http://pictures.test/old.png");
  AddSlowPicture(*web, "http://pictures.test/new.png");
  Event("userConnect", R"({"user":[{"user_id":"u1","gender":"Male","profile_photo":"old.png"}]})");
  Event("userConnect", R"({"user":[{"user_id":"u1","gender":"Male","profile_photo":"new.png"}]})");
  AnswerSlowPicture(*web, "http://pictures.test/old.png");
  Frames(3);
  EXPECT_EQ(Own().playerProfilePicTexture, panels->defaultMale);
  AnswerSlowPicture(*web, "http://pictures.test/new.png");
  Frames(3);
  EXPECT_EQ(Own().playerProfilePicTexture->name, "http://pictures.test/new.png");
}

// Each overtaken intake let its download and its wait run to the time limit: a server flooding
// "userConnect" or "playerFoundAction" piled up routines the loop looked at every frame.
TEST_F(IntakeTest, AnOvertakenIntakeCancelsItsPictureAndEndsItsWait) {
  Connected();
  const std::size_t idle = game->RunningRoutineCount();
  const std::size_t before = web->pending.size();
  for (int i = 0; i < 50; ++i) {
    const std::string own = "own" + std::to_string(i) + ".png",
                      theirs = "theirs" + std::to_string(i) + ".png";
    AddSlowPicture(*web, "http://pictures.test/" + own);
    AddSlowPicture(*web, "http://pictures.test/" + theirs);
    Event("userConnect",
          R"({"user":[{"user_id":"u1","gender":"Male","profile_photo":")" + own + R"("}]})");
    Event("playerFoundAction",
          R"({"playerData":{"playerId":"p2","profile_pic":")" + theirs + R"("}})");
  }
  Frames(1);
  EXPECT_EQ(game->RunningRoutineCount(), idle + 4) << "the last two intakes and their downloads";
  ASSERT_EQ(web->pending.size(), before + 100);
  std::size_t downloading = 0;
  for (std::size_t i = before; i < web->pending.size(); ++i)
    downloading += web->pending[i].use_count() > 1;  // else only the web server holds it
  EXPECT_EQ(downloading, 2u);

  AnswerSlowPicture(*web, "http://pictures.test/own49.png", 64, 64);
  AnswerSlowPicture(*web, "http://pictures.test/theirs49.png", 64, 64);
  Frames(2);
  ASSERT_NE(Own().playerProfilePicTexture, nullptr);
  EXPECT_EQ(Own().playerProfilePicTexture->name, "http://pictures.test/own49.png");
  ASSERT_NE(Partner().playerProfilePicTexture, nullptr);
  EXPECT_EQ(Partner().playerProfilePicTexture->name, "http://pictures.test/theirs49.png");
  EXPECT_EQ(game->RunningRoutineCount(), idle);
}

// Declining the bot (the client asks for a new partner) ends the bot session at once, and a
// person found is a person from that event on, even while the picture is still loading.
TEST_F(IntakeTest, APersonFoundAfterTheBotWasDeclinedIsNeverReadAsTheBot) {
  Connected();
  Event("playerNotFoundAction",
        R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"Female"})");
  ASSERT_TRUE(StaticData::isPlayingWithBot);
  NetworkActionManager::Get().OnFindingNewPartner.Publish();  // Find New Partner
  EXPECT_FALSE(StaticData::isPlayingWithBot);
  EXPECT_EQ(Bot().botName, "");

  // A bot offered again, then a person whose picture takes 5 s; the pair data comes at 3 s.
  Event("playerNotFoundAction",
        R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"Female"})");
  AddSlowPicture(*web, "http://pictures.test/p2.png");
  Event("playerFoundAction",
        R"({"playerData":{"playerId":"p2","playerName":"Rahul Verma","profile_pic":"p2.png"}})");
  EXPECT_FALSE(StaticData::isPlayingWithBot);
  Frames(30);
  Event("gameStartPlayerDataAction", R"({"status":true,"playerData":[{"playerId":"u1",
      "gamePoints":7},{"playerId":"p2","gamePoints":4}]})");
  EXPECT_EQ(Partner().TotalGameplayPoints, 4);
  EXPECT_EQ(Bot().botUser_Id, "");
  NetworkActionManager::Get().OnExitFromGameRound.Publish();
  EXPECT_EQ(SentEvents().back(), "exitFromGame");
}

// Until "userConnect" has named the own player, an event without "playerId" would match the
// empty own id and move the player off the loading cover.
TEST_F(IntakeTest, BeforeTheOwnIntakeEventsThatNeedTheOwnIdAreIgnoredWithAWarning) {
  Start(R"({"playerId":"host-u1"})");
  server.Last().Connect();
  panels->log.clear();  // the loading cover
  const std::pair<const char*, const char*> events[] = {
      {"gameSelectionDoneAction", R"({"selectedGameName":"tikora"})"},
      {"playerExitRoomAction", R"({"status":true})"},
      {"counterOverGameStartAction", R"({"status":true})"},
      {"gameStartPlayerDataAction", R"({"status":true,"playerData":[{"gamePoints":9}]})"},
  };
  for (const auto& [name, payload] : events) {
    ::testing::internal::CaptureStderr();
    Event(name, payload);
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(warning, HasSubstr(name)) << "no warning for " << name;
  }
  EXPECT_THAT(panels->log, ElementsAre());
  EXPECT_EQ(Own().GameSelectedOnPanel, EnumGameplay::DefaultNone);
  EXPECT_EQ(Own().TotalGameplayPoints, 0);
  EXPECT_FALSE(game->isThisBeginingOfGameplay);
}

}  // namespace
}  // namespace vg::testing
