// The two game-over screens: the winner sentence, the score table of both sides and, against a
// person, the pair's history, the invitation and Play Again. The header row stays free for the
// like and profile buttons.
#include <string>

#include "scene/kit.h"
#include "scene/like_button.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/game_over_result_panel_handler.h"
#include "screens/ui_manager.h"

namespace vg {
namespace {

using namespace kit;

constexpr float COLUMN_WIDTH = 460;
constexpr float COLUMN_GAP = 20;
// (460 + 20) / 2 = 240, used as -240 and 240: the columns cover -470 to -10 and 10 to 470,
// together 940 wide.
constexpr float COLUMN_X = (COLUMN_WIDTH + COLUMN_GAP) / 2;
constexpr float PICTURE_SIZE = 150;
constexpr float ROW_HEIGHT = 60;
constexpr float COLUMN_HEIGHT = 560;

// Plain pointers to the widgets of one column, handed from ScoreColumn to the code that binds
// them. The objects belong to the panel, so the struct may be copied and dropped freely.
struct ColumnWidgets {
  Label* firstname;
  Label* roundTitles[3];
  Label* totalTitle;
  RawImage* picture;
  Label* roundScores[3];
  Label* totalScore;
};

// Names stay on one line, because a second line would run into the picture above or the first
// round below.
TextLook NameLook(float size) {
  TextLook look = Bold(size);
  look.wrap = false;
  return look;
}

// The flag sets weight and colour together: round titles are plain and muted, scores bold in the
// normal colour.
TextLook RowLook(HAlign align, bool bold) {
  TextLook look = bold ? Bold(theme::BODY) : Body();
  look.align = align;
  look.wrap = false;
  if (!bold) look.color = theme::TEXT_MUTED;
  return look;
}

// One side's column: picture, first name, three rounds and the total. Objects are named after the
// settings they are bound to, with the side's prefix ("player", "matchedPartner", "botPlayer").
ColumnWidgets ScoreColumn(GameObject& parent, const std::string& prefix, float x, float y,
                          Color frame) {
  // Top to bottom: the picture, the name, the three rounds, a rule and the total, which keeps a
  // margin above the card's rounded bottom edge.
  GameObject& card =
      Box(parent, prefix + "Column", At(x, y + COLUMN_HEIGHT / 2, COLUMN_WIDTH, COLUMN_HEIGHT),
          theme::SURFACE, Shape::RoundedRect, theme::CARD_RADIUS)
          .Object();
  // The frame is 16 wider than the picture and lies under it, so a ring of 8 in the side's colour
  // remains visible.
  Box(card, "PictureFrame", At(0, 100, PICTURE_SIZE + 16, PICTURE_SIZE + 16), frame, Shape::Circle);
  Box(card, "PictureGround", At(0, 100, PICTURE_SIZE, PICTURE_SIZE), theme::SURFACE_RAISED,
      Shape::Circle);
  ColumnWidgets w{};
  w.picture = &Picture(card, prefix + "PicCurrentGameRawImage",
                       At(0, 100, PICTURE_SIZE, PICTURE_SIZE), Shape::Circle);
  w.firstname =
      &Text(card, prefix + "Firstname", At(0, 216, COLUMN_WIDTH - 40, 70), "", NameLook(48));
  const float rowsTop = 284;
  for (int r = 0; r < 3; ++r) {
    // Rows are centred at 284, 344 and 404. Titles span -200 to 80 and scores 80 to 200, so they
    // meet without overlapping.
    const float rowY = rowsTop + r * ROW_HEIGHT;
    const std::string n = std::to_string(r + 1);
    w.roundTitles[r] = &Text(card, prefix + "Round" + n + "TitleTxt", At(-60, rowY, 280, 60),
                             "Round " + n, RowLook(HAlign::Left, false));
    w.roundScores[r] = &Text(card, prefix + "Round" + n + "GameScoreTxt", At(140, rowY, 120, 60),
                             "0", RowLook(HAlign::Right, true));
  }
  // The rule lies at 284 + 180 - 14 = 450, between the last round, which ends at 434, and the
  // total title, which begins at 458.
  Box(card, "TotalRule", At(0, rowsTop + 3 * ROW_HEIGHT - 14, COLUMN_WIDTH - 60, 3),
      theme::SURFACE_RAISED);
  // 284 + 180 + 26 = 490; the score, 70 high, ends at 525 and leaves 35 of the card's 560 below
  // it.
  const float totalY = rowsTop + 3 * ROW_HEIGHT + 26;
  TextLook totalTitle = RowLook(HAlign::Left, true);
  totalTitle.color = theme::GOLD;
  w.totalTitle =
      &Text(card, prefix + "TotalGameScoreTitleTxt", At(-60, totalY, 280, 64), "Total", totalTitle);
  TextLook totalScore = Bold(56);
  totalScore.align = HAlign::Right;
  totalScore.color = theme::GOLD;
  w.totalScore =
      &Text(card, prefix + "TotalGameScoreTxt", At(140, totalY, 120, 70), "0", totalScore);
  return w;
}

// y is the centre of the sentence, and the trophy is placed from it: it ends at y - 175 while the
// sentence begins at y - 140. Only the sentence is returned, as the trophy never changes here.
Label& WinnerSentence(GameObject& root, float y) {
  Text(root, "TrophyIcon", At(0, y - 240, 160, 130), "🏆", Icon(96));
  return Text(root, "gameWinnerTxt", At(0, y, 1000, 280), "", Bold(64));
}

// Fills the caller's caption pointer and, if asked, the underline's; a caller without a field for
// the underline passes null. The button is returned so that the caller can add its own listener
// after this one.
Button& ExitLink(GameObject& root, float y, PanelContext& panel, Label*& caption,
                 Label** underline) {
  Button& button = ExitGameLink(root, At(0, y, 620, 110), At(0, 45, 620, 70), At(0, 70, 620, 60),
                                caption, underline);
  // The listener refers to panel.ui for as long as the button exists, so that object has to
  // outlive the screen.
  button.onClick.AddListener([&ui = panel.ui] { ui.OnExitButtonClick(); });
  return button;
}

// A template because two different handler types carry the same set of player fields. The fields
// for the other side are named differently in each handler, so those are bound by hand in the two
// builders.
template <class Handler>
void BindOwnColumn(Handler& h, const ColumnWidgets& w) {
  h.playerFirstname = w.firstname;
  h.playerRound1TitleTxt = w.roundTitles[0];
  h.playerRound2TitleTxt = w.roundTitles[1];
  h.playerRound3TitleTxt = w.roundTitles[2];
  h.playerTotalGameScoreTitleTxt = w.totalTitle;
  h.playerPicCurrentGameRawImage = w.picture;
  h.playerRound1GameScoreTxt = w.roundScores[0];
  h.playerRound2GameScoreTxt = w.roundScores[1];
  h.playerRound3GameScoreTxt = w.roundScores[2];
  h.playerTotalGameScoreTxt = w.totalScore;
}

}  // namespace

// Builds the screen for a match against a person. The sentence and the columns sit higher than on
// the bot's screen, to make room for the history, the invitation and Play Again below.
void BuildGameOverResultOnlineOpponentPlayerPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<GameOverResultPanelHandler>();
  ScreenBackground(root);
  AddOwnProfileButton(root, panel.ui, At(440, 110, 120, 120));
  h.gameWinnerTxt = &WinnerSentence(root, 355);

  // The columns reach from 510 to 1070. The history card starts at 1080, so a higher column or a
  // lower start would overlap it.
  BindOwnColumn(h, ScoreColumn(root, "player", -COLUMN_X, 510, theme::HIGHLIGHT));
  const ColumnWidgets partner = ScoreColumn(root, "matchedPartner", COLUMN_X, 510, theme::ACCENT);
  // The card is found by the name ScoreColumn gives it, the prefix plus "Column", and must exist
  // by now. The offsets are taken from the picture's centre at (0, 100) and put the button at (71,
  // 161), on the picture's lower right.
  LikeButton(*root.Find("matchedPartnerColumn"),
             At(PICTURE_SIZE / 2 - 4, 100 + PICTURE_SIZE / 2 - 14, 80, 80));
  h.matchedPartnerFirstname = partner.firstname;
  h.matchedPartnerRound1TitleTxt = partner.roundTitles[0];
  h.matchedPartnerRound2TitleTxt = partner.roundTitles[1];
  h.matchedPartnerRound3TitleTxt = partner.roundTitles[2];
  h.matchedPartnerTotalGameScoreTitleTxt = partner.totalTitle;
  h.matchedPartnerPicCurrentGameRawImage = partner.picture;
  h.matchedPartnerRound1GameScoreTxt = partner.roundScores[0];
  h.matchedPartnerRound2GameScoreTxt = partner.roundScores[1];
  h.matchedPartnerRound3GameScoreTxt = partner.roundScores[2];
  h.matchedPartnerTotalGameScoreTxt = partner.totalScore;

  // The pair's history: the count of their matches, then one row per side with its wins, each as
  // wide as the card, so that a long name and the largest text size still fit.
  GameObject& history = Box(root, "HistoryObject", At(0, 1275, 940, 390), theme::SURFACE,
                            Shape::RoundedRect, theme::CARD_RADIUS)
                            .Object();
  TextLook title = Bold(theme::CAPTION);
  title.color = theme::GOLD;
  h.historyTitleTxt = &Text(history, "historyTitleTxt", At(0, 36, 600, 50), "History", title);
  h.bothPlayersTotalGameplayCountTxt =
      &Text(history, "bothPlayersTotalGameplayCountTxt", At(0, 128, 900, 110), "", Body());
  TextLook won = Bold(theme::BODY);
  won.align = HAlign::Left;
  won.wrap = false;
  h.playerPicGameHistoryRawImage =
      &Picture(history, "playerPicGameHistoryRawImage", At(-380, 250, 80, 80), Shape::Circle);
  // Left aligned from -330, 10 past the picture's right edge at -340. The two rows are 86 apart,
  // which leaves 6 between the pictures of 80.
  h.playerGameHistoryWonCountTxt =
      &Text(history, "playerGameHistoryWonCountTxt", At(50, 250, 760, 70), "", won);
  h.matchedPartnerPicGameHistoryRawImage = &Picture(history, "matchedPartnerPicGameHistoryRawImage",
                                                    At(-380, 336, 80, 80), Shape::Circle);
  h.matchedPartnerGameHistoryWonCountTxt =
      &Text(history, "matchedPartnerGameHistoryWonCountTxt", At(50, 336, 760, 70), "", won);

  TextLook invite = Body();
  invite.color = theme::TEXT_MUTED;
  h.nextGameInviteTextTxt = &Text(root, "nextGameInviteTextTxt", At(0, 1540, 960, 120), "", invite);
  h.playAgainBtn = &TextButton(root, "playAgainBtn", At(0, 1680, 620, theme::BUTTON_HEIGHT),
                               "Play Again", "playAgainBtnTxt", Primary());
  // Found by the caption name passed to TextButton just above; the strings must match, since the
  // result is used unchecked.
  h.playAgainBtnTxt = h.playAgainBtn->Object().Find("playAgainBtnTxt")->GetComponent<Label>();
  h.playAgainBtn->onClick.AddListener([&h] { h.OnPlayAgainBtnClick(); });
  Button& exit = ExitLink(root, 1820, panel, h.exitGameBtnTxt, &h.exitGameBtnUnderlineTxt);
  // The panel's own handler only traces; the exit confirmation is the exit path of every screen.
  exit.onClick.AddListener([&h] { h.OnExitBtnClick(); });
}

// Builds the shorter screen for a match against the bot, with its own handler type. With no
// history, like button or Play Again, the columns start at 720 and end at 1280, and the exit link
// follows at 1480.
void BuildGameOverResultOnlineOpponentBotPanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<GameOverResultOpponentBotPanelHandler>();
  ScreenBackground(root);
  AddOwnProfileButton(root, panel.ui, At(440, 110, 120, 120));
  h.gameWinnerTxt = &WinnerSentence(root, 520);
  BindOwnColumn(h, ScoreColumn(root, "player", -COLUMN_X, 720, theme::HIGHLIGHT));
  const ColumnWidgets bot = ScoreColumn(root, "botPlayer", COLUMN_X, 720, theme::ACCENT);
  h.botPlayerFirstname = bot.firstname;
  h.botPlayerRound1TitleTxt = bot.roundTitles[0];
  h.botPlayerRound2TitleTxt = bot.roundTitles[1];
  h.botPlayerRound3TitleTxt = bot.roundTitles[2];
  h.botPlayerTotalGameScoreTitleTxt = bot.totalTitle;
  h.botPlayerPicCurrentGameRawImage = bot.picture;
  h.botPlayerRound1GameScoreTxt = bot.roundScores[0];
  h.botPlayerRound2GameScoreTxt = bot.roundScores[1];
  h.botPlayerRound3GameScoreTxt = bot.roundScores[2];
  h.botPlayerTotalGameScoreTxt = bot.totalScore;
  // Null because this screen keeps no pointer to the underline. The link already opens the exit
  // path through ExitLink's listener; the one added next is the panel's own.
  Button& exit = ExitLink(root, 1480, panel, h.exitGameBtnTxt, nullptr);
  exit.onClick.AddListener([&h] { h.OnExitBtnClick(); });
}

}  // namespace vg
