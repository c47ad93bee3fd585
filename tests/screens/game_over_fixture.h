#pragma once
// The whole scene brought to a game over: an own player, a partner or the bot, and the server's
// "GameOverAction" with the points and the pair's history the test chooses.
#include <string>
#include <vector>

#include "tests/support/scene_fixture.h"

namespace vg::testing {

struct Points {
  long long yesOrNo = 0, tikora = 0, emoji = 0;
  long long Total() const { return yesOrNo + tikora + emoji; }
};

inline std::string PlayerEntry(const std::string& id, const Points& p) {
  return R"({"playerId":")" + id + R"(","gamePoints":)" + std::to_string(p.Total()) +
         R"(,"yesOrNoGamePoints":)" + std::to_string(p.yesOrNo) + R"(,"tikoraGamePoints":)" +
         std::to_string(p.tikora) + R"(,"emojiGamePoints":)" + std::to_string(p.emoji) +
         R"(,"lastPlayedGame":"guess the emoji"})";
}

struct GameOverFixture : SceneFixture {
  static constexpr const char* OWN_ID = "u1";
  static constexpr const char* PARTNER_ID = "u2";
  static constexpr const char* BOT_ID = "bot-riya";

  // A partner has been found and greeted; the rounds were Yes or No, Tikora and the emoji game.
  void WithPartner(const std::string& gender = "Male") {
    web->AddPicture("http://pictures.test/partner.png", 64, 64);
    Event("playerFoundAction", R"({"status":true,"playerData":{"playerId":"u2",
        "playerName":"Rohan Mehta","playerNameHindi":"रोहन मेहता","playerGender":")" +
                                   gender + R"(","playerOppositionGender":"Female",
        "profile_pic":"partner.png","age":27,"city_name":"Pune","city_name_hindi":"पुणे",
        "language":"English","total_played_game":4,"total_win_game":2}})");
    Frames(3);
    PlayedRounds();
  }
  // The bot stood in; the rounds as above.
  void WithBot() {
    Event(
        "playerNotFoundAction",
        R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"Female","BotPlayerId":"bot-riya"})");
    Frames(1);
    Event("gameStartPlayerDataAction",
          R"({"status":true,"playerData":[{"playerId":"u1","gamePoints":0},
          {"playerId":"bot-riya","playerIsBot":true,"BotPlayerGender":"Female","gamePoints":0}]})");
    Frames(1);
    PlayedRounds();
  }
  // The third round's result on screen: where "GameOverAction" comes, as the session's last event.
  void LastRoundResult() {
    ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(
        UIPanelEnum::ResultGameplayRoundOverPanel);
    Frames(1);
  }
  void PlayedRounds() {
    UserDataObject& own = Game().playerDataObject;
    own.Round1Game = EnumGameplay::YesOrNo;
    own.Round2Game = EnumGameplay::Tikora;
    own.Round3Game = EnumGameplay::Emoji;
  }

  // "GameOverAction" naming the own player and `opponentId`; history entries as given (raw JSON).
  void GameOver(const Points& own, const std::string& opponentId, const Points& opponent,
                const std::string& extra = R"("BothPlayerTotalPlayed":3,
                    "historyPlayer1":{"playerId":"u1","won":2},
                    "historyPlayer2":{"playerId":"u2","won":1})") {
    LastRoundResult();
    Event("GameOverAction", R"({"status":true,"playerData":[)" + PlayerEntry(OWN_ID, own) + "," +
                                PlayerEntry(opponentId, opponent) + "]," + extra + "}");
    Frames(2);
  }

  static constexpr const char* PERSON = "GameOverResultOnlineOpponentPlayerPanel";
  static constexpr const char* BOT = "GameOverResultOnlineOpponentBotPanel";

  // The first object of that name below the panel root, active or not.
  GameObject& Named(const std::string& panel, const std::string& name) const {
    GameObject& root = Get(panel);
    std::vector<GameObject*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      if (queue[i]->Name() == name && queue[i] != &root) return *queue[i];
      for (std::size_t c = 0; c < queue[i]->ChildCount(); ++c) queue.push_back(&queue[i]->Child(c));
    }
    ADD_FAILURE() << "no " << name << " under " << panel;
    return root;
  }
  std::string TextIn(const std::string& panel, const std::string& name) const {
    const Label* label = Named(panel, name).GetComponent<Label>();
    return label ? label->Text() : std::string("<no label>");
  }
  const Label& LabelIn(const std::string& panel, const std::string& name) const {
    return LabelAt(Named(panel, name).Path());
  }
  bool ClickIn(const std::string& panel, const std::string& name) {
    Button* b = Named(panel, name).GetComponent<Button>();
    return b && b->Press();
  }
  bool InteractableIn(const std::string& panel, const std::string& name) const {
    const Button* b = Named(panel, name).GetComponent<Button>();
    return b && b->Interactable();
  }
};

}  // namespace vg::testing
