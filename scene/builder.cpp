/*
 * Assembles the scene in three steps: service components on one object, then a root with its
 * widgets for each panel, then optional logging. Services come first because the panel builders
 * receive the UIManager and may wire their widgets to it. One index ties together the enum value,
 * the builder table, refs.panels and the list given to UIPanelsHandler, so the order of
 * PANEL_BUILDERS has to match UIPanelEnum. The returned refs are plain pointers into the scene and
 * do not keep it alive.
 */
#include "scene/builder.h"

#include "audio/audio_setup.h"
#include "audio/text_and_motion_settings.h"
#include "core/constants.h"
#include "net/game_in_native_android_manager.h"
#include "net/internet_connection_check_handler.h"
#include "net/network_emitter.h"
#include "net/network_listner.h"
#include "net/network_manager.h"
#include "platform/device/host_bridge.h"
#include "platform/scene/scene.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "screens/ui_manager.h"
#include "screens/ui_panels_handler.h"
#include "session/game_manager.h"

namespace vg {
namespace {

// In UIPanelEnum order. Panels whose screens are not built yet are empty roots.
constexpr std::array<PanelBuilder, UI_PANEL_COUNT> PANEL_BUILDERS = {
    BuildInternetConnectionPanel,        // InternetConnectionPanel
    BuildLoadingPanel,                   // LoadingPanel
    BuildFindingPartnerPanel,            // FindingPartnerPanel
    BuildPairMatchingPanel,              // PairMatchingPanel
    BuildGamePlayPanel,                  // GamePlayPanel
    BuildNextQuestionClickReminderPanel, // NextQuestionClickReminderPanel
    BuildResultGameplayRoundOverPanel,   // ResultGameplayRoundOverPanel
    BuildConfirmExitGameplayRoundPanel,  // ConfirmExitGameplayRoundPanel
    BuildPartnerLeftGameplayRoundPanel,  // PartnerLeftGameplayRoundPanel
    BuildMatchedPartnerProfilePanel,     // MatchedPartnerProfilePanel
    BuildOwnPlayerProfilePanel,          // OwnPlayerProfile
    BuildBadNetworkConnectionPanel,      // BadNetworkConnectionPanel
    BuildGameOverResultOnlineOpponentPlayerPanel,  // GameOverResultOnlineOpponentPlayerPanel
    BuildGameOverResultOnlineOpponentBotPanel,     // GameOverResultOnlineOpponentBotPanel
    BuildGameplayInviteSent,             // GameplayInviteSent
    BuildGameplayInviteReceived,         // GameplayInviteReceived
    BuildGameplayInviteDeclined,         // GameplayInviteDeclined
    BuildChatPauseResumeIndicator,       // ChatPauseResumeIndicator
    BuildServerDisconnectedPanel,        // ServerDisconnected
    BuildGameFAQPanel,                   // GameFAQPanel
    BuildGameSelectionPanel,             // GameSelectionPanel
    BuildGameDisclaimerPanel,            // GameDisclaimerPanel
    BuildDataLoadingPanel,               // DataLoadingPanel
    BuildConnectionRefusedPanel,         // ConnectionRefusedPanel
    BuildConnectionLostNotice,           // ConnectionLostNotice
};

}  // namespace

// Adds nothing, so a panel built with it is just its root.
void BuildEmptyPanel(PanelContext&) {}

// Wires components by setting their public fields, which is why each one is created before those
// that point to it: the NetworkManager before the listener and emitter, the panels handler before
// the UIManager.
SceneRefs BuildScene(Scene& scene, const SceneSettings& settings) {
  SceneRefs refs;
  GameObject& canvas = scene.Root();

  // Services: active for the whole scene.
  GameObject& services = canvas.AddChild("Services");
  refs.services = &services;
  refs.host = &services.AddComponent<GameInNativeAndroidManager>();
  if (HostBridge* host = settings.host) {
    // The lambdas hold the raw host pointer and call through it each time, so the host has to
    // outlive this component. Without a host both callbacks are left as the component made them.
    refs.host->getcustomerId = [host] { return host->getcustomerId(); };
    refs.host->onGameExitClicked = [host] { host->onGameExitClicked(); };
  }
  refs.networkManager = &services.AddComponent<NetworkManager>();
  refs.networkManager->connectionFactory = settings.connections;
  refs.listener = &services.AddComponent<NetworkListner>();
  refs.listener->networkManager = refs.networkManager;
  refs.emitter = &services.AddComponent<NetworkEmitter>();
  refs.emitter->networkManager = refs.networkManager;
  refs.gameManager = &services.AddComponent<GameManager>();
  refs.gameManager->lifecycle = settings.lifecycle;
  refs.gameManager->initVibration = settings.initVibration;
  refs.gameManager->vibrate = settings.vibrate;
  // Either source is enough to create the monitor, so one of the two pointers handed to it may be
  // null.
  if (settings.network || settings.ping) {
    auto& monitor = services.AddComponent<InternetConnectionCheckHandler>();
    monitor.network = settings.network;
    monitor.ping = settings.ping;
    monitor.serverAddress = NetworkConstants::PING_HOST;
  }
  // Skipped unless asked for, because the audio manager opens the audio device; a run without
  // sound leaves the flag off.
  if (settings.audio) AddAudioManager(services);
  services.AddComponent<TextAndMotionSettings>();
  auto& panelsHandler = services.AddComponent<UIPanelsHandler>();
  refs.uiManager = &services.AddComponent<UIManager>();
  UIManager& ui = *refs.uiManager;
  ui.uIPanelsHandler = &panelsHandler;
  ui.defaultMaleTexture = DefaultMalePicture();
  ui.defaultFemaleTexture = DefaultFemalePicture();
  ui.likeBtnSprite = LikeSprite();
  ui.unlikeBtnSprite = UnlikeSprite();

  // For each index the root is made first, then filled by its builder, then recorded. Index 0 is
  // InternetConnectionPanel: builder 0 fills it, refs.panels[0] points to it, and it is the first
  // entry in the handler's list. A new panel needs its enum value and its table entry at the same
  // position.
  for (std::size_t i = 0; i < UI_PANEL_COUNT; ++i) {
    const auto key = static_cast<UIPanelEnum>(i);
    GameObject& root = kit::PanelRoot(canvas, key);
    PanelContext context{root, ui};
    PANEL_BUILDERS[i](context);
    refs.panels[i] = &root;
    // Stores the name, root and key together; the name is the text ToString gives for the enum
    // value.
    panelsHandler.uIPanelsList.push_back(UIPanels{std::string(ToString(key)), &root, key});
  }

  // Runs last so that every service already exists, including the optional monitor. Only
  // components on the services object are visited, and of those only the six types below have
  // their flag switched on; a new service with its own flag needs a line here.
  if (settings.verbose)
    for (const auto& c : services.Components()) {
      // A dynamic_cast to a pointer gives null when the component is of another type, so each line
      // acts only on its own kind.
      if (auto* m = dynamic_cast<NetworkManager*>(c.get())) m->isLogsEnable = true;
      if (auto* m = dynamic_cast<NetworkListner*>(c.get())) m->isLogsEnable = true;
      if (auto* m = dynamic_cast<NetworkEmitter*>(c.get())) m->isLogsEnable = true;
      if (auto* m = dynamic_cast<GameManager*>(c.get())) m->isLogsEnable = true;
      if (auto* m = dynamic_cast<UIManager*>(c.get())) m->isLogsEnable = true;
      if (auto* m = dynamic_cast<InternetConnectionCheckHandler*>(c.get())) m->isLogsEnable = true;
    }
  return refs;
}

}  // namespace vg
