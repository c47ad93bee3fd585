/*
 * Gives the profile tests a scene whose server events and web answers are scripted by the test. A
 * test normally starts a player, sets the answers for an address, opens a panel, and then reads
 * widgets through the path constants and helpers. Requests go to an in-memory client held in
 * `web`, which both supplies the answers and logs what was asked. An answer has to be set before
 * the action that requests it, and after Rebuild, which replaces the client along with its routes
 * and log.
 */
#pragma once
// The whole scene with what the profile screens need: a partner (or the bot) on the pairing
// screen, the like and profile endpoints of an in-memory web server, and the paths of the widgets.
#include <nlohmann/json.hpp>

#include <string>

#include "core/constants.h"
#include "platform/ui/image.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {

namespace profile {
// Paths are object names joined by slashes. Many are built from constants above them, so the order
// of the definitions matters: a string used before its own initialisation would not yet hold its
// text.
inline const std::string PAIRING = "PairMatchingPanel";
inline const std::string PAIRING_LIKE =
    PAIRING + "/Cards/matchedPartnerProfilePicFrame/likeMatchedPartnerBtn";
inline const std::string PAIRING_PROFILE =
    PAIRING + "/Cards/matchedPartnerProfilePicFrame/matchingPartnerProfileBtn";
inline const std::string OWN_PROFILE_BUTTON = PAIRING + "/ownPlayerProfileBtn";

inline const std::string PARTNER = "MatchedPartnerProfilePanel/Card";
inline const std::string PARTNER_TITLE = PARTNER + "/profileTitleTxt";
inline const std::string PARTNER_LINE = PARTNER + "/matchedPlayerNameAgeCityTxt";
inline const std::string PARTNER_GAMES = PARTNER + "/matchedPlayerTotalGamesNoTxt";
inline const std::string PARTNER_WON = PARTNER + "/matchedPlayerTotalWonTxt";
inline const std::string PARTNER_PICTURE = PARTNER + "/matchedPlayerProfilePicRawImage";
inline const std::string PARTNER_LIKE = PARTNER + "/likeMatchedPartnerBtn";
inline const std::string PARTNER_CLOSE = PARTNER + "/closeBtn";

inline const std::string OWN = "OwnPlayerProfile/Card";
inline const std::string OWN_TITLE = OWN + "/ownProfileTitleTxt";
inline const std::string OWN_HISTORY_TITLE = OWN + "/ownProfileHistoryTitleTxt";
inline const std::string OWN_LINE = OWN + "/ownPlayerFirstNameAgeCityTxt";
inline const std::string OWN_PLAYED = OWN + "/ownPlayerTotalGamesPlayedTxt";
inline const std::string OWN_WON = OWN + "/ownPlayerTotalMatchesWonTxt";
inline const std::string OWN_BACK = OWN + "/backBtn";
inline const std::string NOT_LOADED = OWN + "/profileNotLoadedObject";
// Retry sits under the not-loaded object, so it can be seen only while that object is shown.
inline const std::string RETRY = NOT_LOADED + "/retryProfileBtn";
inline std::string List(const std::string& game) {
  return OWN + "/" + game + "HistoryObject";
}
// The game key appears twice: Heading("Tikora") is OWN +
// "/TikoraHistoryObject/ownPlayerTotalMatchesTikoraGameTxt".
inline std::string Heading(const std::string& game) {
  return List(game) + "/ownPlayerTotalMatches" + game + "GameTxt";
}
inline std::string ScrollView(const std::string& game) {
  return List(game) + "/" + game + "GameHistoryScrollView";
}
// Rows are direct children of this object, three levels below the card: history object, scroll
// view, content.
inline std::string Content(const std::string& game) {
  return ScrollView(game) + "/" + game + "GameHistoryContent";
}
// These keys are parts of object names, not captions; the list keyed "Emoji" is headed Glyphara on
// screen.
inline const std::string GAMES[] = {"YesOrNo", "Tikora", "Emoji"};
}  // namespace profile

struct ProfileFixture : SceneFixture {
  // The same strings serve as route keys and as filters on the request log, and both compare the
  // whole address exactly.
  const std::string LIKE_URL = NetworkConstants::LikeProfileEndpoint();
  const std::string PROFILE_URL = NetworkConstants::ProfileDataEndpoint();

  // A fresh scene, for tables of cases that each start from the beginning.
  void Rebuild() {
    // The old scene is destroyed before the static data is reset and the new scene made, so the
    // two never exist side by side or share that data.
    scene.reset();
    StaticData::Reset();
    scene = std::make_unique<Scene>();
    web = std::make_shared<InMemoryWebClient>();
    // The client is installed before BuildScene, so requests made while the scene is being built
    // already reach the in-memory one.
    WebRequests::Of(*scene).SetClient(web);
    SceneSettings settings;
    // The server, host and lifecycle belong to the fixture and are handed to the new scene as they
    // are; only the scene, static data and web client start afresh.
    settings.connections = server.Factory();
    settings.host = &host;
    settings.lifecycle = &lifecycle;
    refs = BuildScene(*scene, settings);
  }
  void StartAs(bool hindi) {
    if (hindi)
      StartAsHindiPlayer();
    else
      StartAsEnglishPlayer();
  }
  // "playerFoundAction" for a partner whose picture is at hand; `extra` overrides its keys.
  TextureRef partnerPicture;  // what the partner's picture address answers; a plain square if null
  void PartnerFound(nlohmann::json extra = nlohmann::json::object()) {
    web->AddPicture("http://pictures.test/partner.png", 48, 48);
    // This must follow AddPicture, which sets up the route; here only its picture is replaced.
    if (partnerPicture) web->routes["http://pictures.test/partner.png"].picture = partnerPicture;
    nlohmann::json data = {
        {"playerId", "u2"},         {"playerName", "Asha Rao"},     {"playerNameHindi", "आशा राव"},
        {"playerGender", "Female"}, {"profile_pic", "partner.png"}, {"age", 24},
        {"city_name", "Pune"},      {"city_name_hindi", "पुणे"},      {"total_played_game", 12},
        {"total_win_game", 5}};
    // Keys in `extra` replace whole values and the rest keep their defaults: {"age", 30} changes
    // the age alone. A null is stored as null and does not remove the key.
    data.update(extra);
    Event("playerFoundAction", nlohmann::json{{"status", true}, {"playerData", data}}.dump());
    Frames(3);
  }
  void BotOffered() {
    Event("playerNotFoundAction",
          R"({"status":true,"BotPlayerName":"Riya","BotPlayerGender":"Female"})");
    Frames(3);
  }
  void Answer(const std::string& url, long status, const std::string& body) {
    // The whole route is replaced, so the latest Answer for an address wins, and it also ends an
    // earlier NeverAnswer.
    web->routes[url] = InMemoryWebClient::Route{status, body, nullptr, false};
  }
  void NeverAnswer(const std::string& url) {
    // The last field holds the answer back, so the 200 is never delivered. This keeps a panel in
    // its loading state for as long as a test needs.
    web->routes[url] = InMemoryWebClient::Route{200, "", nullptr, true};
  }
  int RequestsTo(const std::string& url) const {
    int n = 0;
    // Each comparison adds 1 or 0, so an address that was never requested gives 0.
    for (const WebRequest& r : web->requests) n += r.url == url;
    return n;
  }
  const WebRequest* LastRequestTo(const std::string& url) const {
    // The search runs from the newest request back. The pointer leads into the client's own log,
    // so it must not be kept across Rebuild.
    for (auto it = web->requests.rbegin(); it != web->requests.rend(); ++it)
      if (it->url == url) return &*it;
    return nullptr;
  }

  bool Interactable(const std::string& path) {
    const Button* b = Get(path).GetComponent<Button>();
    return b && b->Interactable();
  }
  // The like button's heart shows the liked sprite.
  bool ShowsLiked(const std::string& likeButton) {
    const Image* heart = Get(likeButton + "/Heart").GetComponent<Image>();
    // The expected sprite is asked from the running scene, so something there must be answering
    // this request.
    const Sprite liked = ActionManager::Get().GetSpriteForMatchedPartnerLikeUnlike.Ask(true);
    return heart && heart->GetSprite() == liked;
  }
  // Rows of a list that are not on their way out.
  std::vector<GameObject*> Rows(const std::string& game) {
    std::vector<GameObject*> rows;
    GameObject& content = Get(profile::Content(game));
    // A destroyed row can remain a child for a while. Without the filter, a list that was just
    // cleared would still seem to have rows.
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
      if (!content.Child(i).IsDestroyed()) rows.push_back(&content.Child(i));
    return rows;
  }
  std::string RowText(GameObject* row, const std::string& label) {
    // The named child must exist, as it is dereferenced unchecked; only a missing Label on it
    // gives an empty text.
    const Label* l = row->Find(label)->GetComponent<Label>();
    return l ? l->Text() : "";
  }

  // Opens the own profile from the pairing screen's header button.
  void OpenOwnProfile() {
    ASSERT_TRUE(Click(profile::OWN_PROFILE_BUTTON));
    Frames(1);
  }
  void CloseOwnProfile() {
    ASSERT_TRUE(Click(profile::OWN_BACK));
    Frames(1);
  }
};

}  // namespace vg::testing
