// The round over: the three round-over events read into the records and the round result, which
// is filled while its panel is still closed and then shown with the winner or the draw.
#include <charconv>

#include "core/action_manager.h"
#include "core/static_data.h"
#include "core/wire_names.h"
#include "gameplay/game_play_panel_handler.h"
#include "gameplay/round_outcome_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "screens/localized.h"
#include "screens/result_gameplay_round_over_panel_handler.h"

namespace vg {
namespace {

// The large size is for every draw and for a decided YesOrNo round; a decided round of the other
// games uses the small one.
constexpr float LARGE_RESULT_SIZE = 45;
constexpr float SMALL_RESULT_SIZE = 30;

// A number of the round-over payload: its text read as a 32-bit integer. A key that is absent, or
// whose value reads as no integer, is skipped, so the record and the label keep what they had.
std::optional<std::int32_t> ReadCount(const JsonNode& entry, std::string_view key) {
  const JsonNode node = entry[key];
  if (!node.Exists()) return std::nullopt;
  const std::string text = node.ValueAsText();
  std::int32_t value = 0;
  // The whole text must be a number that fits: "12" gives 12, while "12a" stops early, an empty
  // text has no digits and "3000000000" is out of range, so all three are skipped. A leading plus
  // or space is refused as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A round-points label read back as an integer; a label that holds none counts as 0, so the
// result panel still opens with a decision.
std::int32_t LabelNumber(const std::string& text) {
  std::int32_t value = 0;
  // The error is ignored on purpose of the default: from_chars leaves the value untouched on
  // failure, so an empty label gives 0. Unlike ReadCount, leading digits are enough here, so "7 x"
  // gives 7.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// [SECTION] Round over

void GamePlayPanelHandler::ManageEachGameplayRoundOverAction(const SocketArgs& args) {
  Trace("-> ManageEachGameplayRoundOverAction");
  auto& a = ActionManager::Get();
  GameObject* panel = a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::ResultGameplayRoundOverPanel);
  auto* result = panel ? panel->GetComponent<ResultGameplayRoundOverPanelHandler>() : nullptr;
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Taken once, so the same game decides which count becomes the round points and which outcome
  // text is shown.
  const EnumGameplay game = StaticData::nextGameToBePlayed;
  // Records and result are filled together. Without a true status, or without the result
  // component, neither is touched and only the panel switch at the end goes out.
  if (data["status"].Bool() && result) {
    const JsonNode entries = data["playerData"];
    UserDataObject* own = StaticData::userDataStaticObject;
    PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
    BotPlayerDataObject* bot = StaticData::botPlayerStaticObject;
    const bool roundCounts = game == EnumGameplay::YesOrNo || game == EnumGameplay::Emoji;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
      const JsonNode e = entries[i];
      const std::string id = e["playerId"].Text();
      // The own id is tested first and holds against either kind of opponent. A partner is matched
      // by id and only when not playing with a bot, so a partner record that still exists cannot
      // claim an entry in a bot game; the bot is recognised by its flag, not by an id.
      enum class Side { None, Own, Partner, Bot } side = Side::None;
      if (own && id == own->User_Id)
        side = Side::Own;
      else if (!StaticData::isPlayingWithBot && partner && id == partner->User_Id)
        side = Side::Partner;
      else if (StaticData::isPlayingWithBot && bot && e["playerIsBot"].Bool())
        side = Side::Bot;
      // An entry that belongs to nobody known is ignored; past this line the side is Own, Partner
      // or Bot, which the two-way and three-way choices below rely on.
      if (side == Side::None) continue;
      const bool mine = side == Side::Own;
      // Partner and bot share the opponent's side of the result panel, so only own or not own
      // matters here.
      auto roundPoints = [&](std::int32_t v) {
        if (mine)
          result->SetPlayerGameplayRoundPoints(std::to_string(v));
        else
          result->SetMatchingPartnerGameplayRoundPoints(std::to_string(v));
      };
      // Picks the field by side and assigns through the reference, so one call serves three record
      // types. The last choice is the bot without a test, which is right only because None was
      // skipped above.
      auto store = [&](std::int64_t& ownField, std::int64_t& partnerField, std::int64_t& botField,
                       std::int32_t v) {
        (side == Side::Own ? ownField : side == Side::Partner ? partnerField : botField) = v;
      };
      // References cannot be null, yet each store call names a field of all three records, so a
      // missing record is replaced by an empty local one. Nothing is lost in it: a side is chosen
      // only if its record exists, so the write goes to a real record.
      UserDataObject ownNone;
      PartnerDataObject partnerNone;
      BotPlayerDataObject botNone;
      UserDataObject& o = own ? *own : ownNone;
      PartnerDataObject& p = partner ? *partner : partnerNone;
      BotPlayerDataObject& b = bot ? *bot : botNone;
      // In YesOrNo and Emoji the correct answers are the round's points: a count of 4 goes to the
      // record and to the round label. In Tikora it goes to the record only, and tikoraGamePoints
      // below fills the label.
      if (auto v = ReadCount(e, "correctAnswerCount")) {
        store(o.CorrectAnswerCount, p.CorrectAnswerCount, b.botCorrectAnswerCount, *v);
        if (roundCounts) roundPoints(*v);
      }
      if (auto v = ReadCount(e, "gamePoints")) {
        store(o.TotalGameplayPoints, p.TotalGameplayPoints, b.botGamePoints, *v);
        if (mine)
          result->SetPlayerTotalPoints(std::to_string(*v));
        else
          result->SetMatchingPartnerTotalPoints(std::to_string(*v));
      }
      if (auto v = ReadCount(e, "yesOrNoGamePoints"))
        store(o.YesOrNoGamePoints, p.YesOrNoGamePoints, b.botYesOrNoGamePoints, *v);
      if (auto v = ReadCount(e, "emojiGamePoints"))
        store(o.EmojiGamePoints, p.EmojiGamePoints, b.botEmojiGamePoints, *v);
      if (auto v = ReadCount(e, "tikoraGamePoints")) {
        store(o.TikoraGamePoints, p.TikoraGamePoints, b.botTikoraGamePoints, *v);
        if (game == EnumGameplay::Tikora) roundPoints(*v);
      }
      // The key is checked first so that an entry without it keeps the game already in the record.
      // The parenthesised choice yields the field itself, which is then assigned; the two blocks
      // below work the same way.
      if (e.Has("lastPlayedGame")) {
        const EnumGameplay g = ReadGameNameWithFallback(e["lastPlayedGame"].Text());
        (side == Side::Own       ? o.LastPlayedGameplay
         : side == Side::Partner ? p.LastPlayedGameplay
                                 : b.botLastPlayedGameplay) = g;
      }
      if (e.Has("currentPlayingGame")) {
        const EnumGameplay g = ReadGameNameWithFallback(e["currentPlayingGame"].Text());
        (side == Side::Own       ? o.currentGameBeingPlayed
         : side == Side::Partner ? p.currentGameBeingPlayed
                                 : b.currentGameBeingPlayedByBot) = g;
      }
      if (e.Has("symbol")) {
        const EnumTikoraSymbol s = ReadTikoraSymbol(e["symbol"].Text());
        (side == Side::Own       ? o.tikoraSymbolAssigned
         : side == Side::Partner ? p.tikoraSymbolAssigned
                                 : b.botTikoraSymbolAssigned) = s;
      }
    }
    // Comes after the loop because the decision compares both sides' labels, and before the
    // publish below so that the panel opens with its result in place.
    FillRoundResult(*result, game);
  }
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::ResultGameplayRoundOverPanel);
}

// Decides the round from the two labels on the result panel, not from the payload, so a count that
// was skipped while reading is compared with the text its label already had. Labels "7" and "4"
// give an own win; two empty labels count as 0 and 0 and give a draw.
void GamePlayPanelHandler::FillRoundResult(ResultGameplayRoundOverPanelHandler& result,
                                           EnumGameplay game) {
  const std::int32_t mine = LabelNumber(result.PlayerGameplayRoundPoints());
  const std::int32_t theirs = LabelNumber(result.MatchingPartnerGameplayRoundPoints());
  const bool hindi = OwnLanguageIsHindi();
  const FontHandle hindiFont =
      result.GameplayRoundTxt ? HindiFontFor(*result.GameplayRoundTxt) : FontHandle{};
  Label* text = result.GameplayRoundResult();
  // Without a label or a game no text is written, but the crowns below are still set. Hindi
  // replaces the font only; the size stays the one chosen for the outcome.
  auto setText = [&](float size, const FontHandle& latin, const Markup& value) {
    if (!text || game == EnumGameplay::DefaultNone) return;
    text->SetFontSize(size);
    text->SetFont(hindi ? hindiFont : latin);
    text->SetText(value);
  };
  const bool large = game == EnumGameplay::YesOrNo;
  const FontHandle& decidedFont = large ? result.FontExo2_Bold() : result.FontExo2_Regular();
  const float decidedSize = large ? LARGE_RESULT_SIZE : SMALL_RESULT_SIZE;
  // Each branch sets all three crowns and leaves exactly one on, since the panel is reused and the
  // crown of an earlier round would otherwise stay beside the new one.
  if (mine == theirs) {
    setText(LARGE_RESULT_SIZE, result.FontExo2_Bold(), round_outcome_text::Draw());
    result.HandleWinnerDrawUI(true);
    Show(result.DrawCrownImageObject(), true);
    Show(result.MatchingPartnerCrownImageObject(), false);
    Show(result.PlayerCrownImageObject(), false);
  } else if (mine > theirs) {
    result.HandleWinnerDrawUI(false);
    setText(decidedSize, decidedFont, round_outcome_text::OwnWin(game));
    Show(result.PlayerCrownImageObject(), true);
    Show(result.MatchingPartnerCrownImageObject(), false);
    Show(result.DrawCrownImageObject(), false);
  } else {
    result.HandleWinnerDrawUI(false);
    setText(decidedSize, decidedFont, round_outcome_text::OpponentWin(game));
    Show(result.MatchingPartnerCrownImageObject(), true);
    Show(result.PlayerCrownImageObject(), false);
    Show(result.DrawCrownImageObject(), false);
  }
}

}  // namespace vg
