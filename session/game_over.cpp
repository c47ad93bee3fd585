// The game-over result: the final scores from "GameOverAction", the winner sentence, the score
// table of the three rounds and, against a person, the pair's history, on the right panel.
#include "core/action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "screens/game_over_result_panel_handler.h"
#include "screens/localized.h"
#include "session/game_manager.h"

namespace vg {
namespace {

// Copies the totals and per-game points of a finished match into the player records by id, builds
// a Side for each player from those records, and picks the outcome by comparing the totals. The
// records are the shared state: a player the payload leaves out keeps the points held before.
// ManageGamOverResult drives the helpers, and StaticData::isPlayingWithBot decides which opponent
// record and which panel are used. The texts are written first and the panel is enabled
// afterwards, even if its handler was not found.
enum class Outcome { OwnWins, OpponentWins, Draw };

// The points of the round's game: both sides play the same game in a round, the one the own
// record names.
std::int64_t RoundPoints(EnumGameplay game, std::int64_t yesOrNo, std::int64_t tikora,
                         std::int64_t emoji) {
  // Any value other than the two named ones yields the emoji points, so a round always gets a
  // number and there is no result for "no game".
  switch (game) {
    case EnumGameplay::YesOrNo:
      return yesOrNo;
    case EnumGameplay::Tikora:
      return tikora;
    default:
      return emoji;
  }
}

// One player's scores as the panel shows them. The total is the server's gamePoints, not a sum of
// the rounds, so the two need not agree. The rounds follow the order of Round1Game to Round3Game
// in the own record.
struct Side {
  std::int64_t total;
  std::array<std::int64_t, 3> rounds;
};

// The winner sentence; `with` is the panel's size variant of the "with" line.
Markup WinnerSentence(Outcome outcome, bool hindi, ProgramText with, std::int64_t ownTotal,
                      std::int64_t opponentTotal, const std::string& opponentName, bool ownFemale,
                      bool opponentFemale) {
  // The name is data from outside the program, so it enters through Markup::Literal, unlike the
  // program's own tagged texts around it.
  const Markup name = Markup::Literal(opponentName);
  // The sentence shows the winner's total. With 30 own points against 45 the outcome is
  // OpponentWins and 45 is shown; on a draw both totals are equal, so the own one serves for both.
  const Markup total =
      Markup::Literal(std::to_string(outcome == Outcome::OpponentWins ? opponentTotal : ownTotal));
  if (hindi) {
    // The variant passed as the "with" argument opens a size tag that this text closes right after
    // the word, so a new variant must open exactly one such tag.
    const Markup points =
        Markup(with) + "जिन्होंने</size>\n<size=50%><color=#01CEFF>" + total + "</color> अंक प्राप्त किए हैं।</size>";
    // Hindi inflects the sentence for the winner's gender: an own win looks at ownFemale, an
    // opponent's win at opponentFemale, and a draw at neither. The English branch needs no such
    // choice.
    switch (outcome) {
      case Outcome::OwnWins:
        return (ownFemale ? Markup("आप हैं खेल की विजेता हैं") : Markup("आप हैं खेल के विजेता हैं")) +
               points;
      case Outcome::OpponentWins:
        return name + (opponentFemale ? Markup(" खेल की विजेता हैं") : Markup(" खेल के  विजेता हैं")) +
               points;
      case Outcome::Draw:
        return Markup("तुम दोनों अप्रतिम हो") + points;
    }
  }
  const Markup points = Markup(with) + "with</size>\n<size=50%><color=#01CEFF>" + total + "</color> Points</size>";
  switch (outcome) {
    case Outcome::OwnWins:
      return Markup("You are the winner of game") + points;
    case Outcome::OpponentWins:
      return name + " is the winner of game" + points;
    // A draw leaves the switch for the return below it, so the function ends in a return on the
    // English path too.
    case Outcome::Draw:
      break;
  }
  return Markup("You both are unbeatable") + points;
}

// A template because both panel handlers offer these setters under the same names. The setters for
// the opponent are named differently on each panel, so the caller writes those scores itself.
template <class Panel>
void WriteOwnScores(Panel& panel, const Side& own) {
  panel.SetPlayerRound1GameScoreTxtString(std::to_string(own.rounds[0]));
  panel.SetPlayerRound2GameScoreTxtString(std::to_string(own.rounds[1]));
  panel.SetPlayerRound3GameScoreTxtString(std::to_string(own.rounds[2]));
  panel.SetPlayerTotalGameScoreTxtString(std::to_string(own.total));
}

}  // namespace

// Runs on OnGameOverResult. Scores are stored in the records first and read back from there for
// display; the pair's play count and history go from the payload directly to the panel. A payload
// whose status is not true changes nothing.
void GameManager::ManageGamOverResult(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  Trace("-> ManageGamOverResult");
  UserDataObject& own = playerDataObject;
  PartnerDataObject& partner = matchingPartnerDataObject;
  BotPlayerDataObject& bot = botPlayerDataObject;

  // Entries may come in any order, as each is matched by id. The chain gives an entry to at most
  // one record, the own one first, and an id that matches no record is skipped.
  const JsonNode players = data["playerData"];
  for (std::size_t i = 0; i < players.Count(); ++i) {
    const JsonNode entry = players[i];
    const std::string id = entry["playerId"].Text();
    if (id.empty()) continue;  // names nobody, even while a record has no id
    if (id == own.User_Id) {
      own.TotalGameplayPoints = entry["gamePoints"].Long();
      own.YesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      own.TikoraGamePoints = entry["tikoraGamePoints"].Long();
      own.EmojiGamePoints = entry["emojiGamePoints"].Long();
      own.LastPlayedGameplay = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
    } else if (id == partner.User_Id) {
      partner.TotalGameplayPoints = entry["gamePoints"].Long();
      partner.YesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      partner.TikoraGamePoints = entry["tikoraGamePoints"].Long();
      partner.EmojiGamePoints = entry["emojiGamePoints"].Long();
      partner.LastPlayedGameplay = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
    } else if (id == bot.botUser_Id) {
      bot.botGamePoints = entry["gamePoints"].Long();
      bot.botYesOrNoGamePoints = entry["yesOrNoGamePoints"].Long();
      bot.botTikoraGamePoints = entry["tikoraGamePoints"].Long();
      bot.botEmojiGamePoints = entry["emojiGamePoints"].Long();
      bot.botLastPlayedGameplay = ReadGameNameWithFallback(entry["lastPlayedGame"].Text());
    }
  }

  // Read once, so that the scores, name, gender and panel below all belong to the same opponent.
  const bool withBot = StaticData::isPlayingWithBot;
  const std::array<EnumGameplay, 3> games{own.Round1Game, own.Round2Game, own.Round3Game};
  Side ownSide{own.TotalGameplayPoints, {}};
  Side opponentSide{withBot ? bot.botGamePoints : partner.TotalGameplayPoints, {}};
  for (std::size_t r = 0; r < games.size(); ++r) {
    // If Round1Game is Tikora and the Tikora points are 40 for the own player and 25 for the
    // opponent, the first row becomes 40 against 25. A game named in two rounds shows the same
    // points in both.
    ownSide.rounds[r] =
        RoundPoints(games[r], own.YesOrNoGamePoints, own.TikoraGamePoints, own.EmojiGamePoints);
    opponentSide.rounds[r] = withBot
                                 ? RoundPoints(games[r], bot.botYesOrNoGamePoints,
                                               bot.botTikoraGamePoints, bot.botEmojiGamePoints)
                                 : RoundPoints(games[r], partner.YesOrNoGamePoints,
                                               partner.TikoraGamePoints, partner.EmojiGamePoints);
  }
  // The totals alone decide, not the number of rounds won: with totals of 20 and 25 the opponent
  // wins, even if the own player led in two rounds.
  const Outcome outcome = ownSide.total > opponentSide.total   ? Outcome::OwnWins
                          : ownSide.total < opponentSide.total ? Outcome::OpponentWins
                                                               : Outcome::Draw;
  const bool hindi = own.selectedLanguage == EnumSelectedLanguage::Hindi;
  // A bot has a single name for both languages; a partner's first name was prepared for each
  // language by SplitName at intake.
  const std::string opponentName =
      withBot ? bot.botName : (hindi ? partner.FirstName_HINDI : partner.FirstName_ENG);
  const bool opponentFemale =
      (withBot ? bot.botGender : partner.PlayerGender) == EnumGender::Female;
  const bool ownFemale = own.PlayerGender == EnumGender::Female;

  auto& a = ActionManager::Get();
  if (withBot) {
    GameObject* panel =
        a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::GameOverResultOnlineOpponentBotPanel);
    // Without a panel or handler the texts are skipped, but the panel is still published below, so
    // the move to the result screen does not depend on them.
    if (auto* h = panel ? panel->GetComponent<GameOverResultOpponentBotPanelHandler>() : nullptr) {
      h->SetGameWinnerTxtString(WinnerSentence(outcome, hindi, "\n<size=40%>", ownSide.total,
                                               opponentSide.total, opponentName, ownFemale,
                                               opponentFemale));
      WriteOwnScores(*h, ownSide);
      h->SetBotPlayerRound1GameScoreTxtString(std::to_string(opponentSide.rounds[0]));
      h->SetBotPlayerRound2GameScoreTxtString(std::to_string(opponentSide.rounds[1]));
      h->SetBotPlayerRound3GameScoreTxtString(std::to_string(opponentSide.rounds[2]));
      h->SetBotPlayerTotalGameScoreTxtString(std::to_string(opponentSide.total));
    }
    // Published after the setters, so the panel is enabled with this match's texts. The return
    // keeps bot games away from the history, which exists for two persons.
    a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GameOverResultOnlineOpponentBotPanel);
    return;
  }

  GameObject* panel =
      a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel);
  if (auto* h = panel ? panel->GetComponent<GameOverResultPanelHandler>() : nullptr) {
    h->SetGameWinnerTxtString(WinnerSentence(outcome, hindi, "\n<size=30%>", ownSide.total,
                                             opponentSide.total, opponentName, ownFemale,
                                             opponentFemale));
    WriteOwnScores(*h, ownSide);
    h->SetMatchedPartnerRound1GameScoreTxtString(std::to_string(opponentSide.rounds[0]));
    h->SetMatchedPartnerRound2GameScoreTxtString(std::to_string(opponentSide.rounds[1]));
    h->SetMatchedPartnerRound3GameScoreTxtString(std::to_string(opponentSide.rounds[2]));
    h->SetMatchedPartnerTotalGameScoreTxtString(std::to_string(opponentSide.total));
    h->SetBothPlayersTotalGameplayCountTxtString(data["BothPlayerTotalPlayed"].ValueAsText());
    // The won counts follow the ids, not the positions: if historyPlayer1 carries the partner's
    // id, its count goes to the partner's field. When the ids fit neither way round, neither count
    // is written.
    const JsonNode first = data["historyPlayer1"];
    const JsonNode second = data["historyPlayer2"];
    const std::string firstId = first["playerId"].Text();
    const std::string secondId = second["playerId"].Text();
    // The server may list the pair either way round; anything else names somebody else.
    if (firstId == own.User_Id && secondId == partner.User_Id) {
      h->SetPlayerGameHistoryWonCountTxtString(first["won"].ValueAsText());
      h->SetMatchedPartnerGameHistoryWonCountTxtString(second["won"].ValueAsText());
    } else if (firstId == partner.User_Id && secondId == own.User_Id) {
      h->SetMatchedPartnerGameHistoryWonCountTxtString(first["won"].ValueAsText());
      h->SetPlayerGameHistoryWonCountTxtString(second["won"].ValueAsText());
    }
  }
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel);
}

}  // namespace vg
