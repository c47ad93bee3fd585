/*
 * Drives a scene from matchmaking into a game round by sending it server events and clicks, and
 * reads back what its panels then show. The opening steps run in a fixed order: start, opponent,
 * pair data, countdown, counter over. After that a test sends round results or chat messages and
 * looks up objects through the path constants. The fixture adds no data of its own; the scene and
 * the server connections it works on come from its base.
 */
#pragma once
// The whole scene brought to the first round against a partner or the bot, with the paths of the
// gameplay frame, the chat strip and the round result.
#include <nlohmann/json.hpp>

#include <string>

#include "gameplay/chat_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "tests/matchmaking/matchmaking_fixture.h"

namespace vg::testing {

namespace play {
// Longer paths are built from shorter ones, so a constant must stand below those it uses, or it
// would be joined from a string not yet constructed. OWN_SYMBOL, for example, becomes
// "GamePlayPanel/PlayerCards/PlayerCard/playerTikoraSymbolObject/SymbolImage".
inline const std::string PANEL = "GamePlayPanel";
inline const std::string TITLE = PANEL + "/currentGameToBePlayedTitleText";
inline const std::string TIMER = PANEL + "/TimerObject/currentTimerText";
inline const std::string EXIT = PANEL + "/exitBtn";
inline const std::string OWN_CARD = PANEL + "/PlayerCards/PlayerCard";
inline const std::string OPPONENT_CARD = PANEL + "/PlayerCards/MatchedPlayerCard";
inline const std::string OWN_NAME = OWN_CARD + "/playerNameGamePanelTxt";
inline const std::string OWN_PICTURE = OWN_CARD + "/playerProfilePicImage";
inline const std::string OWN_POINTS = OWN_CARD + "/playerPoints";
inline const std::string OWN_SCORE_OBJECT = OWN_CARD + "/playerGameRoundCurrentScoreObject";
inline const std::string OWN_SCORE = OWN_SCORE_OBJECT + "/playerCurrentGameRoundPoints";
inline const std::string OWN_SYMBOL_OBJECT = OWN_CARD + "/playerTikoraSymbolObject";
inline const std::string OWN_SYMBOL = OWN_SYMBOL_OBJECT + "/SymbolImage";
inline const std::string OPPONENT_NAME = OPPONENT_CARD + "/matchedPartnerNameGamePanelTxt";
inline const std::string OPPONENT_PICTURE = OPPONENT_CARD + "/matchedPlayerProfilePicImage";
inline const std::string OPPONENT_POINTS = OPPONENT_CARD + "/matchedPlayerPoints";
inline const std::string OPPONENT_SCORE_OBJECT =
    OPPONENT_CARD + "/matchedPlayerGameRoundCurrentScoreObject";
inline const std::string OPPONENT_SCORE =
    OPPONENT_SCORE_OBJECT + "/matchedPlayerCurrentGameRoundPoints";
inline const std::string OPPONENT_SYMBOL_OBJECT =
    OPPONENT_CARD + "/matchedPlayerTikoraSymbolObject";
inline const std::string OPPONENT_SYMBOL = OPPONENT_SYMBOL_OBJECT + "/SymbolImage";
inline const std::string SLIDER = PANEL + "/gameRoundProgressSlider";
inline const std::string YES_OR_NO = PANEL + "/YesOrNoGameplaySection";
inline const std::string TIKORA = PANEL + "/TikoraGameplaySection";
inline const std::string EMOJI = PANEL + "/EmojiGameplaySection";
inline const std::string PAUSE_BACKDROP = PANEL + "/chatPromptbackgroundObject";
// Unlike its neighbours this path does not start at PANEL, because the indicator is not a child of
// the gameplay panel.
inline const std::string PAUSE_INDICATOR = "ChatPauseResumeIndicator";
inline const std::string PAUSE_TEXT = PAUSE_INDICATOR + "/chatPauseResumeIndicatorObject/chatPauseIndicatorTxt";
inline const std::string VELLORA_TITLE = PANEL + "/velloraTitleObject";
inline const std::string CHAT = PANEL + "/bottomChatSectionObject";
inline const std::string MESSAGES = CHAT + "/chatMessageScrollView/chatMessageContainerParent";
inline const std::string INPUT = CHAT + "/chatMessageInputField";
inline const std::string SEND = CHAT + "/chatMessageSendBtn";
inline const std::string PHRASES_BUTTON = CHAT + "/pretextMessageBtn";
inline const std::string STICKERS_BUTTON = CHAT + "/emojiMessageBtn";
inline const std::string PHRASE_PICKER = CHAT + "/pretextMessageContainerObject";
inline const std::string PHRASE_LIST =
    PHRASE_PICKER + "/PhraseScrollView/pretextMessagesContentTransform";
inline const std::string STICKER_PICKER = CHAT + "/emojiMessageContainerObject";
inline const std::string STICKER_GRID = STICKER_PICKER + "/EmojiContentTransform";
}  // namespace play

namespace result {
// PANEL, TITLE, EXIT and other names exist in both namespaces with different values, so keep the
// play:: or result:: prefix at the point of use.
inline const std::string PANEL = "ResultGameplayRoundOverPanel";
inline const std::string TITLE = PANEL + "/roundTitleTxt";
inline const std::string TEXT = PANEL + "/ResultTexts/GameplayRoundTxt";
inline const std::string HINT = PANEL + "/ResultTexts/nextMatchStartingTimerTxt";
inline const std::string OWN_ROUND = PANEL + "/playerGameRoundPointsTxt";
inline const std::string PARTNER_ROUND = PANEL + "/matchingPartnerGameRoundPointsTxt";
inline const std::string OWN_TOTAL = PANEL + "/playerTotalPointsTxt";
inline const std::string PARTNER_TOTAL = PANEL + "/matchingPartnerTotalPointsTxt";
inline const std::string OWN_FRAME = PANEL + "/Frames/ownPlayerProfilePicFrame";
inline const std::string PARTNER_FRAME = PANEL + "/Frames/matchedPartnerProfilePicFrame";
inline const std::string OWN_PICTURE = OWN_FRAME + "/playerProfilePic";
inline const std::string PARTNER_PICTURE = PARTNER_FRAME + "/matchingPartnerProfilePic";
inline const std::string OWN_CROWN = OWN_FRAME + "/playerCrownObject";
inline const std::string PARTNER_CROWN = PARTNER_FRAME + "/matchingPartnerCrownObject";
inline const std::string DRAW_CROWN = PANEL + "/Frames/drawCrownObject";
inline const std::string HEART = PANEL + "/Frames/vsHeartRectTransform";
inline const std::string WIN_DECORATION = PANEL + "/winnerCongratulationsObject";
inline const std::string DRAW_DECORATION = PANEL + "/drawCongratulationsObject";
inline const std::string ANSWERED_ALIKE = PANEL + "/ResultTexts/answeredAlikeTxt";
inline const std::string NEXT_OBJECT = PANEL + "/nextgameButtonObject";
inline const std::string NEXT = NEXT_OBJECT + "/nextRoundButton";
inline const std::string NEXT_CAPTION = NEXT + "/nextRoundButtonTxt";
inline const std::string SHOW_OBJECT = PANEL + "/showGameResultButtonObject";
inline const std::string SHOW = SHOW_OBJECT + "/showGameResultButton";
inline const std::string SHOW_CAPTION = SHOW + "/showGameResultButtonTxt";
inline const std::string EXIT = PANEL + "/exitButton";
inline const std::string EXIT_CAPTION = EXIT + "/exitButtonTxt";
}  // namespace result

struct GameplayFixture : MatchmakingFixture {
  // The partner is Rohan (u2, male); the own player u1 is Asha in English or Arjun in Hindi.
  void PartnerRound(const std::string& game, bool hindi = false) {
    StartAs(hindi);
    PartnerFound();
    PairData();
    FirstRound(game);
  }
  // The bot Riya (female).
  void BotRound(const std::string& game, bool hindi = false) {
    StartAs(hindi);
    BotOffered("Riya");
    Click(pair::PLAY_NOW);
    // The bot's pair data has a single entry, marked by playerIsBot; the own player is not listed.
    Event("gameStartPlayerDataAction",
          R"({"status":true,"playerData":[{"playerId":"bot-7","playerIsBot":true,
              "BotPlayerGender":"Female","gamePoints":0}]})");
    Frames(1);
    FirstRound(game);
  }
  // Both kinds of round end here. The countdown announces round 1 with its game, and only then
  // does the counter-over event start play.
  void FirstRound(const std::string& game) {
    Countdown(1, game);
    Event("counterOverGameStartAction", R"({"status":true})");
    Frames(2);
  }

  // The event name is a parameter because each game reports its end under its own name. Two
  // entries in braces turn into a JSON array, since they are objects and not key and value pairs.
  // For a single entry use nlohmann::json::array, as compilers differ on whether braces around one
  // value wrap it or copy it.
  void RoundOver(const std::string& event, const nlohmann::json& playerData, bool status = true) {
    Event(event, nlohmann::json{{"status", status}, {"playerData", playerData}}.dump());
    Frames(1);
  }
  // The total is taken as given and not added up from the parts. Entry("u1", 4, 24) yields
  // correctAnswerCount 4, tikoraGamePoints 4 and gamePoints 24, and lastPlayedGame stays
  // "yesOrNoGame" whichever game was played.
  static nlohmann::json Entry(const std::string& id, int roundCount, int total,
                              bool isBot = false) {
    return {{"playerId", id},
            {"playerIsBot", isBot},
            {"correctAnswerCount", roundCount},
            {"gamePoints", total},
            {"yesOrNoGamePoints", 0},
            {"emojiGamePoints", 0},
            {"tikoraGamePoints", roundCount},
            {"lastPlayedGame", "yesOrNoGame"}};
  }
  // The chat data goes out unchanged, so the caller decides whether it carries a message, an
  // emojiIndex or both. The playerId tells whose message it is: u1 is the own player, u2 the
  // partner.
  void Relay(const nlohmann::json& chatData) {
    Event("reciveChatMessage", nlohmann::json{{"chatData", chatData}}.dump());
    Frames(1);
  }

  // These three accessors dereference the component without a null check, so the object at the
  // path must carry it.
  ChatManager& Chat() { return *Get(play::CHAT).GetComponent<ChatManager>(); }
  InputField& Input() { return *Get(play::INPUT).GetComponent<InputField>(); }
  Slider& ProgressSlider() { return *Get(play::SLIDER).GetComponent<Slider>(); }
  // Counts direct children by their own active flag, so an active child still counts when a parent
  // is hidden. With three children, one of them switched off, the result is 2.
  std::size_t ActiveChildren(const std::string& path) {
    std::size_t n = 0;
    GameObject& o = Get(path);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) n += o.Child(i).ActiveSelf();
    return n;
  }
  std::string Message(std::size_t k) {
    return TextAt(play::MESSAGES + "/ChatMessage#" + std::to_string(k) +
                  "/messageDataObject/messageDataTxt");
  }
  // Collects from every connection the server has had, one connection after the other, so the
  // order is by connection first and by sending second. The result is empty if nothing matches; a
  // matching text that is not valid JSON makes parse throw.
  std::vector<nlohmann::json> SentNamed(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const auto& c : server.connections)
      for (const auto& s : c->sent)
        if (s.event == event) out.push_back(nlohmann::json::parse(s.text));
    return out;
  }
};

}  // namespace vg::testing
