// The partner's profile and the own profile with its three history lists; the pairing screen's
// header button to the own profile.
#include "core/static_data.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "scene/kit.h"
#include "scene/like_button.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/localized.h"
#include "screens/matched_players_profile_panel_handler.h"
#include "screens/own_player_profile_panel_handler.h"
#include "screens/player_gameplay_history_data_handler.h"
#include "screens/ui_manager.h"
#include "session/game_manager.h"

namespace vg {
namespace {

using namespace kit;

// Assembles two profile panels as widget trees and wires them to handler components. A builder
// puts the handler on the panel root first, then stores widget pointers in it, so that the handler
// can reach its texts and pictures without searching. History rows are not created here: the own
// profile's handler receives row builders wrapped in templates, together with the contents of the
// three lists. Two small components poll in Update instead of being told of changes: one watches a
// list for active children, the other compares a header picture with the record in StaticData.
const LocalizedText NO_GAMES_YET{"No games yet", "अभी तक कोई खेल नहीं"};

constexpr float ROW_HEIGHT = 66;
constexpr float LIST_WIDTH = 920;
// Column centres from the middle of a list, shared by the column titles and the rows.
constexpr float NAME_COLUMN_X = -200;
// The widths belong to the centres: names span -430 to 30, matches 90 to 250 and wins 270 to 430,
// which leaves 30 free at both ends of a 920-wide list. Widening one column means checking its
// neighbours.
constexpr float NAME_COLUMN_WIDTH = 460;
constexpr float MATCH_COLUMN_X = 170;
constexpr float WIN_COLUMN_X = 350;
constexpr float COUNT_COLUMN_WIDTH = 160;

// The look for the name, age and city line under a picture. Wrapping is off because its box has
// room for a single line.
TextLook MemberLine(float size) {
  TextLook look = Bold(size);
  look.wrap = false;
  return look;
}

TextLook Plain(float size, Color color = theme::TEXT) {
  TextLook look{size, color};
  look.wrap = false;
  return look;
}

// Fills one row object for a history list and hands its three labels to the row's handler, which
// is added here so that a created row carries its own data component. The cells use the same
// column constants as the titles, measured from the middle, so the two stay aligned even if the
// layout group makes a row slightly narrower than LIST_WIDTH.
void BuildHistoryRow(GameObject& row) {
  // The height set here matters: the list's layout group is told to control the children's width
  // only.
  row.Rect().SetSize({LIST_WIDTH, ROW_HEIGHT});
  // The ground ignores pointer hits, so it does not stand between the pointer and the scroll view
  // behind the rows.
  Box(row, "RowGround", Fill(3), theme::SURFACE, Shape::RoundedRect, 18).SetRaycastTarget(false);
  auto& h = row.AddComponent<PlayerGameplayHistoryDataHandler>();
  TextLook name = Plain(theme::CAPTION);
  name.align = HAlign::Left;
  h.opponentPlayerNameTxt =
      &Text(row, "opponentPlayerNameTxt",
            At(NAME_COLUMN_X, ROW_HEIGHT / 2, NAME_COLUMN_WIDTH, ROW_HEIGHT), "", name);
  h.totalGamesPlayedTxt = &Text(row, "totalGamesPlayedTxt",
                                At(MATCH_COLUMN_X, ROW_HEIGHT / 2, COUNT_COLUMN_WIDTH, ROW_HEIGHT),
                                "0", Plain(theme::CAPTION));
  TextLook won = Plain(theme::CAPTION, theme::HIGHLIGHT);
  h.totalMatchesWonTxt =
      &Text(row, "totalMatchesWonTxt",
            At(WIN_COLUMN_X, ROW_HEIGHT / 2, COUNT_COLUMN_WIDTH, ROW_HEIGHT), "0", won);
}

// The same size as a history row, so that it fits into the list's rhythm. The text starts empty
// and is found under the name "moreRowsTxt".
void BuildMoreRowsLine(GameObject& line) {
  line.Rect().SetSize({LIST_WIDTH, ROW_HEIGHT});
  Text(line, "moreRowsTxt", Fill(), "", Plain(theme::CAPTION, theme::TEXT_MUTED));
}

// A line in an empty list, so that an empty box reads as "nothing yet" and not as "not loaded".
class NoGamesYetLine : public Component {
 public:
  // Both pointers are filled in after AddComponent returns, so the methods have to cope with null
  // until then.
  Label* line = nullptr;
  GameObject* content = nullptr;

 protected:
  void OnEnable() override {
    // The text is picked again whenever the object is enabled, so a language changed while the
    // panel was hidden takes effect on the next opening.
    if (line) SetScreenText(line, Pick(NO_GAMES_YET), OwnLanguage());
    Update();
  }
  void Update() override {
    // A list counts as empty when no child is active, so inactive rows left in the content do not
    // hide the line. The loop stops at the first active child; a content without children leaves
    // the flag true.
    if (!line || !content) return;
    bool empty = true;
    for (std::size_t i = 0; i < content->ChildCount() && empty; ++i)
      empty = !content->Child(i).ActiveSelf();
    // SetActive is called only when the state really changes, not on each Update. The component
    // sits on the view and not on the label, so hiding the label does not switch off the object
    // that does the checking.
    if (line->Object().ActiveSelf() != empty) line->Object().SetActive(empty);
  }
};

// The own picture on a header button. The pairing screen opens before the own picture has
// arrived (with the default one), so the button follows the record while it is shown.
class ShowOwnPicture : public Component {
 public:
  // Set by the code that adds the component; until then, and while there is no user record, Update
  // does nothing.
  RawImage* picture = nullptr;

 protected:
  void OnEnable() override { Update(); }
  void Update() override {
    if (!picture || !StaticData::userDataStaticObject) return;
    const TextureRef& own = StaticData::userDataStaticObject->playerProfilePicTexture;
    // Comparing first means the picture is touched only when the record's texture has been
    // replaced.
    if (picture->GetTexture() != own) picture->SetTexture(own);
  }
};

// The parts of one history block that the handler needs. These are plain pointers to widgets
// living under the card; the struct owns nothing and is only a way to return five results at once.
struct HistoryList {
  Label* heading = nullptr;
  Label* nameColumn = nullptr;
  Label* matchColumn = nullptr;
  Label* winColumn = nullptr;
  GameObject* content = nullptr;
};

// A heading with the count, the column titles, and a scroll view whose content holds the rows.
HistoryList BuildHistoryList(GameObject& card, const std::string& game, float top, float height) {
  // The game word becomes part of the object names: "Emoji" gives "EmojiHistoryObject" and
  // "ownPlayerTotalMatchesEmojiGameTxt". Two lists on a card therefore need different words to
  // keep their names apart.
  HistoryList list;
  // A place is given by its centre, hence top + height / 2: a list with top 620 and height 405 is
  // centred at 822.5.
  GameObject& block = Node(card, game + "HistoryObject", At(0, top + height / 2, 960, height));
  TextLook heading = Bold(40);
  heading.color = theme::GOLD;
  list.heading =
      &Text(block, "ownPlayerTotalMatches" + game + "GameTxt", At(0, 30, 920, 60), "", heading);
  const TextLook column{30, theme::TEXT_MUTED};
  TextLook nameColumn = column;
  nameColumn.align = HAlign::Left;
  list.nameColumn = &Text(block, "playerNameColumnTitle" + game + "Txt",
                          At(NAME_COLUMN_X, 90, NAME_COLUMN_WIDTH, 50), "Player Name", nameColumn);
  list.matchColumn = &Text(block, "matchesColumnTitle" + game + "Txt",
                           At(MATCH_COLUMN_X, 90, COUNT_COLUMN_WIDTH, 50), "Match", column);
  list.winColumn = &Text(block, "matchesWonColumnTitle" + game + "Txt",
                         At(WIN_COLUMN_X, 90, COUNT_COLUMN_WIDTH, 50), "Win", column);
  // Heading and titles take the first 120 units. With a height of 405 the view is 279 tall and
  // centred at 262.5, so it runs from 123 to 402 and keeps 3 units clear above and below.
  const float viewTop = 120;
  Image& ground = Box(block, game + "GameHistoryScrollView",
                      At(0, viewTop + (height - viewTop) / 2, LIST_WIDTH, height - viewTop - 6),
                      theme::BACKGROUND, Shape::RoundedRect, 22);
  ground.SetColorAlpha(0.45f);
  GameObject& view = ground.Object();
  // Clips the rows to the view; without it a long list would draw over the blocks around it.
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  // Ties the scroll step to the row height, so a change of ROW_HEIGHT carries over to scrolling.
  scroll.SetScrollSensitivity(ROW_HEIGHT);
  GameObject& content = view.AddChild(game + "GameHistoryContent");
  // The anchors stretch the content across the view's width and the zero size adds nothing to it.
  // Its height starts at zero and is left to fitContent below.
  content.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSize({0, 0});
  auto& group = content.AddComponent<VerticalLayoutGroup>();
  group.controlChildWidth = true;
  group.fitContent = true;
  // Equal padding left and right keeps the rows' middle on the list's middle, which the column
  // offsets rely on. Four rows need 6 + 4 * 66 + 3 * 2 + 6 = 282 units, just more than the 279 of
  // the view.
  group.padding = {6, 6, 6, 6};
  group.spacing = 2;
  scroll.SetContent(&content);
  list.content = &content;
  auto& none = view.AddComponent<NoGamesYetLine>();
  none.line = &Text(view, "noGamesYetTxt", Fill(), "", Plain(theme::CAPTION, theme::TEXT_MUTED));
  none.content = &content;
  return list;
}

}  // namespace

// Lays out the partner's card and gives the handler its picture and labels. The listeners hold the
// handler by reference, which works because handler and button both live under the same panel
// root.
void BuildMatchedPartnerProfilePanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<MatchedPlayersProfilePanelHandler>();
  OverlayBackdrop(root);
  GameObject& card = Box(root, "Card", At(0, 960, 900, 1060), theme::SURFACE, Shape::RoundedRect,
                         theme::CARD_RADIUS)
                         .Object();
  h.profileTitleTxt = &Text(card, "profileTitleTxt", At(0, 80, 600, 90), "Profile", Bold(56));
  Button& close =
      TextButton(card, "closeBtn", At(370, 80, 100, 100), "×", "closeBtnTxt", Secondary());
  close.onClick.AddListener([&h] { h.OnCloseBtnClick(); });
  // Escape is tied to the close button itself, so key and click end in the same listener.
  Keys(root).Add(Key::Escape, close);
  // Frame, ground and picture share one centre and are added from back to front. 384 against 360
  // leaves a border 12 wide.
  Box(card, "PictureFrame", At(0, 340, 384, 384), theme::ACCENT, Shape::RoundedRect, 60);
  Box(card, "PictureGround", At(0, 340, 360, 360), theme::SURFACE_RAISED, Shape::RoundedRect, 50);
  h.matchedPlayerProfilePicRawImage =
      &Picture(card, "matchedPlayerProfilePicRawImage", At(0, 340, 360, 360), Shape::RoundedRect);
  // The corner radius has to match the ground's 50, or the ground would show at the corners.
  h.matchedPlayerProfilePicRawImage->SetShape(Shape::RoundedRect, 50);
  h.matchedPlayerNameAgeCityTxt =
      &Text(card, "matchedPlayerNameAgeCityTxt", At(0, 600, 840, 110), "", MemberLine(64));
  h.matchedPlayerTotalGamesNoTxt =
      &Text(card, "matchedPlayerTotalGamesNoTxt", At(0, 700, 840, 70), "", Body());
  h.matchedPlayerTotalWonTxt =
      &Text(card, "matchedPlayerTotalWonTxt", At(0, 775, 840, 70), "", Body());
  LikeButton(card, At(0, 920, 150, 150));
}

void BuildOwnPlayerProfilePanel(PanelContext& panel) {
  GameObject& root = panel.root;
  auto& h = root.AddComponent<OwnPlayerProfilePanelHandler>();
  // The handler receives the name splitter as a function pointer, so this builder is the place
  // that ties it to GameManager.
  h.splitName = &GameManager::SplitName;
  OverlayBackdrop(root);
  GameObject& card = Box(root, "Card", At(0, 960, 1020, 1860), theme::SURFACE_RAISED,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  ButtonLook backLook = Secondary();
  backLook.caption.size = 72;
  Button& back = TextButton(card, "backBtn", At(-420, 80, 100, 100), "‹", "backBtnTxt", backLook);
  back.onClick.AddListener([&h] { h.OnOwnProfilePanelBackBtnClick(); });
  Keys(root).Add(Key::Escape, back);
  h.ownProfileTitleTxt = &Text(card, "ownProfileTitleTxt", At(0, 80, 600, 90), "Profile", Bold(56));
  Box(card, "PictureRing", At(0, 245, 232, 232), theme::ACCENT, Shape::Circle);
  h.ownPlayerProfilePicRawImage =
      &Picture(card, "ownPlayerProfilePicRawImage", At(0, 245, 216, 216), Shape::Circle);
  h.ownPlayerFirstNameAgeCityTxt =
      &Text(card, "ownPlayerFirstNameAgeCityTxt", At(0, 410, 940, 90), "", MemberLine(54));
  h.ownPlayerTotalGamesPlayedTxt =
      &Text(card, "ownPlayerTotalGamesPlayedTxt", At(-235, 490, 470, 60), "", TextLook{36});
  h.ownPlayerTotalMatchesWonTxt =
      &Text(card, "ownPlayerTotalMatchesWonTxt", At(235, 490, 470, 60), "", TextLook{36});
  h.ownProfileHistoryTitleTxt =
      &Text(card, "ownProfileHistoryTitleTxt", At(0, 575, 600, 70), "History", Bold(48));

  // Three lists of 405 from 620 downwards end at 1835, inside the card's height of 1860. A taller
  // list or a fourth one would run out of the card.
  constexpr float LISTS_TOP = 620;
  constexpr float LIST_HEIGHT = 405;
  const HistoryList yesOrNo = BuildHistoryList(card, "YesOrNo", LISTS_TOP, LIST_HEIGHT);
  const HistoryList tikora = BuildHistoryList(card, "Tikora", LISTS_TOP + LIST_HEIGHT, LIST_HEIGHT);
  const HistoryList emoji =
      BuildHistoryList(card, "Emoji", LISTS_TOP + 2 * LIST_HEIGHT, LIST_HEIGHT);
  // The three blocks are alike, so the assignments must keep each game's parts with that game's
  // fields; a mix-up would compile without complaint.
  h.ownPlayerTotalMatchesYesOrNoGameTxt = yesOrNo.heading;
  h.playerNameColumnTitleYesOrNoTxt = yesOrNo.nameColumn;
  h.matchesColumnTitleYesOrNoTxt = yesOrNo.matchColumn;
  h.matchesWonColumnTitleYesOrNoTxt = yesOrNo.winColumn;
  h.yesOrNoGameHistoryContent = yesOrNo.content;
  h.ownPlayerTotalMatchesTikoraGameTxt = tikora.heading;
  h.playerNameColumnTitleTikoraTxt = tikora.nameColumn;
  h.matchesColumnTitleTikoraTxt = tikora.matchColumn;
  h.matchesWonColumnTitleTikoraTxt = tikora.winColumn;
  h.tikoraGameHistoryContent = tikora.content;
  h.ownPlayerTotalMatchesEmojiGameTxt = emoji.heading;
  h.playerNameColumnTitleEmojiTxt = emoji.nameColumn;
  h.matchesColumnTitleEmojiTxt = emoji.matchColumn;
  h.matchesWonColumnTitleEmojiTxt = emoji.winColumn;
  h.emojiGameHistoryContent = emoji.content;
  // A template pairs an object name with the function that fills such an object, so rows can be
  // made later, when the history is known.
  h.playerGameplayHistoryDataHandlerTemplate =
      Template{"PlayerGameplayHistoryData", BuildHistoryRow};
  h.moreHistoryRowsTemplate = Template{"MoreHistoryRows", BuildMoreRowsLine};

  // Over the lists, which are empty when the answer did not come.
  GameObject& notLoaded = Box(card, "profileNotLoadedObject",
                              At(0, LISTS_TOP + 1.5f * LIST_HEIGHT, 1020, 3 * LIST_HEIGHT),
                              theme::SURFACE_RAISED, Shape::RoundedRect, theme::CARD_RADIUS)
                              .Object();
  // Centred at 1227.5 and 1215 tall, this cover spans 620 to 1835, exactly the three lists. It is
  // added after them so that it lies on top.
  h.profileNotLoadedObject = &notLoaded;
  Text(notLoaded, "Icon", At(0, 380, 200, 200), "📭", Icon(130));
  h.profileNotLoadedTxt = &Text(notLoaded, "profileNotLoadedTxt", At(0, 540, 880, 120),
                                "Your profile could not be loaded.", Body());
  Button& retry = TextButton(notLoaded, "retryProfileBtn", At(0, 700, 560, theme::BUTTON_HEIGHT),
                             "Try Again", "retryProfileBtnTxt", Primary());
  // The caption is looked up by the name given to TextButton just above. The two strings must stay
  // equal, because the result of Find is used without a check.
  h.retryProfileBtnTxt = retry.Object().Find("retryProfileBtnTxt")->GetComponent<Label>();
  retry.onClick.AddListener([&h] { h.OnRetryProfileBtnClick(); });
  // Starts hidden; the handler holds the pointer with which to show it.
  notLoaded.SetActive(false);
}

// The accent circle is both the button and the ring: the picture is inset by 5, and that rim stays
// visible. The listener keeps a reference to the UIManager, which must outlive the screen's
// button.
void AddOwnProfileButton(GameObject& screen, UIManager& ui, const kit::Place& place) {
  GameObject& ring =
      Box(screen, "ownPlayerProfileBtn", place, theme::ACCENT, Shape::Circle).Object();
  auto& picture = ring.AddComponent<ShowOwnPicture>();
  picture.picture = &Picture(ring, "ownPlayerProfilePic", Fill(5), Shape::Circle);
  ring.AddComponent<Button>().onClick.AddListener([&ui] { ui.OnOwnPlayerProfileClick(); });
}

}  // namespace vg
