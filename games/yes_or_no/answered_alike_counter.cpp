/*
 * Keeps, for each question number of a round, what the two players answered, and turns that into
 * one line on the round result panel. OnNewQuestion sets the number under which OnAnswer files the
 * answers, so a question event has to come before its answers. OnAnswer ends in Publish, which
 * recounts the whole map and sends the line, or an empty one. Enabling the component empties the
 * map and publishes once, which wipes the line of the round before.
 */
#include "games/yes_or_no/answered_alike_counter.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "games/yes_or_no/yes_or_no_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "screens/localized.h"
#include "screens/result_gameplay_round_over_panel_handler.h"

namespace vg {

std::string AnsweredAlikeText(const std::string& partnerName, std::int32_t alike,
                              std::int32_t compared) {
  const std::string a = std::to_string(alike), c = std::to_string(compared);
  if (OwnLanguageIsHindi())
    return "आपने और " + partnerName + " ने " + c + " में से " + a +
           (compared == 1 ? " प्रश्न का एक जैसा उत्तर दिया" : " प्रश्नों के एक जैसे उत्तर दिए");
  // The noun follows `compared`, not `alike`: 1 of 7 gives "questions", 1 of 1 gives "question".
  return "You and " + partnerName + " answered alike on " + a + " of " + c +
         (compared == 1 ? " question" : " questions");
}

void AnsweredAlikeCounter::OnEnable() {
  auto& n = NetworkActionManager::Get();
  Subscribe<&AnsweredAlikeCounter::OnNewQuestion>(n.OnNewQuestionYesNoGameAction);
  Subscribe<&AnsweredAlikeCounter::OnAnswer>(n.OnAnswerResponseAction);
  // Each opening of the gameplay panel is a new round, of whatever game.
  answers_.clear();
  currentQuestion_ = 0;
  Publish();
}

bool AnsweredAlikeCounter::Counting() const {
  return StaticData::nextGameToBePlayed == EnumGameplay::YesOrNo && !StaticData::isPlayingWithBot;
}

void AnsweredAlikeCounter::OnNewQuestion(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (data["status"].Bool()) currentQuestion_ = data["currentQuestion"].Int();
}

void AnsweredAlikeCounter::OnAnswer(const SocketArgs& args) {
  if (!Counting()) return;
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  const std::string option = data["selectedOption"].Text();
  const Said said = IsYesWord(option) ? Said::Yes : IsNoWord(option) ? Said::No : Said::Nothing;
  if (said == Said::Nothing) return;
  const std::string playerId = data["playerId"].Text();
  const UserDataObject* own = StaticData::userDataStaticObject;
  const PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
  // A second answer by the same player to the same question replaces the first, so a repeated
  // event is not counted twice. An id that is neither player's returns before Publish.
  if (own && playerId == own->User_Id)
    answers_[currentQuestion_].own = said;
  else if (partner && playerId == partner->User_Id)
    answers_[currentQuestion_].partner = said;
  else
    return;
  Publish();
}

AnsweredAlikeCounter::Tally AnsweredAlikeCounter::Count() const {
  Tally t;
  // Yes/Yes, Yes/No and a question with a single answer give compared 2 and alike 1.
  for (const auto& [question, a] : answers_) {
    if (a.own == Said::Nothing || a.partner == Said::Nothing) continue;
    ++t.compared;
    t.alike += a.own == a.partner;
  }
  return t;
}

void AnsweredAlikeCounter::Publish() const {
  GameObject* panel = ActionManager::Get().GetUIPanelObject.AskOr(
      nullptr, UIPanelEnum::ResultGameplayRoundOverPanel);
  auto* result = panel ? panel->GetComponent<ResultGameplayRoundOverPanelHandler>() : nullptr;
  // Nothing is lost without the panel: the next Publish counts again from the map.
  if (!result) return;
  const Tally t = Count();
  const std::string line = Counting() && t.compared > 0
                               ? AnsweredAlikeText(PartnerFirstName(), t.alike, t.compared)
                               : "";
  log::TraceIf(isLogsEnable, "AnsweredAlikeCounter", line.empty() ? "line hidden" : line);
  result->SetAnsweredAlikeLine(line);
}

}  // namespace vg
