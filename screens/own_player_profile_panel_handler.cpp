/*
 * Fills the panel in two steps: what StaticData already holds is shown on enabling, the rest waits
 * for JSON text delivered through ActionManager. OnEnable raises the loading cover,
 * GetOwnPlayersGameData turns the answer into labels and three record lists, and AddRows builds
 * row objects from those lists. The cover comes down on a good answer, in ShowProfileNotLoaded or
 * in OnDisable, and coverOpen_ remembers whether that is still owed. Retry raises the cover again
 * and publishes the request event.
 */
#include "screens/own_player_profile_panel_handler.h"

#include "core/action_manager.h"
#include "core/static_data.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"
#include "screens/player_gameplay_history_data_handler.h"
#include "screens/profile_texts.h"

namespace vg {
namespace {
const LocalizedText PROFILE_TITLE{"Profile", "प्रोफ़ाइल"};
const LocalizedText HISTORY_TITLE{"History", "इतिहास"};
const LocalizedText PLAYER_NAME_COLUMN{"Player Name", "खिलाड़ी का नाम"};
const LocalizedText MATCH_COLUMN{"Match", "मैच"};
const LocalizedText WIN_COLUMN{"Win", "जीत"};
// The three game captions end in an open bracket that Counted closes: with "7" the first reads
// "Yes Or No Game (7)".
const LocalizedText YES_OR_NO_GAME{"Yes Or No Game (", "हाँ या नहीं गेम ("};
const LocalizedText TIKORA_GAME{"Tikora (", "टिकोरा ("};
const LocalizedText EMOJI_GAME{"Glyphara (", "ग्लिफारा ("};
// Both languages must contain {0}: AddRows replaces it at the position find returns, and
// std::string::replace throws when that position is npos.
const LocalizedText MORE_ROWS{"+ {0} more", "+ {0} और"};
const LocalizedText NOT_LOADED{"Your profile could not be loaded.", "आपकी प्रोफ़ाइल लोड नहीं हो सकी।"};
const LocalizedText RETRY{"Try Again", "फिर से कोशिश करें"};

// Opens a size tag that NameAgeCityLine closes itself. It stands after the name, so only the
// bracket with age and city takes the smaller size.
constexpr ProgramText NAME_LINE_SIZE = "<size=30%>";

std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string{};
}

// A count as the server sent it: a whole number's digits. Anything else shows as 0, so a wrong
// type never puts stray text into the tagged line.
std::string CountText(const JsonNode& node) {
  const std::string text = node.ValueAsText();
  // A leading minus is skipped before the digit check: "-12" is checked from index 1 and returned
  // whole. "" and "-" have no digits left and give "0", and "3.5" gives "0" because of its point.
  const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == digitsFrom) return "0";
  for (std::size_t i = digitsFrom; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return "0";
  return text;
}

std::string Counted(const LocalizedText& prefix, const std::string& value) {
  return Pick(prefix) + value + ")";
}

// The splitting rule comes in as a function pointer. Without one the full name is used; with one
// the last name is dropped.
std::string FirstName(const std::string& full,
                      void (*splitName)(const std::string&, std::string&, std::string&)) {
  if (!splitName) return full;
  std::string first, last;
  splitName(full, first, last);
  return first;
}

// One history entry carries the counts of all three games, so each list takes it only if its own
// total is above zero. An opponent met 4 times in one game and never in the others gets one row,
// in that game's list. The template fits a record type that has these three field names.
template <class Record>
void AppendIfPlayed(std::vector<Record>& list, const std::string& firstName, const JsonNode& total,
                    const JsonNode& won) {
  if (total.Int() <= 0) return;
  Record r;
  r.opponentPlayerFirstName = firstName;
  r.totalGameplayerWithOpponent = total.Int();
  r.totalMatchWonWithOpponent = won.Int();
  list.push_back(std::move(r));
}
}  // namespace

void OwnPlayerProfilePanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "OwnPlayerProfilePanelHandler", what);
}

void OwnPlayerProfilePanelHandler::Awake() {
  SetHindiFontOnTextComponent();
  ResetTotals();
}

// Goes through the setters instead of blanking the labels, so each line keeps its caption and
// reads, for example, "Tikora (0)" until an answer arrives.
void OwnPlayerProfilePanelHandler::ResetTotals() {
  SetOwnPlayerTotalGamesPlayed("0");
  SetOwnPlayerTotalMatchesWon("0");
  SetOwnPlayerTotalMatchesYesOrNoGame("0");
  SetOwnPlayerTotalMatchesTikoraGame("0");
  SetOwnPlayerTotalMatchesEmojiGame("0");
}

void OwnPlayerProfilePanelHandler::SetHindiFontOnTextComponent() {
  // Only Hindi replaces fonts and captions. In another language the titles stay as the panel was
  // built, so the English halves of these texts are not written from here.
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({ownProfileTitleTxt, ownProfileHistoryTitleTxt, ownPlayerFirstNameAgeCityTxt,
                ownPlayerTotalGamesPlayedTxt, ownPlayerTotalMatchesWonTxt,
                ownPlayerTotalMatchesYesOrNoGameTxt, ownPlayerTotalMatchesTikoraGameTxt,
                ownPlayerTotalMatchesEmojiGameTxt, playerNameColumnTitleYesOrNoTxt,
                matchesColumnTitleYesOrNoTxt, matchesWonColumnTitleYesOrNoTxt,
                playerNameColumnTitleTikoraTxt, matchesColumnTitleTikoraTxt,
                matchesWonColumnTitleTikoraTxt, playerNameColumnTitleEmojiTxt,
                matchesColumnTitleEmojiTxt, matchesWonColumnTitleEmojiTxt, profileNotLoadedTxt,
                retryProfileBtnTxt});
  auto set = [](Label* label, const LocalizedText& text) {
    if (label) label->SetText(Pick(text));
  };
  set(ownProfileTitleTxt, PROFILE_TITLE);
  set(ownProfileHistoryTitleTxt, HISTORY_TITLE);
  for (Label* l : {playerNameColumnTitleYesOrNoTxt, playerNameColumnTitleTikoraTxt,
                   playerNameColumnTitleEmojiTxt})
    set(l, PLAYER_NAME_COLUMN);
  for (Label* l :
       {matchesColumnTitleYesOrNoTxt, matchesColumnTitleTikoraTxt, matchesColumnTitleEmojiTxt})
    set(l, MATCH_COLUMN);
  for (Label* l : {matchesWonColumnTitleYesOrNoTxt, matchesWonColumnTitleTikoraTxt,
                   matchesWonColumnTitleEmojiTxt})
    set(l, WIN_COLUMN);
  set(profileNotLoadedTxt, NOT_LOADED);
  set(retryProfileBtnTxt, RETRY);
}

void OwnPlayerProfilePanelHandler::OnEnable() {
  Subscribe<&OwnPlayerProfilePanelHandler::GetOwnPlayersGameData>(
      ActionManager::Get().OnSendOwnPlayerProfileDataOnOwnPlayerProfilePanel);
  if (profileNotLoadedObject) profileNotLoadedObject->SetActive(false);
  OpenCover();
  const UserDataObject* own = StaticData::userDataStaticObject;
  // The subscription and the cover are already in place at this point, so without an own record
  // the answer is still handled; only the picture and the name line stay as they were.
  if (!own) return;
  SetOwnPlayerProfilePicTexture(own->playerProfilePicTexture);
  // One flag picks both the name and the city, so the line takes the two from the same language's
  // fields.
  const bool hindi = own->selectedLanguage == EnumSelectedLanguage::Hindi;
  const Markup line =
      NameAgeCityLine(hindi ? own->FirstName_HINDI : own->FirstName_ENG, own->Age,
                      hindi ? own->CityName_HINDI : own->CityName_ENG, NAME_LINE_SIZE);
  SetOwnPlayerFirstNameAgeCity(line);
}

// Leaves the panel ready for the next opening. The picture and the name line are not emptied here;
// the next OnEnable overwrites them from the own record.
void OwnPlayerProfilePanelHandler::OnDisable() {
  CloseCover();
  ResetTotals();
  ClearRows();
}

void OwnPlayerProfilePanelHandler::OpenCover() {
  // Set before the event goes out, so a CloseCover reached while listeners run already finds the
  // cover marked as open.
  coverOpen_ = true;
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::DataLoadingPanel);
}

// Only a cover this panel opened: closing the profile must not take away someone else's.
void OwnPlayerProfilePanelHandler::CloseCover() {
  if (!coverOpen_) return;
  // Cleared before publishing, so a second or nested call returns early and one opening leads to
  // one closing event.
  coverOpen_ = false;
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::DataLoadingPanel);
}

void OwnPlayerProfilePanelHandler::GetOwnPlayersGameData(const std::string& text) {
  Trace("-> GetOwnPlayersGameData");
  const JsonNode data = JsonNode::Parse(text);
  // Any status but 1 leaves before a label or list is touched, so a refused answer does not
  // half-fill the panel.
  if (data["status"].Int() != 1) {
    Trace("profile answer refused: status " + data["status"].ValueAsText());
    ShowProfileNotLoaded();
    return;
  }
  // The lifetime totals lie in the first element of userData, while the totals per game are fields
  // of the answer itself.
  const JsonNode totals = data["userData"][0];
  SetOwnPlayerTotalGamesPlayed(CountText(totals["totalPlayed"]));
  SetOwnPlayerTotalMatchesWon(CountText(totals["totalWon"]));
  SetOwnPlayerTotalMatchesYesOrNoGame(CountText(data["playerTotalYesOrNoGame"]));
  SetOwnPlayerTotalMatchesTikoraGame(CountText(data["playerTotalTikoraGame"]));
  SetOwnPlayerTotalMatchesEmojiGame(CountText(data["playerTotalGuessTheEmojiGame"]));

  // One answer's rows only, even if an answer were delivered twice.
  ClearRows();
  const JsonNode history = data["userGameHistory"];
  // A history that is not an array adds no rows; the totals above are shown all the same.
  for (std::size_t i = 0; i < history.Count() && history.IsArray(); ++i) {
    const JsonNode entry = history[i];
    // Shortened once here, so the three lists hold the same first name for an opponent.
    const std::string first = FirstName(entry["opponent_player_name"].Text(), splitName);
    AppendIfPlayed(yesOrNoGameplayHistoryDataList, first, entry["yesOrno_total_count"],
                   entry["yesOrno_win_count"]);
    AppendIfPlayed(tikoraGameplayHistoryDataList, first, entry["tikora_total_count"],
                   entry["tikora_win_count"]);
    AppendIfPlayed(emojiGameplayHistoryDataList, first, entry["emoji_total_count"],
                   entry["emoji_win_count"]);
  }
  // Must follow the loop, since AddRows works from the finished lists and needs their full size
  // for the line about further rows.
  SetGameplayHistoryData();
  // An answer can arrive after a failure was already shown, so the retry line is taken away here
  // too.
  if (profileNotLoadedObject) profileNotLoadedObject->SetActive(false);
  // Comes last, so the cover lifts only once labels and rows are in place.
  CloseCover();
}

void OwnPlayerProfilePanelHandler::SetGameplayHistoryData() {
  AddRows(yesOrNoGameplayHistoryDataList, yesOrNoGameHistoryContent);
  AddRows(tikoraGameplayHistoryDataList, tikoraGameHistoryContent);
  AddRows(emojiGameplayHistoryDataList, emojiGameHistoryContent);
}

// Appends to whatever the content object already holds, so ClearRows has to run before it, as it
// does in GetOwnPlayersGameData. Without a content object the list is kept but not drawn.
template <class Record>
void OwnPlayerProfilePanelHandler::AddRows(const std::vector<Record>& list, GameObject* content) {
  if (!content) return;
  Scene& scene = GetScene();
  // With 53 records this is 50, and the line below the rows reads "+ 3 more". With exactly 50 the
  // size is not above it and no such line is made.
  const std::size_t shown = std::min(list.size(), HISTORY_ROWS_SHOWN);
  for (std::size_t i = 0; i < shown && playerGameplayHistoryDataHandlerTemplate.build; ++i) {
    GameObject& row = scene.Instantiate(playerGameplayHistoryDataHandlerTemplate, *content);
    auto* handler = row.GetComponent<PlayerGameplayHistoryDataHandler>();
    // A row built without the handler stays in the list as its template made it, and the loop goes
    // on with the next record.
    if (!handler) continue;
    handler->SetOpponentPlayerName(list[i].opponentPlayerFirstName);
    handler->SetTotalGamesPlayed(list[i].totalGameplayerWithOpponent);
    handler->SetTotalMatchesWon(list[i].totalMatchWonWithOpponent);
  }
  if (list.size() > shown && moreHistoryRowsTemplate.build) {
    GameObject& more = scene.Instantiate(moreHistoryRowsTemplate, *content);
    if (Label* label = more.GetComponentInChildren<Label>()) {
      std::string text = Pick(MORE_ROWS);
      text.replace(text.find("{0}"), 3, std::to_string(list.size() - shown));
      SetScreenText(label, text, OwnLanguage());
    }
  }
}

// Records and row objects go together: records left behind would be drawn again among the next
// answer's rows. Every child of the three content objects is destroyed, the "more" line included,
// so nothing permanent may be placed under them.
void OwnPlayerProfilePanelHandler::ClearRows() {
  yesOrNoGameplayHistoryDataList.clear();
  tikoraGameplayHistoryDataList.clear();
  emojiGameplayHistoryDataList.clear();
  for (GameObject* content :
       {yesOrNoGameHistoryContent, tikoraGameHistoryContent, emojiGameHistoryContent}) {
    if (!content) continue;
    // The index moves on after each Destroy, so the loop counts on a destroyed child keeping its
    // place among the children for the moment. That is also why a child already destroyed is
    // passed over.
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
      GameObject& child = content->Child(i);
      if (!child.IsDestroyed()) GetScene().Destroy(child);
    }
  }
}

void OwnPlayerProfilePanelHandler::ShowProfileNotLoaded() {
  // A failure can be reported after the profile was closed. OnDisable has then already given back
  // the cover, and a closed panel must not switch on its retry line.
  if (!IsActiveAndEnabled()) return;
  CloseCover();
  if (profileNotLoadedObject) profileNotLoadedObject->SetActive(true);
}

void OwnPlayerProfilePanelHandler::OnRetryProfileBtnClick() {
  if (profileNotLoadedObject) profileNotLoadedObject->SetActive(false);
  // Raised before the request is published: an answer or failure delivered during that call then
  // finds the cover open and can close it. The other way round, the cover would go up over a
  // finished panel.
  OpenCover();
  ActionManager::Get().OnPlayerProfileBtnClick.Publish();
}

// Only asks for the panel to be disabled; the cleaning up is left to OnDisable.
void OwnPlayerProfilePanelHandler::OnOwnProfilePanelBackBtnClick() {
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::OwnPlayerProfile);
}

// Properties.

TextureRef OwnPlayerProfilePanelHandler::OwnPlayerProfilePicTexture() const {
  return ownPlayerProfilePicRawImage ? ownPlayerProfilePicRawImage->GetTexture() : nullptr;
}
void OwnPlayerProfilePanelHandler::SetOwnPlayerProfilePicTexture(TextureRef texture) {
  if (ownPlayerProfilePicRawImage) ownPlayerProfilePicRawImage->SetTexture(std::move(texture));
}

std::string OwnPlayerProfilePanelHandler::OwnPlayerFirstNameAgeCity() const {
  return TextOf(ownPlayerFirstNameAgeCityTxt);
}
// Takes Markup because the line carries a size tag around a name and a city. NameAgeCityLine
// passes both through Markup::Literal, so only the tag acts as one.
void OwnPlayerProfilePanelHandler::SetOwnPlayerFirstNameAgeCity(const Markup& value) {
  SetScreenText(ownPlayerFirstNameAgeCityTxt, value, OwnLanguage());
}

// Returns the whole line with its caption, not the number given to the setter. Passing the result
// back to the setter would double the caption; the same holds for the other totals.
std::string OwnPlayerProfilePanelHandler::OwnPlayerTotalGamesPlayed() const {
  return TextOf(ownPlayerTotalGamesPlayedTxt);
}
void OwnPlayerProfilePanelHandler::SetOwnPlayerTotalGamesPlayed(const std::string& value) {
  SetScreenText(ownPlayerTotalGamesPlayedTxt, TotalGamesPlayedText(value, OwnLanguage()),
                OwnLanguage());
}

std::string OwnPlayerProfilePanelHandler::OwnPlayerTotalMatchesWon() const {
  return TextOf(ownPlayerTotalMatchesWonTxt);
}
void OwnPlayerProfilePanelHandler::SetOwnPlayerTotalMatchesWon(const std::string& value) {
  SetScreenText(ownPlayerTotalMatchesWonTxt, TotalWonText(value, OwnLanguage()), OwnLanguage());
}

std::string OwnPlayerProfilePanelHandler::OwnPlayerTotalMatchesYesOrNoGame() const {
  return TextOf(ownPlayerTotalMatchesYesOrNoGameTxt);
}
// The three game lines carry no tags, so Counted gives a plain string, unlike the two totals
// above, whose texts are built as Markup with a coloured value.
void OwnPlayerProfilePanelHandler::SetOwnPlayerTotalMatchesYesOrNoGame(const std::string& value) {
  SetScreenText(ownPlayerTotalMatchesYesOrNoGameTxt, Counted(YES_OR_NO_GAME, value), OwnLanguage());
}

std::string OwnPlayerProfilePanelHandler::OwnPlayerTotalMatchesTikoraGame() const {
  return TextOf(ownPlayerTotalMatchesTikoraGameTxt);
}
void OwnPlayerProfilePanelHandler::SetOwnPlayerTotalMatchesTikoraGame(const std::string& value) {
  SetScreenText(ownPlayerTotalMatchesTikoraGameTxt, Counted(TIKORA_GAME, value), OwnLanguage());
}

std::string OwnPlayerProfilePanelHandler::OwnPlayerTotalMatchesEmojiGame() const {
  return TextOf(ownPlayerTotalMatchesEmojiGameTxt);
}
void OwnPlayerProfilePanelHandler::SetOwnPlayerTotalMatchesEmojiGame(const std::string& value) {
  SetScreenText(ownPlayerTotalMatchesEmojiGameTxt, Counted(EMOJI_GAME, value), OwnLanguage());
}

}  // namespace vg
