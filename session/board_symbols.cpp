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
  for (std::size_t i = 0; i < players.Count(); ++i) {
    const JsonNode entry = players[i];
    const std::string id = entry["playerId"].Text();
    const EnumTikoraSymbol symbol = ReadTikoraSymbol(entry["symbol"].Text());
    const EnumGameplay lastPlayed = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
    if (id == playerDataObject.User_Id) {
      UserDataObject& p = playerDataObject;
      p.TotalGameplayPoints = entry["gamePoints"].Long();
      p.CorrectAnswerCount = entry["correctAnswerCount"].Long();
      p.YesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      p.TikoraGamePoints = entry["tikoraGamePoints"].Long();
      p.EmojiGamePoints = entry["emojiGamePoints"].Long();
      p.LastPlayedGameplay = lastPlayed;
      p.tikoraSymbolAssigned = symbol;
    } else if (StaticData::isPlayingWithBot) {
      // In a bot game every other entry is the bot, whatever its id.
      BotPlayerDataObject& b = botPlayerDataObject;
      b.botGamePoints = entry["gamePoints"].Long();
      b.botCorrectAnswerCount = entry["correctAnswerCount"].Long();
      b.botYesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      b.botTikoraGamePoints = entry["tikoraGamePoints"].Long();
      b.botEmojiGamePoints = entry["emojiGamePoints"].Long();
      b.botLastPlayedGameplay = lastPlayed;
      b.botTikoraSymbolAssigned = symbol;
    } else if (id == matchingPartnerDataObject.User_Id) {
      PartnerDataObject& m = matchingPartnerDataObject;
      m.TotalGameplayPoints = entry["gamePoints"].Long();
      m.CorrectAnswerCount = entry["correctAnswerCount"].Long();
      m.YesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      m.TikoraGamePoints = entry["tikoraGamePoints"].Long();
      m.EmojiGamePoints = entry["emojiGamePoints"].Long();
      m.LastPlayedGameplay = lastPlayed;
      m.tikoraSymbolAssigned = symbol;
    }
  }
  // A match number that is not a decimal integer keeps the previous one; the match still starts.
  const auto match = ReadDecimalInt32(data["tikoraRound"].ValueAsText());
  Trace("-> ManageAssignSymbolsForPlayersTikora " + data["tikoraRound"].ValueAsText());
  if (TikoraGameplaySectionHandler* board = BoardSection(); board && match)
    board->TikoraMatchNoCounter(*match);
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
}

}  // namespace vg
