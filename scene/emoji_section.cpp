// The Glyphara section: the question counter (or the countdown to the next question), the picture
// row, the prompt, the rows of answer boxes and jumbled letter buttons, the waiting notice and the
// hint button with the hints left.
#include <algorithm>

#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "games/emoji/emoji_keys.h"
#include "games/emoji/emoji_letter_components.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout_group.h"
#include "scene/gameplay_sections.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

// Band layout, y down from the section's top.
constexpr float COUNTER_Y = 44;
// At places an object by its centre, so the pictures fill 100 to 300, the prompt (76 high) 334 to
// 410, the letters 420 to 840, the waiting notice (90 high) 840 to 930 and the hint 965 to 1075.
// Growing one of them means moving those below it.
constexpr float PICTURES_Y = 200;
constexpr float PICTURE_SIZE = 200;
constexpr float PROMPT_Y = 372;
constexpr float LETTERS_TOP = 420;
constexpr float LETTERS_HEIGHT = 420;
constexpr float WAITING_Y = 885;
constexpr float HINT_Y = 1020;

// Letters: 13 boxes of LETTER_WIDTH with LETTER_SPACING between them fill 1008 of the 1040 a row
// has, so a 13-letter word still shows at full size on a phone.
constexpr float ROW_WIDTH = 1040;
constexpr float LETTER_WIDTH = 72;
constexpr float LETTER_SPACING = 6;
constexpr float BOX_HEIGHT = 84;
// Rows keep these heights unless they are scaled. Two rows of boxes and two of buttons take 2 * 84
// + 2 * 88 + 3 * 12 = 380 of LETTERS_HEIGHT; a fifth row would run past the 420.
constexpr float BUTTON_HEIGHT = 88;
constexpr float GAP_WIDTH = 30;
constexpr float ROW_SPACING = 12;

const Color BOX_UNSELECTED = Color::Hex(0xEDE4F7);
const Color BOX_SELECTED = Color::Hex(0x7FE3FF);
const Color LETTER_ON_BOX = Color::Hex(0x2A1645);
const Color BUTTON_DISABLED = Color::Hex(0x6B5A86);

// A row wider than the section (a long second row) is scaled down about its centre until it fits.
class FitRowToWidth : public Component {
 public:
  float maxWidth = ROW_WIDTH;

 protected:
  // Tested again on each update, because a row is built empty and its width changes as letters are
  // added. 14 boxes take 14 * 72 + 13 * 6 = 1086, so the scale becomes 1040 / 1086, about 0.96,
  // for width and height alike. A row that fits goes back to 1, which also covers the empty row of
  // width 0.
  void Update() override {
    const float width = Object().Rect().Size().x;
    Object().Rect().SetScale(width > maxWidth ? maxWidth / width : 1.f);
  }
};

// Shared by the box and button rows. fitContent makes the row's own width follow its children, and
// FitRowToWidth reads that width; with a fixed width it could not tell when the letters overflow.
HorizontalLayoutGroup& Row(GameObject& row) {
  auto& layout = row.AddComponent<HorizontalLayoutGroup>();
  layout.spacing = LETTER_SPACING;
  layout.alignX = HAlign::Center;
  layout.alignY = VAlign::Middle;
  layout.fitContent = true;
  row.AddComponent<FitRowToWidth>();
  return layout;
}

void BuildBoxRow(GameObject& row) {
  // Only the height counts here: the width of 0 is replaced by the layout's fitContent.
  row.Rect().SetSize({0, BOX_HEIGHT});
  Row(row);
  // The row names itself as the container for its letters, so boxes put there become children of
  // the object that carries the layout and are spaced and scaled with it.
  row.AddComponent<EmojiInputAnswerLetterRowTemplateHandler>()
      .guessInputAnswerLettersContainerTransform = &row;
}

void BuildButtonRow(GameObject& row) {
  row.Rect().SetSize({0, BUTTON_HEIGHT});
  Row(row);
  row.AddComponent<EmojiGuessAnswerLetterRowTemplateHandler>().guessAnswerWordContainerTransform =
      &row;
}

void BuildGap(GameObject& gap) {
  // The gap takes 30 in the row but is as high as a box, so the words on both sides stay on one
  // line.
  gap.Rect().SetSize({GAP_WIDTH, BOX_HEIGHT});
  auto& h = gap.AddComponent<EmojiGameInputSpaceAnswerLetterHandler>();
  // An apostrophe or a hyphen of the answer, wider than the gap if it must be.
  TextLook look = Bold(50);
  look.wrap = false;
  // The label is as wide as a box and centred on the gap, so it may stick out (72 - 30) / 2 = 21
  // on each side without pushing the neighbouring boxes apart.
  h.fixedCharacterTxt = &Text(gap, "fixedCharacterTxt", FromCentre(0, 0, LETTER_WIDTH, BOX_HEIGHT),
                              "", look);
}

// Builds one answer box. The widgets come first and the handler last, since the handler is handed
// pointers to them; all of them live on the box or its children and so share its lifetime.
void BuildBox(GameObject& o) {
  o.Rect().SetSize({LETTER_WIDTH, BOX_HEIGHT});
  auto& face = o.AddComponent<Image>();
  face.SetShape(Shape::RoundedRect, 14);
  face.SetColor(BOX_UNSELECTED);
  auto& button = o.AddComponent<Button>();
  // The box's colour says selected, locked or free; a locked box must not look washed out.
  SelectableColors colors;
  colors.disabled = Color{1, 1, 1, 1};
  button.SetColors(colors);
  auto& animator = o.AddComponent<Animator>();
  animator.AddState(
      {"correctAnswer", AnimatorEffectKind::Pulse, Color{1, 1, 1, 1}, 0.1f, 0.5f, 1.0f});
  animator.AddState(
      {"incorrectAnswer", AnimatorEffectKind::Shake, Color::Hex(0xFF8080), 10, 0.35f, 0});
  // The two states are only registered here. The animator starts disabled and is passed to the
  // handler below as answerInputImageAnimator.
  animator.SetEnabled(false);
  TextLook look = Bold(50);
  look.color = LETTER_ON_BOX;
  look.wrap = false;
  Label& letter = Text(o, "emojiInputAnswerText", Fill(), "", look);
  // On the top right corner, clear of the letter at any text size.
  auto mark = [&o](const char* name, const Sprite& sprite) {
    Image& m = Box(o, name, At(LETTER_WIDTH / 2, 0, 28, 28), theme::TEXT);
    m.SetSprite(sprite);
    // The mark overlaps the box, so it must not take the tap meant for the button under it.
    m.SetRaycastTarget(false);
    // Both marks sit in the same corner and start hidden; the handler gets their objects, not the
    // images, so that it can switch each one on or off as a whole.
    m.Object().SetActive(false);
    return &m.Object();
  };
  auto& h = o.AddComponent<EmojiGameInputAnswerLetterHandler>();
  h.correctMarkObject = mark("correctMarkObject", RightMarkSprite());
  h.incorrectMarkObject = mark("incorrectMarkObject", WrongMarkSprite());
  h.emojiInputAnswerInputFieldBtn = &button;
  h.emojiInputAnswerText = &letter;
  h.emojiInputAnswerImage = &face;
  h.answerInputImageAnimator = &animator;
  // The unselected colour is the one the face was given above, so a new box already looks right
  // before the handler has coloured it.
  h.answerInputSelected_Color = BOX_SELECTED;
  h.answerInputUnselected_Color = BOX_UNSELECTED;
  // Capturing the handler by reference works because it sits on the same object as the button that
  // holds the listener.
  button.onClick.AddListener([&h] { h.OnEmojiTextInputUIClicked(); });
}

void BuildLetterButton(GameObject& o) {
  o.Rect().SetSize({LETTER_WIDTH, BUTTON_HEIGHT});
  auto& face = o.AddComponent<Image>();
  face.SetShape(Shape::RoundedRect, 18);
  face.SetColor(theme::ACCENT_STRONG);
  auto& button = o.AddComponent<Button>();
  TextLook look = Bold(50);
  look.wrap = false;
  Label& letter = Text(o, "guessAnswerLetterBtnTxt", Fill(), "", look);
  // The mark of a letter that sits in its right box, at the button's top right corner.
  static const TextureRef tick = MakeEmojiPicture("✅", Color{0, 0, 0, 0}, 64, 0.9f, "emoji-tick");
  // The tick's texture is a function static, made on the first call and shared by all letter
  // buttons. The mark reaches from 11 to 45 right of the middle, 9 past the button's edge at 36,
  // which keeps most of it off the letter.
  RawImage& markImage = Picture(o, "guessAnswerCorrectImageObject", At(28, 8, 34, 34), Shape::Rect);
  markImage.SetTexture(tick);
  markImage.SetRaycastTarget(false);
  GameObject& mark = markImage.Object();
  mark.SetActive(false);
  auto& h = o.AddComponent<EmojiGameAnswerGuessLetterHandler>();
  h.guessAnswerLetterBtn = &button;
  h.guessAnswerLetterBtnTxt = &letter;
  h.guessAnswerLetterBtnImage = &face;
  h.guessAnswerCorrectImageObject = &mark;
  // The same accent colour as the face has from the start; the handler holds both colours to tell
  // a usable letter from one that is not.
  h.interactableBtnColor = theme::ACCENT_STRONG;
  h.nonInteractableBtnColor = BUTTON_DISABLED;
  button.onClick.AddListener([&h] { h.OnGuessAnswerLetterButtonClick(); });
}

// Builds one picture of the question: a raised ground, the picture inset by 16 on each side (168
// of the 200 remain) and the loading sign over it, which is left active.
void BuildPicture(GameObject& o) {
  o.Rect().SetSize({PICTURE_SIZE, PICTURE_SIZE});
  Box(o, "Ground", Fill(), theme::SURFACE_RAISED, Shape::RoundedRect, 36).SetRaycastTarget(false);
  RawImage& image = Picture(o, "emojiRawImage", Fill(16), Shape::Rect);
  // Pictures that are not square keep their proportions inside the square frame.
  image.SetPreserveAspect(true);
  Label& loading = Text(o, "emojiQuestionLoadingObject", Fill(), "…", Bold(60));
  auto& h = o.AddComponent<EmojiImageQuestionTemplateHandler>();
  h.emojiRawImage = &image;
  h.emojiQuestionLoadingObject = &loading.Object();
}

}  // namespace

// Adds the handler first, then builds the widgets from top to bottom and stores a pointer to each
// in it. Letters and pictures are not built here: the handler gets templates, a name with a build
// function, to make them from. The returned reference belongs to the section and is valid as long
// as the section is.
EmojiGameplaySectionHandler& BuildEmojiGameplaySection(GameObject& section, PanelContext&) {
  auto& h = section.AddComponent<EmojiGameplaySectionHandler>();

  GameObject& counter =
      Node(section, "emojiGameQuestionCountIndicatorObject", At(0, COUNTER_Y, 700, 70));
  h.emojiGameQuestionCountIndicatorObject = &counter;
  h.emojiQuestionCountIndicatorTxt =
      &Text(counter, "emojiQuestionCountIndicatorTxt", Fill(), "", Bold(theme::BODY));
  GameObject& next =
      Node(section, "emojiGameNextQuestionTimerIndicatorObject", At(0, COUNTER_Y, 900, 70));
  h.emojiGameNextQuestionTimerIndicatorObject = &next;
  TextLook nextLook = Bold(theme::BODY);
  nextLook.color = theme::GOLD;
  h.emojiGameNextMatchTimerIndicatorTxt =
      &Text(next, "emojiGameNextMatchTimerIndicatorTxt", Fill(), "", nextLook);
  // The countdown stands on the same spot as the question counter, so only one of the two may show
  // at a time; the counter is the one visible at first.
  next.SetActive(false);

  GameObject& pictures =
      Node(section, "emojiImagesHolderContainer", At(0, PICTURES_Y, ROW_WIDTH, PICTURE_SIZE));
  auto& pictureRow = pictures.AddComponent<HorizontalLayoutGroup>();
  // Four pictures take 4 * 200 + 3 * 28 = 884 and keep their size; five take 1112 and are scaled
  // to about 0.94 by FitRowToWidth.
  pictureRow.spacing = 28;
  pictureRow.alignX = HAlign::Center;
  pictureRow.alignY = VAlign::Middle;
  // As wide as its pictures, and scaled down about its centre when they are more than fit.
  pictureRow.fitContent = true;
  pictures.Rect().SetSize({0, PICTURE_SIZE});
  pictures.AddComponent<FitRowToWidth>();
  h.emojiImagesHolderContainer = &pictures;
  h.emojiImageQuestionTemplateHandler = Template{"EmojiImageQuestion", BuildPicture};
  h.emojiPicturePlaceholderTexture =
      MakeEmojiPicture("❔", Color{0, 0, 0, 0}, 192, 0.6f, "emoji-placeholder");

  h.emojiGameplayGuessTitleTxt = &Text(section, "emojiGameplayGuessTitleTxt",
                                       At(0, PROMPT_Y, 1020, 76), "", Bold(theme::BODY));

  GameObject& letters = Node(section, "gameAnswerInputAndGuessButtonsLettersContainers",
                             At(0, LETTERS_TOP + LETTERS_HEIGHT / 2, ROW_WIDTH, LETTERS_HEIGHT));
  auto& column = letters.AddComponent<VerticalLayoutGroup>();
  column.spacing = ROW_SPACING;
  column.alignX = HAlign::Center;
  // Rows stack from the top, so a short answer leaves its free space at the bottom, above the
  // waiting notice.
  column.alignY = VAlign::Top;
  h.gameAnswerInputAndGuessButtonsLettersContainers = &letters;
  // The templates work on two levels: these two make the rows, and the three after them make the
  // boxes, letter buttons and gaps that go into a row's container.
  h.gameplayInputAnswerLettersRowTemplateHandlerObject =
      Template{"InputAnswerLettersRow", BuildBoxRow};
  h.gameplayGuessAnswerLettersRowTemplateHandlerObject =
      Template{"GuessAnswerLettersRow", BuildButtonRow};
  h.emojiGameInputAnswerLetterHandlerTemplate = Template{"EmojiGameInputAnswerLetter", BuildBox};
  h.emojiGameAnswerGuessLetterHandlerTemplate =
      Template{"EmojiGameAnswerGuessLetter", BuildLetterButton};
  h.emojiGameInputSpaceAnswerLetterHandlerTemplate =
      Template{"EmojiGameInputSpaceAnswerLetter", BuildGap};

  GameObject& waiting =
      Node(section, "waitForOpponentPlayerToAnswerObject", At(0, WAITING_Y, 1000, 90));
  h.waitForOpponentPlayerToAnswerObject = &waiting;
  TextLook waitingLook = Bold(theme::CAPTION);
  waitingLook.color = theme::TEXT_MUTED;
  h.showWaitingForOpponentTxt =
      &Text(waiting, "showWaitingForOpponentTxt", Fill(), "", waitingLook);
  waiting.SetActive(false);

  GameObject& hint = Node(section, "emojiGameHintBtnObject", At(0, HINT_Y, 300, 110));
  h.emojiGameHintBtnObject = &hint;
  Button& hintButton = TextButton(hint, "emojiGameHintButton", FromCentre(0, 0, 260, 100), "",
                                  "emojiHintBtnTitleTxt", Secondary());
  h.emojiGameHintButton = &hintButton;
  // The caption is looked up by the name passed to TextButton above. The two strings must stay
  // equal, as the result of Find is used without a check.
  h.emojiHintBtnTitleTxt = hintButton.Object().Find("emojiHintBtnTitleTxt")->GetComponent<Label>();
  // The badge reaches from 88 to 148 right of the button's middle, 18 past its edge at 130. It is
  // a child of the button, so it is hidden with it, and it lets taps through.
  Image& badge =
      Box(hintButton.Object(), "HintsLeftBadge", At(118, 6, 60, 60), theme::GOLD, Shape::Circle);
  badge.SetRaycastTarget(false);
  TextLook badgeLook = Bold(34);
  badgeLook.color = LETTER_ON_BOX;
  badgeLook.wrap = false;
  h.emojiGameNoOfBalanceHintsTxt =
      &Text(badge.Object(), "emojiGameNoOfBalanceHintsTxt", Fill(), "3", badgeLook);
  hintButton.onClick.AddListener([&h] { h.OnEmojiHintButtonClick(); });
  // The question mark key is tied to the button itself, not to the handler, so key and tap share
  // one path.
  Keys(section).Add(U"?", hintButton);
  section.AddComponent<EmojiKeys>().section = &h;
  // Hides the button, its caption and the badge together, since all are children of this object.
  hint.SetActive(false);
  return h;
}

}  // namespace vg
