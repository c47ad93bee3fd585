// The start of every board-game match: each side's symbol and points, the match number for the
// board section, and the gameplay panel opened afresh.
#include <charconv>

#include "core/action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "gameplay/game_play_panel_handler.h"
#include "games/board/tikora_gameplay_section_handler.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "session/game_manager.h"

namespace vg {
namespace {

// The whole text as a decimal 32-bit integer, or nothing.
std::optional<std::int32_t> ReadDecimalInt32(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// What a match start writes into one side's record, whichever record it is.
struct MatchStartFields {
  std::int64_t& totalPoints;
  std::int64_t& correctAnswers;
  std::int64_t& yesOrNoPoints;
  std::int64_t& tikoraPoints;
  std::int64_t& emojiPoints;
  EnumGameplay& lastPlayed;
  EnumTikoraSymbol& symbol;
};

void FillMatchStart(const JsonNode& entry, const MatchStartFields& f) {
  f.totalPoints = entry["gamePoints"].Long();
  f.correctAnswers = entry["correctAnswerCount"].Long();
  f.yesOrNoPoints = entry["yesOrNoGamePoints"].Long();
  f.tikoraPoints = entry["tikoraGamePoints"].Long();
  f.emojiPoints = entry["emojiGamePoints"].Long();
  f.lastPlayed = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
  f.symbol = ReadTikoraSymbol(entry["symbol"].Text());
}

TikoraGameplaySectionHandler* BoardSection() {
  GameObject* panel =
      ActionManager::Get().GetUIPanelObject.AskOr(nullptr, UIPanelEnum::GamePlayPanel);
  auto* frame = panel ? panel->GetComponent<GamePlayPanelHandler>() : nullptr;
  return frame ? frame->GetTikoraGameplaySectionHandler() : nullptr;
}

}  // namespace

void GameManager::ManageAssignSymbolsForPlayersTikora(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  const JsonNode players = data["playerData"];
  UserDataObject& p = playerDataObject;
  BotPlayerDataObject& b = botPlayerDataObject;
  PartnerDataObject& m = matchingPartnerDataObject;
  for (std::size_t i = 0; i < players.Count(); ++i) {
    const JsonNode entry = players[i];
    const std::string id = entry["playerId"].Text();
    if (id == p.User_Id)
      FillMatchStart(entry, {p.TotalGameplayPoints, p.CorrectAnswerCount, p.YesOrNoGamePoints,
                             p.TikoraGamePoints, p.EmojiGamePoints, p.LastPlayedGameplay,
                             p.tikoraSymbolAssigned});
    else if (StaticData::isPlayingWithBot)  // every other entry is the bot, whatever its id
      FillMatchStart(entry, {b.botGamePoints, b.botCorrectAnswerCount, b.botYesOrNoGamePoints,
                             b.botTikoraGamePoints, b.botEmojiGamePoints, b.botLastPlayedGameplay,
                             b.botTikoraSymbolAssigned});
    else if (id == m.User_Id)
      FillMatchStart(entry, {m.TotalGameplayPoints, m.CorrectAnswerCount, m.YesOrNoGamePoints,
                             m.TikoraGamePoints, m.EmojiGamePoints, m.LastPlayedGameplay,
                             m.tikoraSymbolAssigned});
  }
  // A match number that is not a decimal integer keeps the previous one; the match still starts.
  const auto match = ReadDecimalInt32(data["tikoraRound"].ValueAsText());
  Trace("-> ManageAssignSymbolsForPlayersTikora " + data["tikoraRound"].ValueAsText());
  if (TikoraGameplaySectionHandler* board = BoardSection(); board && match)
    board->SetTikoraMatchNoCounter(*match);
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
}

}  // namespace vg
