// Every screen of a session at the largest text size, in English and Hindi, at the window's size
// and at the canvas's: no text is cut, none leaves its surface, none lies over another or over a
// button (tests/scene/largest_text_shots.h).
#include "core/wire_names.h"
#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "screens/ui_manager.h"
#include "tests/gameplay/gameplay_fixture.h"
#include "tests/games/yes_or_no/yes_or_no_fixture.h"
#include "tests/scene/largest_text_shots.h"

namespace vg::testing {
namespace {

// Brings up the screens of a session one after another and audits their texts at the largest size.
// Each test starts a session, chooses the size, then feeds server events, clicks and passing time
// until a state shows, and hands its name and panel roots to Check. Check draws the scene at both
// sizes and adds what it finds to one fault list. Finish asserts that the list is empty, so a test
// that did not end with it would lose its findings.
struct LargestText : GameplayFixture, LargestTextShots, ::testing::WithParamInterface<bool> {
  bool Hindi() const { return GetParam(); }
  std::string Language() const { return Hindi() ? "hindi" : "english"; }
  GameObject* Panel(UIPanelEnum p) { return &refs.Panel(p); }
  // Hides the Check of LargestTextShots, hence the qualified call inside. The two frames let the
  // last event or click take effect before the drawing.
  void Check(const std::string& state, std::vector<GameObject*> roots) {
    Frames(2);
    LargestTextShots::Check(*scene, state, Language(), roots);
  }
  // The size is chosen once the scene exists but before the partner or the bot arrives, so their
  // texts are set at the largest size from the start.
  void Start(bool bot = false) {
    StartAs(Hindi());
    UseLargest(*scene);
    if (bot)
      BotOffered("Riya");
    else
      PartnerFound();
  }
  // Sends one question with its own picture and id: n = 1 gives emoji/1.png and id 501, n = 2
  // gives emoji/2.png and id 502, so a second question cannot pass for the first.
  void EmojiQuestion(const std::string& answer, int n) {
    const std::string picture = "emoji/" + std::to_string(n) + ".png";
    // The picture must be on the test's web before the event names it, or the request for it would
    // find nothing; the half second after the event leaves time to load it.
    web->AddPicture("http://pictures.test/" + picture, 32, 32);
    Event("newQuestionForGuessTheEmojiGameAction",
          nlohmann::json{{"status", true},
                         {"currentQuestion", n},
                         {"totalQuestion", 5},
                         {"question", {{"id", 500 + n}, {"image", {picture}}, {"answer", answer}}}}
              .dump());
    Seconds(0.5f);
  }
  // The message holds the count and every fault line, each with its state, language and size.
  void Finish() { EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Report(); }
};

TEST_P(LargestText, PairingScreens) {
  StartAs(Hindi());
  UseLargest(*scene);
  Seconds(1.6f);
  Check("pair_searching", {Panel(UIPanelEnum::PairMatchingPanel)});
  ASSERT_TRUE(Click("PairMatchingPanel/SoundSettingsObject/soundSettingsBtn"));
  // The root is the parent of the settings card, so the texts around the card are audited together
  // with it.
  Check("settings",
        {Get("PairMatchingPanel/SoundSettingsObject/soundSettingsCardObject").Parent()});
  ASSERT_TRUE(Click("PairMatchingPanel/SoundSettingsObject/soundSettingsCardObject/Card/closeBtn"));
  PartnerFound();
  Seconds(2.5f);
  Check("pair_partner_found", {Panel(UIPanelEnum::PairMatchingPanel)});
  // The former partner and the bot each begin from the panel shown alone again, so that every
  // arrival is drawn the same 2.5 seconds after it happens.
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  PartnerFound(/*exPartner=*/true);
  Seconds(2.5f);
  Check("pair_ex_partner", {Panel(UIPanelEnum::PairMatchingPanel)});
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  BotOffered("Riya");
  Seconds(2.5f);
  Check("pair_bot_offered", {Panel(UIPanelEnum::PairMatchingPanel)});
  // Accepting the bot leads on to the greeting, which needs the pair's data and a running
  // countdown; 4 is the number in the countdown's text.
  ASSERT_TRUE(Click(pair::PLAY_NOW));
  PairData();
  Countdown(4, "tikora");
  Seconds(0.5f);
  Check("pair_greeted", {Panel(UIPanelEnum::PairMatchingPanel)});
  ShowAlone(UIPanelEnum::GameSelectionPanel);
  Check("game_selection", {Panel(UIPanelEnum::GameSelectionPanel)});
  ShowAlone(UIPanelEnum::FindingPartnerPanel);
  // The timer's text and the bot's offer are put on the panel together, so that they are audited
  // side by side.
  Event("partnerSearchingTimerAction", R"({"timer":7})");
  BotOffered("Riya");
  Seconds(0.2f);
  Check("finding_partner", {Panel(UIPanelEnum::FindingPartnerPanel)});
  Finish();
}

TEST_P(LargestText, AgainstTheBot) {
  BotRound("tikora", Hindi());
  // Here the size changes with the round already on screen, so texts that were laid out before
  // must be laid out anew.
  UseLargest(*scene);
  Seconds(0.5f);
  Check("gameplay_bot", {Panel(UIPanelEnum::GamePlayPanel)});
  Finish();
}

TEST_P(LargestText, AChallenge) {
  StartChallengeAs(Hindi());
  UseLargest(*scene);
  Seconds(1.2f);
  Check("pair_challenge_connecting", {Panel(UIPanelEnum::PairMatchingPanel)});
  // The false status turns the connecting state, drawn just above, into the failed one.
  Event("playerNotFoundAction", R"({"status":false})");
  Seconds(0.2f);
  Check("pair_challenge_failed", {Panel(UIPanelEnum::PairMatchingPanel)});
  Finish();
}

TEST_P(LargestText, YesOrNoRoundAndItsOverlays) {
  Start();
  // The pair's data comes before the first round, as the round's panel shows both players.
  PairData();
  FirstRound("yesOrNoGame");
  Event("newQuestionInYesNoGameAction", RealYesOrNoQuestion(2).dump());
  Event("questionTimerAction", R"({"questionTimer":14})");
  Seconds(0.3f);
  Check("yes_or_no_question", {Panel(UIPanelEnum::GamePlayPanel)});
  // Both verdicts, each on its line with its mark, and the comment under them: the own right, the
  // partner's wrong.
  auto verdict = [this](const char* id, bool right, const char* english, const char* hindi) {
    // A right answer carries 10 points and a wrong one 0, from 10 * right; the option is sent in
    // the language under test, as the verdict line quotes it.
    Event("answerAction", nlohmann::json{{"status", right},
                                         {"answer", right},
                                         {"playerId", id},
                                         {"selectedOption", Hindi() ? hindi : english},
                                         {"correctAnswerCount", right},
                                         {"gamePoints", 10 * right}}
                              .dump());
  };
  verdict("u1", true, "Yes", "हाँ");
  verdict("u2", false, "No", "नहीं");
  Seconds(0.3f);
  Check("yes_or_no_two_verdicts", {Panel(UIPanelEnum::GamePlayPanel)});
  {
    // The chat strip is drawn over the section's foot: the comment must end above it.
    const auto comment = LabelAt(yon::COMMENT).LastDrawn();
    // A comment that was never drawn has no ink to measure, so this stops the test before the
    // value is read.
    ASSERT_TRUE(comment.has_value());
    // The lower edge of the drawn letters, not of their label's box, must not pass the top of the
    // chat strip. Check draws the texts at the canvas's size last, so that is the drawing measured
    // here.
    EXPECT_LE(comment->ink.y + comment->ink.h, ViewOf(Get(play::CHAT)).canvasRect.y);
  }
  // A new question clears the way for a fresh answer: the own click comes first, then the event
  // that says both players have answered.
  Event("newQuestionInYesNoGameAction", RealYesOrNoQuestion(3).dump());
  Seconds(0.3f);
  ASSERT_TRUE(Click("GamePlayPanel/YesOrNoGameplaySection/answerButtonsObject/yesAnswerBtn"));
  Event("bothPlayerAnswerGivenAction", R"({"status":true})");
  Seconds(0.2f);
  Check("yes_or_no_both_wrong", {Panel(UIPanelEnum::GamePlayPanel)});
  // The button's own timer reaches zero first, and then the waiting timer, here at 4, brings up
  // the reminder.
  Event("timerForNextQuestionBTNAction", R"({"timerForNextQuestionBTNTimer":0})");
  Event("timerForNextQuestionWaitingBTNAction", R"({"timerForNextQuestionWaitingBTNTimer":4})");
  Seconds(0.2f);
  Check("yes_or_no_reminder", {Panel(UIPanelEnum::NextQuestionClickReminderPanel)});
  // The reminder is closed through the action, without going on to another question, so the chat
  // states below are drawn over the same round.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::NextQuestionClickReminderPanel);
  Click(play::PHRASES_BUTTON);
  Event("gamePauseAction", R"({"status":true})");
  Seconds(0.2f);
  // Two roots, since the pause indicator is a panel of its own beside the gameplay panel; each is
  // audited in its own call.
  Check("chat_phrases",
        {Panel(UIPanelEnum::GamePlayPanel), Panel(UIPanelEnum::ChatPauseResumeIndicator)});
  Click(play::STICKERS_BUTTON);
  Seconds(0.2f);
  Check("chat_stickers", {Panel(UIPanelEnum::GamePlayPanel)});
  Click(play::STICKER_PICKER + "/chatPromptsCloseBtn");
  Event("gameResumeAction", R"({"status":true})");
  // The partner's message mixes letters with an emoji and is long, to try the wrapping of a chat
  // bubble.
  Relay(
      {{"playerId", "u2"},
       {"message", Hindi() ? "बहुत अच्छा खेले! 🔥 फिर से खेलें?" : "Well played! 🔥 Shall we play again?"}});
  Seconds(0.3f);
  Check("chat_messages", {Panel(UIPanelEnum::GamePlayPanel)});
  // The field must be selected before the text is typed, and it stays selected for the picture, so
  // the typing state is the one drawn.
  Input().Select();
  Input().TypeText(Hindi() ? "मिलते हैं, फिर खेलेंगे" : "See you soon, same time tomorrow?");
  Seconds(0.2f);
  Check("chat_typing", {Panel(UIPanelEnum::GamePlayPanel)});
  Input().Deselect();
  ASSERT_TRUE(Click(play::EXIT));
  Check("confirm_exit", {Panel(UIPanelEnum::ConfirmExitGameplayRoundPanel)});
  // The exit is not confirmed. Closing its panel and publishing the next one directly shows the
  // notice without ending the round.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::ConfirmExitGameplayRoundPanel);
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::PartnerLeftGameplayRoundPanel);
  Check("partner_left", {Panel(UIPanelEnum::PartnerLeftGameplayRoundPanel)});
  Finish();
}

TEST_P(LargestText, TikoraAndGlypharaRoundsAndTheRoundResults) {
  Start();
  PairData();
  // Both symbols are set before the round starts, and the event below assigns the same ones: X to
  // u1 and O to u2.
  Game().playerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::X;
  Game().matchingPartnerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::O;
  FirstRound("tikora");
  Event(
      "yourTikoraSymbolAction",
      R"({"status":true,"tikoraRound":2,"playerData":[{"playerId":"u1","symbol":"X"},{"playerId":"u2","symbol":"O"}]})");
  Event("turnAction", R"({"status":true,"playerData":{"playerId":"u1","symbol":"X"}})");
  Seconds(0.5f);
  Check("tikora_turn", {Panel(UIPanelEnum::GamePlayPanel)});
  // The server places the own X in box 4 without a click from the player, which is how a move made
  // on the player's behalf looks to the client.
  Event("updateBoardAction", R"({"status":true,"index":4,"symbol":"X"})");  // the turn ran out
  Seconds(0.2f);
  // Without this the audit could pass on a screen that never showed the notice it is meant to
  // check.
  ASSERT_TRUE(Get("GamePlayPanel/TikoraGameplaySection/tikoraTimeUpNoticeObject").ActiveSelf());
  Check("tikora_move_made_for_you", {Panel(UIPanelEnum::GamePlayPanel)});
  // Boxes 0, 4 and 8 are a diagonal of the board, counted from 0 by rows. The 2.5 seconds after
  // the event give the win time to play out before the pause between rounds begins.
  Event(
      "gameRoundOverAction",
      R"({"status":true,"message":"Game Win......","Winner":[0,4,8],"playerData":{"playerId":"u2","gamePoints":10,"lastPlayedGame":"tikora"}})");
  Seconds(2.5f);
  Event("delayBetweenTwoRoundAction", R"({"delayBetweenTwoRoundTimer":4})");
  Seconds(1);
  Check("tikora_result", {Panel(UIPanelEnum::GamePlayPanel)});
  // The next round exchanges the symbols, O for u1 and X for u2, and gives the first turn to u2,
  // so the partner's side of the turn text is drawn too.
  Event(
      "yourTikoraSymbolAction",
      R"({"status":true,"tikoraRound":3,"playerData":[{"playerId":"u1","symbol":"O"},{"playerId":"u2","symbol":"X"}]})");
  Event("turnAction", R"({"status":true,"playerData":{"playerId":"u2","symbol":"X"}})");
  Event("tikoraTimerAction", R"({"tikoraTimer":8})");
  Seconds(0.5f);
  Check("tikora_partners_turn", {Panel(UIPanelEnum::GamePlayPanel)});

  // Leaves the gameplay panel and comes back with the next game set in between, so that the panel
  // opens on the emoji game instead of the board.
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  StaticData::nextGameToBePlayed = EnumGameplay::Emoji;
  ShowAlone(UIPanelEnum::GamePlayPanel);
  // The Hindi run has three words and 18 characters with the spaces, the English one two words and
  // 11: long answers that need many letter boxes.
  EmojiQuestion(Hindi() ? "CHOCOLATE KA TOHFA" : "MOVIE NIGHT", 1);
  Check("emoji_question", {Panel(UIPanelEnum::GamePlayPanel)});
  ASSERT_TRUE(
      Click("GamePlayPanel/EmojiGameplaySection/emojiGameHintBtnObject/emojiGameHintButton"));
  Event(
      "emojiAnswerAction",
      R"({"status":true,"playerId":"u2","correctAnswerCount":1,"gamePoints":10,"playerEmojiAnswerCount":1})");
  Seconds(0.2f);
  Check("emoji_opponent_first", {Panel(UIPanelEnum::GamePlayPanel)});
  EmojiQuestion("TEA", 2);
  auto& emoji =
      *Get("GamePlayPanel/EmojiGameplaySection").GetComponent<EmojiGameplaySectionHandler>();
  // Presses A, E and T for the answer TEA. E falls in its own place while A and T stand in each
  // other's, so the entry is full but wrong. A button that carries the letter but refuses the
  // press is passed over, and the search goes on to the next one.
  for (const char letter : std::string("AET"))  // the letters, but in the wrong order
    for (auto* b : emoji.spawnedEmojiGuessAnswerLetterButtonTemplateList)
      if (b->GuessAnswerLetterBtnTxtString() == std::string(1, letter) &&
          b->GuessAnswerLetterButton()->Press())
        break;
  Frames(1);
  Check("emoji_wrong_entry", {Panel(UIPanelEnum::GamePlayPanel)});
  // The pause after the question is drawn while its countdown, here at 3, is on screen.
  Event("delayBetweenTwoEmojiQuestionAction", R"({"delayBetweenTwoEmojiQuestionTimer":3})");
  Seconds(0.2f);
  Check("emoji_pause", {Panel(UIPanelEnum::GamePlayPanel)});

  // The game and the event belong together, as each game ends its round with an event of its own;
  // own and partner are the numbers the result compares.
  struct Case {
    const char* name;
    const char* game;
    const char* event;
    int own, partner;
  };
  // The names follow the first numbers: 4 to 2 is the win, 1 to 2 the loss, 3 to 3 the draw. The
  // second numbers sent are 24 and 20, 21 and 20, 23 and 21, so the own one is ahead even in the
  // loss and the draw.
  for (const Case& c :
       {Case{"round_result_win", "yesOrNoGame", "yesOrNoQuestionRoundOverAction", 4, 2},
        Case{"round_result_loss", "tikora", "TikoraGameRoundOverAction", 1, 2},
        Case{"round_result_draw", "guess the emoji", "GuessTheEmojiQuestionRoundOverAction", 3,
             3}}) {
    // Set before the gameplay panel is shown, so that the round that ends is one of the game named
    // in the case.
    StaticData::nextGameToBePlayed = ReadGameNameWithFallback(c.game);
    ShowAlone(UIPanelEnum::GamePlayPanel);
    RoundOver(c.event, {Entry("u1", c.own, 20 + c.own), Entry("u2", c.partner, 18 + c.partner)});
    // Four seconds let the result panel come up and its animation pass before the texts are
    // measured.
    Seconds(4);
    Check(c.name, {Panel(UIPanelEnum::ResultGameplayRoundOverPanel)});
  }
  Finish();
}

TEST_P(LargestText, StatusAndHelpPanels) {
  StartAs(Hindi());
  UseLargest(*scene);
  Seconds(1);
  auto& a = ActionManager::Get();
  for (UIPanelEnum panel :
       {UIPanelEnum::InternetConnectionPanel, UIPanelEnum::BadNetworkConnectionPanel,
        UIPanelEnum::ServerDisconnected, UIPanelEnum::DataLoadingPanel,
        UIPanelEnum::ConnectionRefusedPanel, UIPanelEnum::ConnectionLostNotice}) {
    // Each panel is enabled, drawn and disabled in turn, so that none lies over the next; its name
    // goes into the name of the picture.
    a.OnEnableOneUIPanel.Publish(panel);
    Check(std::string("status_") + std::string(ToString(panel)), {Panel(panel)});
    a.OnDisableOneUIPanel.Publish(panel);
  }
  refs.uiManager->OnGameFAQButtonClick();
  // A page is drawn before the button is clicked, so page 1 needs no click, and the 1.2 seconds at
  // the top of the loop let the page turn finish.
  for (int page = 1; page <= 4; ++page) {
    Seconds(1.2f);
    Check("faq_page" + std::to_string(page), {Panel(UIPanelEnum::GameFAQPanel)});
    Click("GameFAQPanel/Card/nextBtn");
  }
  // The help panel is closed first, so that it is not drawn together with the disclaimer.
  a.OnDisableOneUIPanel.Publish(UIPanelEnum::GameFAQPanel);
  refs.uiManager->OnGameDisclaimerButtonClick();
  Seconds(0.5f);
  Check("disclaimer", {Panel(UIPanelEnum::GameDisclaimerPanel)});
  ShowAlone(UIPanelEnum::LoadingPanel);
  Check("loading", {Panel(UIPanelEnum::LoadingPanel)});
  Finish();
}

// Runs every test above twice, with false for English and true for Hindi.
INSTANTIATE_TEST_SUITE_P(Languages, LargestText, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
