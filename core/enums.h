#pragma once
// The shared enumerations. Their integer values are fixed: screen buttons pass them as arguments
// and the server's texts are read into them.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vg {

enum class EnumGameType : std::int32_t { matchfinding = 0, gamechallenge = 1 };
enum class EnumGameplay : std::int32_t { DefaultNone = 0, YesOrNo = 1, Emoji = 2, Tikora = 3 };
enum class EnumTikoraSymbol : std::int32_t { X = 0, O = 1 };
enum class EnumGender : std::int32_t { Male = 0, Female = 1 };
enum class EnumSelectedLanguage : std::int32_t { English = 0, Hindi = 1 };
enum class EnumAPIMethods : std::int32_t {
  Get = 0,               // GET with the authorisation header
  PostWithoutToken = 1,  // POST with a JSON body, no authorisation
  PostWithoutData = 2,   // POST without a body or authorisation, JSON content headers only
  PostWithToken = 3,     // POST with a JSON body and the authorisation header
};
enum class EnumGameSounds : std::int32_t { ButtonClickAudio = 0 };
enum class EnumGameAudioControl : std::int32_t { SoundSourceControl = 0, MusicSourceControl = 1 };

// The top-level panels; the panel manager finds a panel by this value. The last two are the
// module's own: the game server refused the connection (its token, or it cannot take players),
// and the notice that the connection to it is lost.
enum class UIPanelEnum : std::int32_t {
  InternetConnectionPanel = 0,
  LoadingPanel = 1,
  FindingPartnerPanel = 2,
  PairMatchingPanel = 3,
  GamePlayPanel = 4,
  NextQuestionClickReminderPanel = 5,
  ResultGameplayRoundOverPanel = 6,
  ConfirmExitGameplayRoundPanel = 7,
  PartnerLeftGameplayRoundPanel = 8,
  MatchedPartnerProfilePanel = 9,
  OwnPlayerProfile = 10,
  BadNetworkConnectionPanel = 11,
  GameOverResultOnlineOpponentPlayerPanel = 12,
  GameOverResultOnlineOpponentBotPanel = 13,
  GameplayInviteSent = 14,
  GameplayInviteReceived = 15,
  GameplayInviteDeclined = 16,
  ChatPauseResumeIndicator = 17,
  ServerDisconnected = 18,
  GameFAQPanel = 19,
  GameSelectionPanel = 20,
  GameDisclaimerPanel = 21,
  DataLoadingPanel = 22,
  ConnectionRefusedPanel = 23,
  // Says at once that the connection to the game server is lost, while it is tried again.
  ConnectionLostNotice = 24,
};

inline constexpr std::size_t UI_PANEL_COUNT = 25;

inline constexpr std::array<std::string_view, UI_PANEL_COUNT> UI_PANEL_NAMES = {
    "InternetConnectionPanel",
    "LoadingPanel",
    "FindingPartnerPanel",
    "PairMatchingPanel",
    "GamePlayPanel",
    "NextQuestionClickReminderPanel",
    "ResultGameplayRoundOverPanel",
    "ConfirmExitGameplayRoundPanel",
    "PartnerLeftGameplayRoundPanel",
    "MatchedPartnerProfilePanel",
    "OwnPlayerProfile",
    "BadNetworkConnectionPanel",
    "GameOverResultOnlineOpponentPlayerPanel",
    "GameOverResultOnlineOpponentBotPanel",
    "GameplayInviteSent",
    "GameplayInviteReceived",
    "GameplayInviteDeclined",
    "ChatPauseResumeIndicator",
    "ServerDisconnected",
    "GameFAQPanel",
    "GameSelectionPanel",
    "GameDisclaimerPanel",
    "DataLoadingPanel",
    "ConnectionRefusedPanel",
    "ConnectionLostNotice",
};

constexpr std::string_view ToString(UIPanelEnum panel) {
  const auto i = static_cast<std::size_t>(panel);
  return i < UI_PANEL_COUNT ? UI_PANEL_NAMES[i] : std::string_view{};
}

constexpr std::optional<UIPanelEnum> UIPanelFromName(std::string_view name) {
  for (std::size_t i = 0; i < UI_PANEL_COUNT; ++i)
    if (UI_PANEL_NAMES[i] == name) return static_cast<UIPanelEnum>(i);
  return std::nullopt;
}

// The texts of the connect query: the names of the EnumGameType values.
constexpr std::string_view ToString(EnumGameType type) {
  return type == EnumGameType::gamechallenge ? "gamechallenge" : "matchfinding";
}

}  // namespace vg
