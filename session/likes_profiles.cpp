// Likes, the partner's profile and the own-profile request. The requests run on the coordinator,
// so a panel that closes meanwhile does not cut them off; each is bounded by a time-out.
#include "core/action_manager.h"
#include "core/constants.h"
#include "core/static_data.h"
#include "net/api_calling.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "screens/localized.h"
#include "screens/matched_players_profile_panel_handler.h"
#include "screens/own_player_profile_panel_handler.h"
#include "screens/profile_texts.h"
#include "session/game_manager.h"

namespace vg {
namespace {
// Sends like and own-profile requests as POSTs, and fills the partner's profile panel from the
// record already held, without a request. Both requests go through StartAPIRequest, where a shared
// flag lets the answer or the time-out call the completion, whichever comes first. Each completion
// then checks that its result still applies, the like by the partner's id and the profile by a
// request number, before it changes a record or a panel.
constexpr ProgramText PARTNER_LINE_SIZE_ENGLISH = "<size=20%>";
constexpr ProgramText PARTNER_LINE_SIZE_HINDI = "<size=25%>";

// Null means either that the panel was not supplied or that it has no such component; callers
// treat both alike.
template <class Handler>
Handler* PanelComponent(UIPanelEnum panel) {
  GameObject* o = ActionManager::Get().GetUIPanelObject.AskOr(nullptr, panel);
  return o ? o->GetComponent<Handler>() : nullptr;
}
}  // namespace

void GameManager::SubscribeLikesAndProfiles() {
  auto& a = ActionManager::Get();
  Subscribe<&GameManager::ManageMatchedPartnerLike>(a.OnLikeUnlikeMatchedPartnerProfile);
  Subscribe<&GameManager::OnOwnPlayerProfileClickAction>(a.OnPlayerProfileBtnClick);
  Subscribe<&GameManager::HandleMatchedPlayerProfile>(a.OnMatchedPlayerProfileBtnClick);
}

// Starts two routines that race for one completion: the request itself and FailAtTimeOut. Callers
// can count on a single call, but not on its coming after this method returns.
void GameManager::StartAPIRequest(std::string address, std::string body,
                                  std::function<void(bool, const std::string&)> completion) {
  // On the heap and shared, because both routines outlive this function and must see the same
  // flag.
  auto answered = std::make_shared<bool>(false);
  APICalling api(WebRequests::Of(GetScene()).Client());
  api.isLogsEnable = isLogsEnable;
  // With the member's token from the host app, the request carries it as a Bearer header.
  std::string token = ActionManager::Get().GetOwnPlayerAuthToken.AskOr(std::string{});
  // An empty token, which is also what results when nobody supplies one, selects the request
  // without authorization.
  const EnumAPIMethods method =
      token.empty() ? EnumAPIMethods::PostWithoutToken : EnumAPIMethods::PostWithToken;
  // The lambda copies the completion, so moving the original into the time-out routine below
  // leaves this copy usable.
  StartRoutine(api.APICall(std::move(address), method, std::move(body),
                           [answered, completion](bool ok, const std::string& response) {
                             if (*answered) return;  // too late: the time-out has answered
                             *answered = true;
                             completion(ok, response);
                           },
                           std::move(token)));
  // The request may have finished already while it was being started; then no time-out is needed.
  if (!*answered) StartRoutine(FailAtTimeOut(answered, std::move(completion)));
}

Routine GameManager::FailAtTimeOut(std::shared_ptr<bool> answered,
                                   std::function<void(bool, const std::string&)> completion) {
  // An absolute time: started at scene time 100 with a setting of 10, the request fails at 110.
  const double deadline = GetScene().Time() + apiRequestTimeoutSeconds;
  auto answeredOrLate = [this, answered, deadline] {
    return *answered || GetScene().Time() >= deadline;
  };
  co_await WaitUntil{answeredOrLate};
  // Checked before the time, so an answer that arrived by the moment the wait ends wins over the
  // time-out.
  if (*answered) co_return;
  *answered = true;
  Trace("request timed out");
  // The text is empty on a time-out, so completions must look at the success value before they
  // parse it.
  completion(false, {});
}

// The partner's record is not touched here; IsUserLiked changes once the server has answered.
void GameManager::ManageMatchedPartnerLike(bool isLiked) {
  Trace("-> ManageMatchedPartnerLike " + std::string(isLiked ? "true" : "false"));
  const std::string body = JsonObjectWriter()
                               .AddText("playerId", playerDataObject.User_Id)
                               .AddText("opponentPlayerId", matchingPartnerDataObject.User_Id)
                               .AddBool("userLike", isLiked)
                               .Text();
  // An answer about a partner the player has left behind must not mark the next one.
  const std::string partnerId = matchingPartnerDataObject.User_Id;
  StartAPIRequest(NetworkConstants::LikeProfileEndpoint(), body,
                  [this, partnerId](bool ok, const std::string& response) {
                    // If the like was sent for partner A and B has been matched since, the ids
                    // differ and the answer is dropped, whether it reports success or failure.
                    if (matchingPartnerDataObject.User_Id != partnerId) {
                      Trace("like answer for a partner no longer shown; dropped");
                      return;
                    }
                    LikeAPIResponse(ok, response);
                  });
}

// On failure the stored like stays as it was and no update is published.
void GameManager::LikeAPIResponse(bool isAPICallSuccessful, const std::string& apiResponseData) {
  if (!isAPICallSuccessful) {
    log::Warn("GameManager", "Player Like API not successfull");
    return;
  }
  // The value in the answer counts, not the one requested, so record and screen follow what the
  // server reports.
  const bool liked = JsonNode::Parse(apiResponseData)["userLike"].Bool();
  matchingPartnerDataObject.IsUserLiked = liked;
  ActionManager::Get().OnUpdateLikeMatchPartnerProfile.Publish(liked);
}

// Shows what the last partner intake stored, so it works without waiting for the network. The
// panel is published even if its handler was not found.
void GameManager::HandleMatchedPlayerProfile() {
  Trace("-> HandleMatchedPlayerProfile");
  auto* panel =
      PanelComponent<MatchedPlayersProfilePanelHandler>(UIPanelEnum::MatchedPartnerProfilePanel);
  if (panel) {
    const PartnerDataObject& m = matchingPartnerDataObject;
    // The own player's language decides, not the partner's, because the own player reads the line.
    // Each language has its own text size.
    if (OwnLanguageIsHindi())
      panel->SetMatchedPlayerNameAgeCity(
          NameAgeCityLine(m.FirstName_HINDI, m.Age, m.CityName_HINDI, PARTNER_LINE_SIZE_HINDI));
    else
      panel->SetMatchedPlayerNameAgeCity(NameAgeCityLine(m.FirstName_ENG, m.Age, m.CityName_ENG,
                                                         PARTNER_LINE_SIZE_ENGLISH));
    panel->SetMatchedPlayerTotalGamesNo(std::to_string(m.TotalGamesPlayed));
    panel->SetMatchedPlayerTotalWonNo(std::to_string(m.TotalGamesWon));
    panel->SetMatchedPlayerProfilePicTexture(m.playerProfilePicTexture);
  }
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::MatchedPartnerProfilePanel);
}

// The panel opens before the request starts, so it is there when the answer or the failure comes.
void GameManager::OnOwnPlayerProfileClickAction() {
  Trace("-> OnOwnPlayerProfileClickAction");
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::OwnPlayerProfile);
  // Opening the profile takes number 1 and a retry number 2; from then on the first request's
  // answer or time-out is ignored, even if it comes last.
  const std::uint64_t request = ++profileRequestNumber_;
  StartAPIRequest(NetworkConstants::ProfileDataEndpoint(),
                  JsonObjectWriter().AddText("playerId", playerDataObject.User_Id).Text(),
                  [this, request](bool ok, const std::string& response) {
                    // A retry or a reopening has asked again: only its answer is shown.
                    if (request != profileRequestNumber_) return;
                    HandlePlayerProfileResponseData(ok, response);
                  });
}

// A successful answer is passed on as raw text, and reading it is left to the listeners of the
// event. A failure goes to the panel directly, if it can be found.
void GameManager::HandlePlayerProfileResponseData(bool isAPICallSuccessful,
                                                  const std::string& apiResponseData) {
  if (isAPICallSuccessful) {
    ActionManager::Get().OnSendOwnPlayerProfileDataOnOwnPlayerProfilePanel.Publish(apiResponseData);
    return;
  }
  log::Warn("GameManager", "Player Profile API not successfull");
  // The screen would otherwise stay under its loading cover.
  if (auto* panel = PanelComponent<OwnPlayerProfilePanelHandler>(UIPanelEnum::OwnPlayerProfile))
    panel->ShowProfileNotLoaded();
}

}  // namespace vg
