// The Yes-or-No section: the counter, the question card, two big answer buttons with their three
// faces, the verdict line, the comment and the Next Question button in the answer buttons' place.
#include <algorithm>
#include <memory>

#include "games/yes_or_no/answered_alike_counter.h"
#include "games/yes_or_no/yes_or_no_gameplay_section_handler.h"
#include "platform/ui/fit_height.h"
#include "platform/ui/layout_group.h"
#include "scene/gameplay_sections.h"
#include "scene/generated_pictures.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

enum class FaceMark { None, Right, Wrong };

// A face of the answer buttons: a soft top-to-bottom gradient; the button's shape rounds it. A
// decided face carries its badge at the top right, so that right and wrong differ in shape too.
// The face has the button's proportions, so the badge stays round.
Sprite AnswerFace(Color top, Color bottom, FaceMark mark, const char* name) {
  constexpr int W = 220, H = 120;
  auto face = std::make_shared<Texture>();
  face->width = W;
  face->height = H;
  face->name = name;
  face->rgba.resize(std::size_t(W) * H * 4);
  for (int y = 0; y < H; ++y) {
    const float t = float(y) / (H - 1);
    const float c[3] = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                        top.b + (bottom.b - top.b) * t};
    for (int x = 0; x < W; ++x) {
      std::uint8_t* p = &face->rgba[(std::size_t(y) * W + x) * 4];
      for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(std::clamp(c[k], 0.f, 1.f) * 255);
      p[3] = 255;
    }
  }
  if (mark != FaceMark::None)
    DrawMark(mark == FaceMark::Right, face->rgba.data(), W, H, W - 34, 34, 22);
  return Sprite::Of(face);
}

const Sprite& DefaultFace() {
  static const Sprite s =
      AnswerFace(Color::Hex(0x6A46A0), theme::SURFACE_RAISED, FaceMark::None, "answer-default");
  return s;
}
const Sprite& CorrectFace() {
  static const Sprite s =
      AnswerFace(Color::Hex(0x5BEBA6), Color::Hex(0x1E9E5E), FaceMark::Right, "answer-correct");
  return s;
}
const Sprite& IncorrectFace() {
  static const Sprite s =
      AnswerFace(Color::Hex(0xFF8A8A), Color::Hex(0xC9343F), FaceMark::Wrong, "answer-incorrect");
  return s;
}

// Band layout, y down from the section's top: the counter, the question card, the answer buttons
// (or Next Question in their place), and below them the verdict and the comment, stacked as tall
// as their texts so that the largest text size still fits them.
constexpr float COUNTER_Y = 70;
constexpr float CARD_Y = 330, CARD_H = 360;
constexpr float ANSWERS_Y = 660, ANSWERS_H = 260;
constexpr float RESPONSES_TOP = 800, RESPONSES_BOTTOM = 1115;
constexpr float ANSWER_W = 440, ANSWER_H = 240;
constexpr float MARK = 56;      // the verdict's badge
constexpr float MARK_GAP = 16;  // between it and the text

// Keeps a badge just before the text of a centred label, level with its middle, wherever the
// text's length puts its start.
class MarkBeforeText : public Component {
 public:
  void Bind(Label& text, GameObject& mark) {
    text_ = &text;
    mark_ = &mark;
  }

 protected:
  void Update() override {
    if (!text_ || !mark_) return;
    const float width = ViewOf(text_->Object()).local.w;
    // Measured again only when the text, its size or its box changes: a layout costs more than a
    // frame.
    const float size = text_->DrawnFontSize();
    if (text_->Text() == measured_ && width == measuredWidth_ && size == measuredSize_) return;
    measured_ = text_->Text();
    measuredWidth_ = width;
    measuredSize_ = size;
    const float textWidth = std::min(width, text_->PreferredSize(width).x);
    mark_->Rect().SetAnchoredPosition({-textWidth / 2 - MARK / 2 - MARK_GAP, 0});
  }

 private:
  Label* text_ = nullptr;
  GameObject* mark_ = nullptr;
  std::string measured_;
  float measuredWidth_ = -1;
  float measuredSize_ = -1;
};

// A verdict's line with its mark before it, as tall as its text; hidden until a verdict comes.
struct VerdictRow {
  GameObject* object;
  Label* text;
  Image* mark;
};
VerdictRow AddVerdictRow(GameObject& column, const char* name, const char* textName,
                         const char* markName) {
  GameObject& row = Node(column, name, At(0, 0, 1000, 90));
  // The line keeps room for its mark on either side, so that a full line still has it in view.
  Place line = Fill();
  line.size = {-2 * (MARK + MARK_GAP), 0};
  Label& text = Text(row, textName, line, "", Bold(46));
  Image& mark = Box(row, markName, FromCentre(0, 0, MARK, MARK), theme::TEXT);
  mark.SetRaycastTarget(false);
  row.AddComponent<MarkBeforeText>().Bind(text, mark.Object());
  auto& height = row.AddComponent<FitHeightToText>();
  height.label = &text;
  height.margin = 4;
  row.SetActive(false);
  return {&row, &text, &mark};
}

// An answer button: its face image, the button, and its caption.
Button& AnswerButton(GameObject& parent, const char* name, float x, const char* caption,
                     const char* captionName, Image*& face, Label*& captionLabel) {
  GameObject& o = Node(parent, name, At(x, ANSWER_H / 2 + 10, ANSWER_W, ANSWER_H));
  face = &o.AddComponent<Image>();
  face->SetSprite(DefaultFace());
  face->SetShape(Shape::RoundedRect, theme::CARD_RADIUS);
  auto& button = o.AddComponent<Button>();
  // A decided answer keeps its colours vivid; only a slight dimming says it cannot be pressed.
  SelectableColors colors;
  colors.disabled = Color{0.88f, 0.88f, 0.88f, 1};
  button.SetColors(colors);
  captionLabel = &Text(o, captionName, Fill(16), caption, Bold(84));
  return button;
}

}  // namespace

YesOrNoGameplaySectionHandler& BuildYesOrNoGameplaySection(GameObject& section,
                                                           PanelContext& panel) {
  auto& h = section.AddComponent<YesOrNoGameplaySectionHandler>();
  h.yesOrNoGameplayObject = &section;
  h.defaultAnswerBtnSprite = DefaultFace();
  h.correctAnswerBtnSprite = CorrectFace();
  h.incorrectAnswerBtnSprite = IncorrectFace();

  h.countOfCurrentQuestionText =
      &Text(section, "countOfCurrentQuestionText", At(0, COUNTER_Y, 900, 120), "",
            TextLook{theme::BODY, theme::GOLD, FontHandle::LatinBold()});

  GameObject& card = Box(section, "QuestionCard", At(0, CARD_Y, 960, CARD_H), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  h.currentQuestionYesOrNoText =
      &Text(card, "currentQuestionYesOrNoText", Fill(40), "", Bold(theme::HEADING));

  GameObject& answers = Node(section, "answerButtonsObject", At(0, ANSWERS_Y, 1080, ANSWERS_H));
  h.answerButtonsObject = &answers;
  h.yesAnswerBtn =
      &AnswerButton(answers, "yesAnswerBtn", -245, "Yes", "yesBtnTxt", h.yesBtnImage, h.yesBtnTxt);
  h.yesAnswerBtn->onClick.AddListener([&h] { h.OnAnswerBtnClick(true); });
  h.noAnswerBtn =
      &AnswerButton(answers, "noAnswerBtn", 245, "No", "noBtnTxt", h.noBtnImage, h.noBtnTxt);
  h.noAnswerBtn->onClick.AddListener([&h] { h.OnAnswerBtnClick(false); });
  // Y and N whatever the language, and the first letters of the Hindi words on a Hindi layout.
  Keys(section).Add(U"yह", *h.yesAnswerBtn);
  Keys(section).Add(U"nन", *h.noAnswerBtn);

  GameObject& next = Node(section, "nextQuestionButtonObject", At(0, ANSWERS_Y, 1080, ANSWERS_H));
  h.nextQuestionButtonObject = &next;
  h.nextQuestionButton = &TextButton(next, "nextQuestionButton", At(0, ANSWERS_H / 2, 640, 150),
                                     "Next Question", "nextQuestionBtnTxt", Primary());
  h.nextQuestionBtnTxt = next.Find("nextQuestionButton/nextQuestionBtnTxt")->GetComponent<Label>();
  h.nextQuestionButton->onClick.AddListener([&h] { h.OnNextQuestionButtonClick(); });
  next.SetActive(false);

  GameObject& responses =
      Node(section, "ResponseTexts",
           At(0, (RESPONSES_TOP + RESPONSES_BOTTOM) / 2, 1000, RESPONSES_BOTTOM - RESPONSES_TOP));
  auto& column = responses.AddComponent<VerticalLayoutGroup>();
  column.spacing = 6;
  column.alignX = HAlign::Center;
  column.alignY = VAlign::Top;
  h.correctVerdictMarkSprite = RightMarkSprite();
  h.incorrectVerdictMarkSprite = WrongMarkSprite();
  const VerdictRow own =
      AddVerdictRow(responses, "receivedAnswerResponseObject", "receivedAnswerResponseTxt",
                    "receivedAnswerResponseMarkImage");
  h.receivedAnswerResponseObject = own.object;
  h.receivedAnswerResponseTxt = own.text;
  h.receivedAnswerResponseMarkImage = own.mark;
  const VerdictRow opponent = AddVerdictRow(responses, "opponentVerdictObject",
                                            "opponentVerdictTxt", "opponentVerdictMarkImage");
  h.opponentVerdictObject = opponent.object;
  h.opponentVerdictTxt = opponent.text;
  h.opponentVerdictMarkImage = opponent.mark;

  GameObject& comment = Node(responses, "commentOnQuestionObject", At(0, 0, 960, 110));
  h.commentOnQuestionObject = &comment;
  h.commentOnQuestionTxt = &Text(comment, "commentOnQuestionTxt", Fill(), "",
                                 TextLook{theme::CAPTION, theme::TEXT_MUTED});
  auto& commentHeight = comment.AddComponent<FitHeightToText>();
  commentHeight.label = h.commentOnQuestionTxt;
  commentHeight.margin = 0;
  comment.SetActive(false);

  // Beside the sections, active with the panel whatever the round's game.
  Node(panel.root, "AnsweredAlikeCounter", Fill()).AddComponent<AnsweredAlikeCounter>();
  return h;
}

}  // namespace vg
