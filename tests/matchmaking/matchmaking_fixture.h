/*
 * Turns short calls in the tests into server events, and gives them ways to read widgets by scene
 * path and messages the client has sent. A test starts a player, as a random match or, with the
 * handshake set first, as a challenge; then it sends events and checks the screen. The event
 * helpers for partner, bot, pair data and countdown run a frame or two before they return, while
 * ShowAlone only publishes, so a test that needs a frame after it must run one. Partner pictures
 * come from the fake web and are registered before the event that makes the client ask for them.
 */
#pragma once
// The whole scene with the server events the matchmaking screens answer: a partner found, the bot
// offered, a challenge. Paths of the widgets the tests read and press.
#include <nlohmann/json.hpp>

#include <string>

#include "matchmaking/auto_scroll.h"
#include "platform/ui/image.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/slow_pictures.h"

namespace vg::testing {

namespace pair {
// Paths further down are joined from this one and from the cards, so these must stay above the
// lines that use them.
inline const std::string PANEL = "PairMatchingPanel";
inline const std::string DETAILS = PANEL + "/MatchDetailsTxt";
inline const std::string OWN_CARD = PANEL + "/Cards/ownPlayerProfilePicFrame";
inline const std::string PARTNER_CARD = PANEL + "/Cards/matchedPartnerProfilePicFrame";
inline const std::string OWN_NAME = OWN_CARD + "/playerProfileNameTxt";
inline const std::string OWN_PICTURE = OWN_CARD + "/playerProfilePic";
inline const std::string PARTNER_NAME = PARTNER_CARD + "/matchedPartnerProfileNameTxt";
inline const std::string PARTNER_PICTURE = PARTNER_CARD + "/matchingPartnerProfilePic";
inline const std::string MASK = PARTNER_CARD + "/partnerFoundProfileUpperMaskObject";
inline const std::string PROFILE_BUTTON = PARTNER_CARD + "/matchingPartnerProfileBtn";
inline const std::string STRIP = PARTNER_CARD + "/SearchingWindow/SearchingStrip";
inline const std::string HEART = PANEL + "/Cards/vsHeartRectTransform";
inline const std::string CONNECTING =
    PANEL + "/Cards/connectingGameChallengePartnerLoadingImageObject";
inline const std::string TITLE = PANEL + "/VelloraTitleObject";
inline const std::string EX_PARTNER = PANEL + "/PlayedWithMatchedPartnerTxt";
// The object is shown and hidden as a whole; the button inside it is what gets pressed and locked.
inline const std::string PLAY_NOW_OBJECT = PANEL + "/playWithBotBtnObject";
inline const std::string PLAY_NOW = PLAY_NOW_OBJECT + "/playWithBotBtn";
inline const std::string PLAY_NOW_CAPTION = PLAY_NOW + "/playWithBotButtonTxt";
inline const std::string FIND_NEW_OBJECT = PANEL + "/findNewPartnerBtnObject";
inline const std::string FIND_NEW = FIND_NEW_OBJECT + "/findNewPartnerBtn";
inline const std::string FIND_NEW_CAPTION = FIND_NEW + "/findNewPartnerButtonTxt";
inline const std::string TIMER_OBJECT = PANEL + "/GameStartTimerObject";
inline const std::string TIMER = TIMER_OBJECT + "/MatchStartingTimerTxt";
inline const std::string GAME_TEXT_OBJECT = PANEL + "/GameStartTextObject";
inline const std::string GAME_TEXT = GAME_TEXT_OBJECT + "/gameToStartTxt";
inline const std::string EXIT = PANEL + "/exitBtn";
}  // namespace pair

struct MatchmakingFixture : SceneFixture {
  static constexpr const char* CHALLENGE_HANDSHAKE =
      R"({"gametype":"gamechallenge","playerId":"host-u1","opponentId":"u2"})";

  // The language also decides the player: English is Asha, a woman, and Hindi is Arjun, a man.
  // Expected default pictures therefore differ between the two as well.
  void StartAs(bool hindi) {
    if (hindi)
      StartAsHindiPlayer();
    else
      StartAsEnglishPlayer();
  }
  void StartChallengeAs(bool hindi) {
    // Has to be in place before the player starts, because the start is what uses it.
    host.SetHandshake(CHALLENGE_HANDSHAKE);
    StartAs(hindi);
  }

  // The event carries just "partner.png"; the client asks for it under this full address, so the
  // two must agree.
  static constexpr const char* PARTNER_PICTURE_URL = "http://pictures.test/partner.png";

  // "playerFoundAction" for a partner whose picture is at hand; the intake completes.
  void PartnerFound(bool exPartner = false, TextureRef picture = nullptr) {
    // Registers a plain 48 x 48 picture, which the next line may replace with the caller's own.
    // Both come before the event, or the client would ask for an address without an answer.
    web->AddPicture(PARTNER_PICTURE_URL, 48, 48);
    if (picture) web->routes[PARTNER_PICTURE_URL].picture = picture;
    SendPartnerFound(exPartner);
    Frames(2);
  }
  // The same partner, whose picture waits until AnswerSlowPicture(*web, PARTNER_PICTURE_URL).
  void PartnerFoundWithSlowPicture() {
    AddSlowPicture(*web, PARTNER_PICTURE_URL);
    SendPartnerFound(false);
    Frames(1);
  }
  void SendPartnerFound(bool exPartner) {
    // Each inner pair of a name and a value becomes one member of a JSON object. The names are
    // full ones, while the screens show the first name.
    nlohmann::json data = {
        {"playerId", "u2"},       {"playerName", "Rohan Mehta"},  {"playerNameHindi", "रोहन मेहता"},
        {"playerGender", "Male"}, {"profile_pic", "partner.png"}, {"age", 27},
        {"city_name", "Jaipur"},  {"city_name_hindi", "जयपुर"},    {"language", "English"},
        {"ex_partner", exPartner}};
    Event("playerFoundAction", nlohmann::json{{"status", true}, {"playerData", data}}.dump());
  }
  void BotOffered(const std::string& name = "Riya") {
    // The gender is Female whatever name is passed, so a test cannot use this helper to check that
    // the offer's gender matters.
    Event("playerNotFoundAction",
          nlohmann::json{{"status", true}, {"BotPlayerName", name}, {"BotPlayerGender", "Female"}}
              .dump());
    Frames(1);
  }
  void PairData() {
    // An empty player list is enough for the greeting, which takes its names from the partner or
    // bot already known.
    Event("gameStartPlayerDataAction", R"({"status":true,"playerData":[]})");
    Frames(1);
  }
  void Countdown(double seconds, const std::string& game) {
    Event("counterStartAction",
          nlohmann::json{{"gameStart", seconds}, {"StartFirstGame", game}}.dump());
    Frames(1);
  }

  void ShowAlone(UIPanelEnum panel) {
    ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(panel);
  }

  float AnchorX(const std::string& path) { return Get(path).Rect().AnchoredPosition().x; }
  float ScaleOf(const std::string& path) { return Get(path).Rect().Scale().x; }
  float ColorAlpha(const std::string& path) { return LabelAt(path).ColorAlpha(); }
  // Empty when the image or its texture is absent, so a comparison fails with a readable message.
  std::string PictureName(const std::string& path) {
    const RawImage* image = Get(path).GetComponent<RawImage>();
    return image && image->GetTexture() ? image->GetTexture()->name : "";
  }
  bool Interactable(const std::string& path) {
    const Button* b = Get(path).GetComponent<Button>();
    return b && b->Interactable();
  }
  float StripY() { return Get(pair::STRIP).GetComponent<AutoScroll>()->LocalPosition().y; }
  // Counts since the start of the test; take a difference to look at one step. The comparison adds
  // 1 for a match and 0 otherwise.
  int CountSent(const std::string& event) const {
    int n = 0;
    for (const std::string& e : Sent()) n += e == event;
    return n;
  }
  // The JSON of the last message the client sent.
  nlohmann::json LastSent() const {
    // Needs a connection on which something has been sent, as it takes the last of both lists
    // without a check.
    return nlohmann::json::parse(server.connections.back()->sent.back().text);
  }
};

inline std::string LanguageName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Hindi" : "English";
}

}  // namespace vg::testing
