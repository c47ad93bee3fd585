#pragma once
// The whole scene on a Yes-or-No round: the player (English Asha or Hindi Arjun, id u1) paired
// with Rohan (u2) or offered the bot Riya, the gameplay panel shown and its Yes-or-No section
// active. Tests play the server's quiz events and read the section by path.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "platform/ui/image.h"
#include "scene/kit.h"
#include "screens/result_gameplay_round_over_panel_handler.h"
#include "tests/matchmaking/matchmaking_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {

namespace yon {
inline const std::string SECTION = "GamePlayPanel/YesOrNoGameplaySection";
inline const std::string COUNTER = SECTION + "/countOfCurrentQuestionText";
inline const std::string QUESTION = SECTION + "/QuestionCard/currentQuestionYesOrNoText";
inline const std::string ANSWERS = SECTION + "/answerButtonsObject";
inline const std::string YES = ANSWERS + "/yesAnswerBtn";
inline const std::string NO = ANSWERS + "/noAnswerBtn";
inline const std::string YES_CAPTION = YES + "/yesBtnTxt";
inline const std::string NO_CAPTION = NO + "/noBtnTxt";
inline const std::string NEXT_OBJECT = SECTION + "/nextQuestionButtonObject";
inline const std::string NEXT = NEXT_OBJECT + "/nextQuestionButton";
inline const std::string NEXT_CAPTION = NEXT + "/nextQuestionBtnTxt";
inline const std::string VERDICT_OBJECT = SECTION + "/ResponseTexts/receivedAnswerResponseObject";
inline const std::string VERDICT = VERDICT_OBJECT + "/receivedAnswerResponseTxt";
inline const std::string VERDICT_MARK = VERDICT_OBJECT + "/receivedAnswerResponseMarkImage";
inline const std::string OPPONENT_VERDICT_OBJECT = SECTION + "/ResponseTexts/opponentVerdictObject";
inline const std::string OPPONENT_VERDICT = OPPONENT_VERDICT_OBJECT + "/opponentVerdictTxt";
inline const std::string OPPONENT_VERDICT_MARK =
    OPPONENT_VERDICT_OBJECT + "/opponentVerdictMarkImage";
inline const std::string COMMENT_OBJECT = SECTION + "/ResponseTexts/commentOnQuestionObject";
inline const std::string COMMENT = COMMENT_OBJECT + "/commentOnQuestionTxt";
inline const std::string REMINDER = "NextQuestionClickReminderPanel";
inline const std::string REMINDER_TEXT = REMINDER + "/Card/nextBtnClickReminderTxt";
inline const std::string REMINDER_TIMER = REMINDER + "/Card/nextBtnClickReminderTimerTxt";
inline const std::string REMINDER_NEXT = REMINDER + "/Card/nextQuestionBtn";
inline const std::string REMINDER_NEXT_CAPTION = REMINDER_NEXT + "/nextQuestionBtnTxt";
}  // namespace yon

// "newQuestionInYesNoGameAction" for question n of 5, with a question of a real length in both
// languages, for screenshots.
inline nlohmann::json RealYesOrNoQuestion(int n) {
  nlohmann::json q = {
      {"id", 101},
      {"questionEnglish", "Do you enjoy long walks together in the evening?"},
      {"EnglishAnswer", "Yes"},
      {"commentsEnglish", "Evening walks are a simple way to talk without distractions."},
      {"questionHindi", "क्या आपको शाम को साथ में लंबी सैर करना पसंद है?"},
      {"HindiAnswer", "हाँ"},
      {"commentsHindi", "शाम की सैर बिना किसी रुकावट के बात करने का आसान तरीका है।"}};
  return {{"status", true}, {"question", q}, {"currentQuestion", n}, {"totalQuestion", 5}};
}

// Every value a 64-bit or 32-bit score channel carried, and every overlay request.
class RoundProbe : public Component {
 public:
  std::vector<std::int64_t> ownRound, ownTotal, partnerRound, partnerTotal;
  std::vector<std::int32_t> sliderMax, sliderValue;
  std::vector<std::string> overlays;  // "on:NextQuestionClickReminderPanel", "off:..."

  void Clear() {
    for (auto* v : {&ownRound, &ownTotal, &partnerRound, &partnerTotal}) v->clear();
    sliderMax.clear();
    sliderValue.clear();
    overlays.clear();
  }

 protected:
  void OnEnable() override {
    auto& a = ActionManager::Get();
    Subscribe<&RoundProbe::OwnRound>(a.OnSetPlayerCurrentGameRoundPointsValue);
    Subscribe<&RoundProbe::OwnTotal>(a.OnSetPlayerTotalGameplayPointsValue);
    Subscribe<&RoundProbe::PartnerRound>(a.OnSetMatchedPartnerCurrentGameRoundPointsValue);
    Subscribe<&RoundProbe::PartnerTotal>(a.OnSetMatchedPartnerTotalGameplayPointsValue);
    Subscribe<&RoundProbe::SliderMax>(a.OnSetGameRoundProgressSliderMaxvalue);
    Subscribe<&RoundProbe::SliderValue>(a.OnSetGameRoundProgressSliderValue);
    Subscribe<&RoundProbe::On>(a.OnEnableOneUIPanel);
    Subscribe<&RoundProbe::Off>(a.OnDisableOneUIPanel);
  }

 private:
  void OwnRound(std::int64_t v) { ownRound.push_back(v); }
  void OwnTotal(std::int64_t v) { ownTotal.push_back(v); }
  void PartnerRound(std::int64_t v) { partnerRound.push_back(v); }
  void PartnerTotal(std::int64_t v) { partnerTotal.push_back(v); }
  void SliderMax(std::int32_t v) { sliderMax.push_back(v); }
  void SliderValue(std::int32_t v) { sliderValue.push_back(v); }
  void On(UIPanelEnum p) { overlays.push_back("on:" + std::string(ToString(p))); }
  void Off(UIPanelEnum p) { overlays.push_back("off:" + std::string(ToString(p))); }
};

struct YesOrNoFixture : MatchmakingFixture {
  RoundProbe* probe = nullptr;
  std::string ownId = "u1", partnerId = "u2", botId = "bot-7";

  // Paired (or offered the bot), then the round's gameplay panel with the section active.
  void StartRound(bool hindi, bool bot = false) {
    StartAs(hindi);
    if (bot) {
      BotOffered("Riya");
      // The bot's id comes with the pair data.
      Event("gameStartPlayerDataAction",
            nlohmann::json{{"status", true},
                           {"playerData", {{{"playerId", botId}, {"playerIsBot", true}}}}}
                .dump());
    } else {
      PartnerFound();
    }
    GameObject& probes = scene->Root().AddChild("RoundProbe");
    probe = &probes.AddComponent<RoundProbe>();
    OpenSection();
  }
  // The round's gameplay panel, which opens the section when the round's game is Yes-or-No. What
  // the frame itself publishes on opening (the counters at 0) is not the section's, so the probe
  // starts empty after it.
  void OpenSection() {
    StaticData::nextGameToBePlayed = EnumGameplay::YesOrNo;
    ShowAlone(UIPanelEnum::GamePlayPanel);
    EXPECT_TRUE(Get(yon::SECTION).ActiveSelf());
    Frames(1);
    if (probe) probe->Clear();
  }

  void Question(int n, int total = 5, const std::string& englishAnswer = "Yes",
                const std::string& hindiAnswer = "हाँ", bool status = true) {
    nlohmann::json q = {{"id", 100 + n},
                        {"questionEnglish", "Do you enjoy long walks?"},
                        {"EnglishAnswer", englishAnswer},
                        {"commentsEnglish", "Walks are a way to talk."},
                        {"questionHindi", "क्या आपको लंबी सैर पसंद है?"},
                        {"HindiAnswer", hindiAnswer},
                        {"commentsHindi", "सैर बात करने का तरीका है।"}};
    Event("newQuestionInYesNoGameAction",
          nlohmann::json{
              {"status", status}, {"question", q}, {"currentQuestion", n}, {"totalQuestion", total}}
              .dump());
  }
  void Verdict(const std::string& playerId, bool correct, const std::string& option,
               std::int64_t count = 0, std::int64_t points = 0, bool botAnswer = false) {
    Event("answerAction", nlohmann::json{{"status", correct},
                                         {"answer", correct},
                                         {"playerId", playerId},
                                         {"selectedOption", option},
                                         {"correctAnswerCount", count},
                                         {"gamePoints", points},
                                         {"botAnswer", botAnswer}}
                              .dump());
  }
  void BothWrong(bool status = true) {
    Event("bothPlayerAnswerGivenAction", nlohmann::json{{"status", status}}.dump());
  }
  void NextButtonTimer(int seconds) {
    Event("timerForNextQuestionBTNAction",
          nlohmann::json{{"timerForNextQuestionBTNTimer", seconds}}.dump());
  }
  void Waiting(bool status = true) {
    Event("waitingForPartnerToPressBtnYesNoGameAction", nlohmann::json{{"status", status}}.dump());
  }
  void TimerOver() { ActionManager::Get().OnCurrentQuestionOrTurnTimerOver.Publish(); }

  std::string Face(const std::string& button) {
    const Image* image = Get(button).GetComponent<Image>();
    return image && image->GetSprite() ? image->GetSprite().texture->name : "";
  }
  Color ColorAt(const std::string& path) { return LabelAt(path).GetColor(); }
  int Opened(const std::string& panel) {
    int n = 0;
    for (const std::string& o : probe->overlays) n += o == "on:" + panel;
    return n;
  }

  // The round result's handler: the frame's layout once it has one; until then a handler with a
  // bare label, so that the alike line has somewhere to go.
  ResultGameplayRoundOverPanelHandler& RoundResult() {
    GameObject& panel = refs.Panel(UIPanelEnum::ResultGameplayRoundOverPanel);
    if (auto* h = panel.GetComponent<ResultGameplayRoundOverPanelHandler>()) return *h;
    auto& h = panel.AddComponent<ResultGameplayRoundOverPanelHandler>();
    h.answeredAlikeTxt =
        &kit::Text(panel, "answeredAlikeTxt", kit::At(0, 1200, 900, 80), "", kit::Body());
    return h;
  }
  // The alike line, or "" while it is hidden.
  std::string AlikeLine() {
    const Label* line = RoundResult().answeredAlikeTxt;
    return line && line->Object().ActiveSelf() ? line->Text() : "";
  }
};

}  // namespace vg::testing
