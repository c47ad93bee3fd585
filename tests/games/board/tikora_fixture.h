/*
 * Drives the board section by feeding server events as JSON text into the real scene and reading
 * the outcome back from its widgets. A test first calls AgainstBot or AgainstPartner, which play
 * the pairing and the round start, then Symbols to open a match, then Turn and Place for its
 * moves, Win or Draw for its end and Pause for the countdown. The event helpers run at least one
 * frame after sending, so a test can look at the widgets at once; anything animated or delayed
 * needs more time to pass first.
 */
#pragma once
// The whole scene in a board round: the player, the bot or a partner, the symbol event that
// starts each match, and the server's board events. Paths of the section's widgets.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "games/board/tikora_box_handler.h"
#include "games/board/tikora_gameplay_section_handler.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/line_renderer.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {

namespace board {
// Each path extends its parent's, so renaming a parent here moves everything below it. The object
// names are lookup keys and keep their odd spellings.
inline const std::string SECTION = "GamePlayPanel/TikoraGameplaySection";
inline const std::string AREA = SECTION + "/tikoraGameplayAreaObject";
inline const std::string HOLDER = AREA + "/tikoraGameplayAreaChildObject";
inline const std::string LINE = HOLDER + "/winningPatternLineObject";
inline const std::string COUNT_OBJECT = SECTION + "/tikoraMatchCountObject";
inline const std::string COUNT = COUNT_OBJECT + "/tikoraMatchCountTxt";
inline const std::string TURN_OBJECT = SECTION + "/tikoraTurnIndicatorObject";
inline const std::string TURN = TURN_OBJECT + "/tikoraTurnIndicatorTxt";
inline const std::string RESULT_OBJECT = SECTION + "/matchRoundResultDeclarationObject";
inline const std::string RESULT = RESULT_OBJECT + "/tikoramatchRoundResultDeclaraionTxt";
inline const std::string NEXT_OBJECT = SECTION + "/tikoraNextMatchTimerIndicatorObject";
inline const std::string NEXT = NEXT_OBJECT + "/tikoraNextMatchTimerIndicatorTxt";
// Boxes count from 0 in reading order: Box(0) is top left, Box(4) the middle and Box(8) bottom
// right. The index is not checked.
inline std::string Box(int i) {
  return HOLDER + "/TikoraBox" + std::to_string(i);
}
inline std::string Symbol(int i) {
  return Box(i) + "/allotedGameSymbolImage";
}
}  // namespace board

// Records every value published on a one-argument channel while it is active.
template <class T>
class ValueRecorder : public Component {
 public:
  explicit ValueRecorder(Channel<void(T)>& channel) : channel_(channel) {}
  // Decayed, so a channel that passes a const reference still leaves copies here that outlive the
  // call.
  std::vector<std::decay_t<T>> values;

 protected:
  // Subscribing happens on enabling, so a recorder must be added before the action whose values it
  // should catch.
  void OnEnable() override { Subscribe<&ValueRecorder::On>(channel_); }

 private:
  void On(T value) { values.push_back(value); }
  Channel<void(T)>& channel_;
};

// The ids below tie the events together: the same id has to appear in the pairing, symbol, turn
// and result events for the section to match them to a player.
struct TikoraFixture : SceneFixture {
  static constexpr const char* OWN = "u1";
  static constexpr const char* BOT = "bot-riya";
  static constexpr const char* PARTNER = "u2";

  void StartAs(bool hindi) {
    if (hindi)
      StartAsHindiPlayer();
    else
      StartAsEnglishPlayer();
  }
  // The bot Riya accepted and paired; the board game comes next.
  void AgainstBot(bool hindi = false) {
    StartAs(hindi);
    Event("playerNotFoundAction",
          R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"Female"})");
    Frames(1);
    Event("gameStartPlayerDataAction",
          nlohmann::json{{"status", true},
                         {"playerData",
                          {{{"playerId", OWN}, {"gamePoints", 0}},
                           {{"playerId", BOT}, {"playerIsBot", true}, {"gamePoints", 0}}}}}
              .dump());
    Frames(1);
    FirstRound();
  }
  // A partner whose name is `name` (first name and family name), picture at hand.
  void AgainstPartner(bool hindi = false, const std::string& name = "Rohan Mehta") {
    StartAs(hindi);
    // Registered before the event that names partner.png, so that the picture is there when it is
    // asked for.
    web->AddPicture("http://pictures.test/partner.png", 48, 48);
    Event("playerFoundAction", nlohmann::json{{"status", true},
                                              {"playerData",
                                               {{"playerId", PARTNER},
                                                {"playerName", name},
                                                {"playerNameHindi", "रोहन मेहता"},
                                                {"playerGender", "Male"},
                                                {"profile_pic", "partner.png"}}}}
                                   .dump());
    Frames(2);
    Event("gameStartPlayerDataAction", R"({"status":true,"playerData":[]})");
    Frames(1);
    FirstRound();
  }
  // Round 1 begins as the server begins it: the countdown, then the gameplay panel, which the
  // symbol event of each match then opens again.
  void FirstRound() {
    Event("counterStartAction", R"({"gameStart":1,"StartFirstGame":"tikora"})");
    Frames(1);
    Event("counterOverGameStartAction", R"({"status":true})");
    Frames(1);
    StaticData::nextGameToBePlayed = EnumGameplay::Tikora;
  }
  // Reads shared static state, so Opponent() gives the right id only once AgainstBot or
  // AgainstPartner has run.
  bool Bot() const { return StaticData::isPlayingWithBot; }
  std::string Opponent() const { return Bot() ? BOT : PARTNER; }

  // "yourTikoraSymbolAction" for match `match` with the own symbol; the opponent has the other.
  void Symbols(const nlohmann::json& match, const std::string& ownSymbol = "X") {
    // Any own symbol but "X" gives the opponent "X", so the two differ for both real symbols.
    const std::string other = ownSymbol == "X" ? "O" : "X";
    nlohmann::json data = {{"status", true},
                           {"playerData",
                            {{{"playerId", OWN}, {"symbol", ownSymbol}},
                             {{"playerId", Opponent()}, {"symbol", other}}}}};
    // A null match leaves the key out altogether, which is not the same as sending it as null.
    if (!match.is_null()) data["tikoraRound"] = match;
    Event("yourTikoraSymbolAction", data.dump());
    OpenSection();
  }
  // The gameplay frame activates the section of the round's game when its panel opens; where the
  // frame does not do so, the section is switched on here in its place.
  void OpenSection() {
    GameObject& section = Get(board::SECTION);
    // Does nothing when the panel is hidden or the section is already on, so a section the frame
    // has opened is not switched on twice.
    if (PanelShown(UIPanelEnum::GamePlayPanel) && !section.ActiveSelf()) section.SetActive(true);
    Frames(1);
  }
  // The pair is sent as given, without a check, so a test can also name a player with the wrong
  // symbol.
  void Turn(const std::string& id, const std::string& symbol) {
    Event("turnAction",
          nlohmann::json{{"status", true}, {"playerData", {{"playerId", id}, {"symbol", symbol}}}}
              .dump());
    Frames(1);
  }
  // The index is JSON rather than int so that a test can send a text such as "4" as well as a
  // number off the board. With status false the server refuses the move.
  void Place(const nlohmann::json& index, const std::string& symbol, bool status = true) {
    Event("updateBoardAction",
          nlohmann::json{{"status", status}, {"index", index}, {"symbol", symbol}}.dump());
    Frames(1);
  }
  // A braced list such as {8, 4, 0} becomes a JSON array and keeps its order, which matters
  // because the line is chosen by it. One frame is not enough to see the result, which comes only
  // after a wait.
  void Win(const nlohmann::json& boxes, const std::string& winner, std::int64_t points = 10) {
    Event("gameRoundOverAction",
          nlohmann::json{
              {"status", true},
              {"message", "Game Win......"},
              {"Winner", boxes},
              {"playerData",
               {{"playerId", winner}, {"gamePoints", points}, {"lastPlayedGame", "tikora"}}}}
              .dump());
    Frames(1);
  }
  // A draw needs both the false status and the draw message; a mix of the two kinds shows nothing.
  void Draw() {
    Event("gameRoundOverAction",
          R"({"status":false,"message":"Game Draw......","Winner":[],"playerData":{}})");
    Frames(1);
  }
  // One call is one tick of the countdown: Pause(5) and then Pause(4) stand for two successive
  // seconds.
  void Pause(int seconds) {
    Event("delayBetweenTwoRoundAction",
          nlohmann::json{{"delayBetweenTwoRoundTimer", seconds}}.dump());
    Frames(1);
  }

  TikoraGameplaySectionHandler& Section() const {
    return *Get(board::SECTION).GetComponent<TikoraGameplaySectionHandler>();
  }
  bool Interactable(int box) const {
    return Get(board::Box(box)).GetComponent<Button>()->Interactable();
  }
  // Goes through the boxes in ascending order, so expectations list the indices from low to high.
  std::vector<int> InteractableBoxes() const {
    std::vector<int> on;
    for (int i = 0; i < 9; ++i)
      if (Interactable(i)) on.push_back(i);
    return on;
  }
  // "heart", "smiley" or "" for a blank box.
  std::string SymbolIn(int box) const {
    const Sprite& s = Get(board::Symbol(box)).GetComponent<Image>()->GetSprite();
    // Tested first because a blank box has no texture whose name could be read.
    if (!s.texture) return "";
    // An unexpected texture comes back under its own name, so a failed comparison shows what was
    // drawn.
    return s.texture->name == "tikora-heart"    ? "heart"
           : s.texture->name == "tikora-smiley" ? "smiley"
                                                : s.texture->name;
  }
  // Reads x alone, taking the symbol to grow evenly: 0 is gone, 1 is full size.
  float SymbolScale(int box) const { return Get(board::Symbol(box)).Rect().Scale().x; }
  // The highlight is read from whether the symbol's animator is enabled, not from any colour or
  // size.
  bool Highlighted(int box) const {
    return Get(board::Symbol(box)).GetComponent<Animator>()->Enabled();
  }
  // In ascending order too: a winner list of 8, 4, 0 reads back as 0, 4, 8.
  std::vector<int> HighlightedBoxes() const {
    std::vector<int> on;
    for (int i = 0; i < 9; ++i)
      if (Highlighted(i)) on.push_back(i);
    return on;
  }
  const LineRenderer& Line() const { return *Get(board::LINE).GetComponent<LineRenderer>(); }
  float ScaleOf(const std::string& path) const { return Get(path).Rect().Scale().x; }
  // Takes the last message of the newest connection, so something must have been sent on it
  // already; text that is not JSON makes the parse throw.
  nlohmann::json LastSent() const {
    return nlohmann::json::parse(server.connections.back()->sent.back().text);
  }
  // Allows for a connection with nothing sent yet, but a connection must exist.
  std::string LastSentEvent() const {
    const auto& sent = server.connections.back()->sent;
    return sent.empty() ? "" : sent.back().event;
  }
};

// Turns the bool parameter into the suffix of the test's name, so a failure shows the language it
// ran in.
inline std::string LanguageName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Hindi" : "English";
}

}  // namespace vg::testing
