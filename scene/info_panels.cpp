// The help overlays: the FAQ, its pages slid in by Previous and Next, and the disclaimer. Both are
// content of their panels, written in English and Hindi; the own language's body shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/fit_height.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/disclaimer_panel.h"
#include "screens/faq_panel.h"

namespace vg {
namespace {

using namespace kit;

// Holds bare pointers, so the texts have to outlive the tables, as string literals do.
struct Section {
  const char* heading;
  const char* text;
};
// Serves an FAQ page and the whole disclaimer alike. For the disclaimer `title` holds the opening
// sentences, since the card already carries the panel's title.
struct Page {
  const char* title;
  std::vector<Section> sections;
};

// [SECTION] The FAQ pages

const std::vector<Page> FAQ_ENGLISH = {
    {"Playing together",
     {{"What is Vellora Games?",
       "A short session of three mini-games for you and a match: the Yes or No quiz, the board "
       "game Tikora and the emoji word game Glyphara. Each round is one game; after the three "
       "rounds the one with more points wins the session."},
      {"How is my partner found?",
       "As soon as you start, we look for someone who is searching at the same time and whose "
       "interests suit yours. If nobody turns up, a friendly bot offers to play, so you never wait "
       "long. From the app you can also challenge someone you know by name."},
      {"How do points work?",
       "Every right answer in Yes or No and in Glyphara, and every Tikora match you win, is worth "
       "10 points. The points of the three rounds add up to your session total."}}},
    {"Yes or No and Tikora",
     {{"Yes or No",
       "You both get the same five questions about likes and habits. Answer before the timer "
       "runs out; you score when your answer is the one the question expects. Your partner's "
       "result shows only once you have answered too, so nobody can copy."},
      {"Next Question",
       "After each question, press Next Question when you are ready. If one of you takes too "
       "long, a reminder appears and the next question comes anyway."},
      {"Tikora",
       "A three-by-three board on which X is a heart and O a smiley. Take turns placing your "
       "symbol: three in a row, a column or a diagonal wins the match. There are three matches "
       "and the symbols swap each time. When your turn time runs out, a free box is played for "
       "you."}}},
    {"Glyphara, the emoji game",
     {{"Guess the word",
       "A row of emoji hides a word or a short phrase. Tap the jumbled letter buttons to spell it "
       "in the answer boxes; tap a filled box to take its letter back."},
      {"Hints",
       "Stuck? A hint fills in one of the letters for you. A wrong answer shows for a moment, and "
       "you can try again until the time is up."},
      {"Who scores?",
       "Only right answers count. You can see when your partner has solved the question, but not "
       "what they typed."}}},
    {"Chat, likes and playing again",
     {{"Chat",
       "Open the chat during a game to send a ready-made phrase, a sticker or your own words. "
       "While the chat is open the game timer stops for both of you, for up to a minute."},
      {"Likes",
       "Like your partner's profile with the like button; press it again to take the like back."},
      {"Play again",
       "After the third round you can invite your partner to another session. They have 15 "
       "seconds to accept; otherwise you can look for a new partner."},
      {"Leaving",
       "The × button leaves the game at any time. On the pairing screen it takes you back to the "
       "app."}}},
};

// Must keep the number and order of pages of FAQ_ENGLISH: the FAQ builder counts the English pages
// and reads this list with the same index, so a shorter list would be read past its end. The
// sections within a page are walked separately for each language, so a differing number of them
// would not break the layout.
const std::vector<Page> FAQ_HINDI = {
    {"साथ में खेलें",
     {{"वेलोरा गेम्स क्या है?",
       "आपके और आपके मैच के लिए तीन छोटे खेलों का एक सत्र: हाँ या नहीं प्रश्नोत्तरी, बोर्ड गेम "
       "टिकोरा और इमोजी शब्द खेल ग्लिफारा। हर राउंड में एक खेल होता है; तीनों राउंड के बाद "
       "जिसके अंक ज़्यादा हों, वही सत्र जीतता है।"},
      {"मेरा साथी कैसे मिलता है?",
       "शुरू करते ही हम किसी ऐसे व्यक्ति को ढूंढते हैं जो उसी समय खोज रहा हो और जिसकी पसंद "
       "आपसे मेल खाती हो। अगर कोई नहीं मिलता, तो एक दोस्ताना बॉट आपके साथ खेलने को तैयार रहता "
       "है, ताकि आपको ज़्यादा इंतज़ार न करना पड़े। ऐप से आप किसी जान-पहचान वाले को नाम से "
       "चुनौती भी दे सकते हैं।"},
      {"अंक कैसे मिलते हैं?",
       "हाँ या नहीं और ग्लिफारा के हर सही उत्तर पर, और टिकोरा का हर मैच जीतने पर, 10 अंक मिलते "
       "हैं। तीनों राउंड के अंक जुड़कर आपका कुल स्कोर बनते हैं।"}}},
    {"हाँ या नहीं और टिकोरा",
     {{"हाँ या नहीं",
       "आप दोनों को पसंद और आदतों के बारे में एक जैसे पाँच प्रश्न मिलते हैं। समय खत्म होने से "
       "पहले उत्तर दें; जब आपका उत्तर वही हो जिसकी प्रश्न अपेक्षा करता है, तब अंक मिलते हैं। "
       "साथी का नतीजा तभी दिखता है जब आप भी उत्तर दे दें, ताकि कोई नकल न कर सके।"},
      {"अगला प्रश्न",
       "हर प्रश्न के बाद, तैयार होने पर 'अगला प्रश्न' बटन दबाएँ। अगर कोई बहुत देर करे, तो याद "
       "दिलाने वाला संदेश आता है और अगला प्रश्न अपने आप आ जाता है।"},
      {"टिकोरा",
       "तीन-गुणा-तीन का बोर्ड, जिस पर X एक दिल है और O एक स्माइली। बारी-बारी से अपना चिह्न "
       "रखें: एक पंक्ति, स्तंभ या तिरछी रेखा में तीन चिह्न मैच जिताते हैं। कुल तीन मैच होते हैं "
       "और हर बार चिह्न बदल जाते हैं। बारी का समय खत्म होने पर आपकी ओर से एक खाली खाना चुन "
       "लिया जाता है।"}}},
    {"ग्लिफारा, इमोजी खेल",
     {{"शब्द पहचानें",
       "इमोजी की एक पंक्ति में एक शब्द या छोटा वाक्यांश छिपा होता है। उसे उत्तर के खानों में "
       "लिखने के लिए बिखरे हुए अक्षर बटन दबाएँ; भरे हुए खाने को दबाकर उसका अक्षर वापस लें।"},
      {"संकेत",
       "अटक गए? एक संकेत आपके लिए एक अक्षर भर देता है। गलत उत्तर कुछ पल के लिए दिखता है, और समय "
       "रहते आप फिर से कोशिश कर सकते हैं।"},
      {"अंक किसे मिलते हैं?",
       "सिर्फ़ सही उत्तर गिने जाते हैं। आप देख सकते हैं कि साथी ने प्रश्न हल कर लिया है, पर यह "
       "नहीं कि उन्होंने क्या लिखा।"}}},
    {"चैट, लाइक और फिर से खेलें",
     {{"चैट",
       "खेल के दौरान चैट खोलकर तैयार वाक्य, स्टिकर या अपने शब्द भेजें। चैट खुली रहने पर दोनों "
       "के लिए खेल का टाइमर एक मिनट तक रुका रहता है।"},
      {"लाइक", "साथी की प्रोफ़ाइल पसंद आए तो लाइक बटन दबाएँ; दोबारा दबाकर लाइक वापस ले सकते हैं।"},
      {"फिर से खेलें",
       "तीसरे राउंड के बाद आप साथी को एक और सत्र के लिए बुला सकते हैं। उनके पास स्वीकार करने के "
       "लिए 15 सेकंड होते हैं; वरना आप नया साथी ढूंढ सकते हैं।"},
      {"खेल छोड़ना",
       "× बटन से आप कभी भी खेल छोड़ सकते हैं। जोड़ी बनाने वाली स्क्रीन पर यह आपको ऐप में वापस ले "
       "जाता है।"}}},
};

// [SECTION] The disclaimer

const Page DISCLAIMER_ENGLISH = {
    "Vellora Games is a place for light-hearted play between members of the app. Please keep it "
    "kind.",
    {{"For fun only",
      "The games are entertainment. Scores, wins and history say nothing about anyone's "
      "compatibility, character or worth. The expected answers of Yes or No are playful, not "
      "advice, and do not judge your choices."},
     {"What other members write",
      "Names, cities and chat messages come from other members and are shown exactly as they "
      "wrote them; nobody checks them before they appear. Never share passwords, payment "
      "details, your address or other private information in the chat."},
     {"Feeling uncomfortable?",
      "Leave the game at any time with the × button, and use the app's reporting tools if a "
      "member behaves badly."},
     {"Meeting in person",
      "A match, a like or a game invitation is never a promise to meet. Meet only when you feel "
      "sure, in a public place, and tell a friend where you are going."},
     {"Bots",
      "When nobody is found, a bot persona offers to play. Games against a bot count in your "
      "history like any other."},
     {"Your results",
      "Your game results and history are kept so that you and your partners can see them. "
      "Playing needs an internet connection; the timers of a game keep running while your "
      "connection is poor."}}};

// Goes through the same body builder as an FAQ page. It is paired with the English version as a
// whole, so there is no page index to keep in step.
const Page DISCLAIMER_HINDI = {
    "वेलोरा गेम्स ऐप के सदस्यों के बीच हल्के-फुल्के खेल की जगह है। कृपया इसे सौहार्दपूर्ण बनाए रखें।",
    {{"सिर्फ़ मनोरंजन के लिए",
      "ये खेल मनोरंजन हैं। अंक, जीत और इतिहास किसी की अनुकूलता, चरित्र या मूल्य के बारे में कुछ "
      "नहीं कहते। हाँ या नहीं के अपेक्षित उत्तर मज़ेदार हैं, सलाह नहीं, और आपकी पसंद को नहीं आँकते।"},
     {"दूसरे सदस्य क्या लिखते हैं",
      "नाम, शहर और चैट संदेश दूसरे सदस्यों के होते हैं और ठीक वैसे ही दिखाए जाते हैं जैसे उन्होंने "
      "लिखे; दिखने से पहले कोई उनकी जाँच नहीं करता। चैट में कभी भी पासवर्ड, भुगतान की जानकारी, "
      "अपना पता या कोई और निजी जानकारी साझा न करें।"},
     {"असहज महसूस कर रहे हैं?",
      "× बटन से कभी भी खेल छोड़ दें, और अगर कोई सदस्य बुरा व्यवहार करे तो ऐप में रिपोर्ट करने की "
      "सुविधा का उपयोग करें।"},
     {"आमने-सामने मिलना",
      "मैच, लाइक या खेल का निमंत्रण कभी भी मिलने का वादा नहीं है। तभी मिलें जब आप आश्वस्त हों, "
      "किसी सार्वजनिक जगह पर, और किसी दोस्त को बताकर कि आप कहाँ जा रहे हैं।"},
     {"बॉट",
      "जब कोई साथी नहीं मिलता, तो एक बॉट खेलने की पेशकश करता है। बॉट के साथ खेले गए खेल भी बाकी "
      "खेलों की तरह आपके इतिहास में गिने जाते हैं।"},
     {"आपके नतीजे",
      "आपके खेल के नतीजे और इतिहास रखे जाते हैं ताकि आप और आपके साथी उन्हें देख सकें। खेलने के "
      "लिए इंटरनेट कनेक्शन ज़रूरी है; कनेक्शन कमज़ोर होने पर भी खेल के टाइमर चलते रहते हैं।"}}};

// The card is centred at 960 on the canvas, so with its height of 1640 it reaches from 140 to
// 1780. Positions inside it count down from its own top edge.
constexpr float CARD_WIDTH = 1000;
constexpr float CARD_HEIGHT = 1640;
// Leaves 40 on each side of the card.
constexpr float VIEW_WIDTH = 920;
// Leaves 40 on each side of the view. The text ends 420 from the middle and the scroll bar begins
// at 440, so they stay 20 apart; a wider text would run under the bar.
constexpr float TEXT_WIDTH = 840;

// A label exactly as tall as its text at the body's width, once it is shown, at whatever text size.
Label& FittedText(GameObject& parent, const std::string& name, const std::string& text,
                  const TextLook& look) {
  // Only the width counts here. The height of 10 is a starting value that the fitting component
  // replaces.
  Label& label = Text(parent, name, At(0, 0, TEXT_WIDTH, 10), text, look);
  label.Object().AddComponent<FitHeightToText>();
  return label;
}

// Builds one language's text as a column: the title, then a heading and a paragraph for each
// section. It starts with no height and leaves that to `fitContent`, because the heights of the
// labels depend on the text size and are not known yet.
GameObject& Body(GameObject& content, const char* name, const Page& page, bool hindi) {
  GameObject& body = Node(content, name, At(0, 0, TEXT_WIDTH, 0));
  auto& column = body.AddComponent<VerticalLayoutGroup>();
  column.fitContent = true;
  column.spacing = 18;
  column.padding = Padding{0, 0, 24, 48};
  // Chosen by the language of this body, not by the player's, because the bodies of both languages
  // are built side by side and each needs a font that has its script.
  const FontHandle regular = hindi ? FontHandle::HindiRegular() : FontHandle::LatinRegular();
  const FontHandle bold = hindi ? FontHandle::HindiBold() : FontHandle::LatinBold();
  TextLook title{theme::HEADING, theme::GOLD, bold, HAlign::Left};
  TextLook heading{theme::BODY, theme::TEXT, bold, HAlign::Left};
  TextLook text{40, theme::TEXT_MUTED, regular, HAlign::Left};
  FittedText(body, "TitleTxt", page.title, title);
  // Each section uses the same two child names, so a name alone does not tell one section's label
  // from another's.
  for (const Section& section : page.sections) {
    FittedText(body, "HeadingTxt", section.heading, heading);
    FittedText(body, "Txt", section.text, text);
  }
  return body;
}

// A scroll view over the page in both languages, with its bar on the right; the bar starts
// detached and hidden (the panel attaches it to the page on screen).
struct ScrollView {
  // None of these pointers owns anything: the components belong to the objects under the view, and
  // the struct only carries them to the panel builder, which passes them to its handler.
  ScrollRect* scroll;
  Scrollbar* bar;
  Image* barImage;
  Image* handleImage;
};

// Turns `view` itself into the scrolling window and nests the rest in it: a content column with
// both bodies, and the track with its handle beside it. The view must already have its final size,
// as the bar is laid out from it.
ScrollView BilingualScrollView(GameObject& view, const Page& english, const Page& hindi) {
  view.AddComponent<Image>().SetColor(Color{1, 1, 1, 0});  // takes the drags
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = view.AddChild("Content");
  // Anchored across the full width of the view and pinned to its edge at y 0. The pivot lies on
  // that same edge, so the content grows away from it as the texts get longer.
  content.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSize({0, 0});
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.fitContent = true;
  column.alignX = HAlign::Center;
  // Both bodies are built whatever the language. Which one shows is left to this component, so
  // nothing in the builder asks for the current language.
  auto& languages = content.AddComponent<BilingualContent>();
  languages.english = &Body(content, "EnglishContent", english, false);
  languages.hindi = &Body(content, "HindiContent", hindi, true);
  scroll.SetContent(&content);

  // Read once, so a view resized later would keep its old track. For an FAQ page of 920 by 1240
  // the track is centred at (446, 620) and is 1200 long, which leaves 20 free above and below.
  const Vec2 size = view.Rect().Size();
  Image& track = Box(view, "contentScrollBar", At(size.x / 2 - 14, size.y / 2, 12, size.y - 40),
                     theme::SURFACE_RAISED, Shape::RoundedRect, 6);
  auto& bar = track.Object().AddComponent<Scrollbar>();
  GameObject& handle = track.Object().AddChild("Handle");
  // Starts without a size; its length and place are left to the scroll bar that receives it below.
  handle.Rect().SetSize({0, 0});
  Image& handleImage = handle.AddComponent<Image>();
  handleImage.SetColor(theme::ACCENT);
  handleImage.SetShape(Shape::RoundedRect, 6);
  bar.SetHandleRect(&handle);
  // A panel with several views would otherwise show a bar for each of them. A caller with a single
  // view has to switch the track on itself, as the disclaimer does.
  track.Object().SetActive(false);
  return {&scroll, &bar, &track, &handleImage};
}

// The frame both overlays share. The title label is written through the reference straight into a
// field of the handler, so the handler has to be added before this is called. The returned card is
// the parent for whatever the panel puts below the title.
GameObject& InfoCard(PanelContext& panel, const char* titleName, const char* title,
                     Label*& titleLabel, std::function<void()> close) {
  // Added before the card, so that the card lies over it.
  OverlayBackdrop(panel.root);
  GameObject& card = Box(panel.root, "Card", At(0, 960, CARD_WIDTH, CARD_HEIGHT), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  titleLabel = &Text(card, titleName, At(0, 90, 700, 90), title, Bold(theme::TITLE));
  Button& closeButton =
      TextButton(card, "closeBtn", At(410, 90, 110, 110), "×", "closeBtnTxt", Secondary());
  // `close` is moved into the listener and must not be used after this line.
  closeButton.onClick.AddListener(std::move(close));
  // Escape is tied to the button and not to `close`, so the key and a press take the same path.
  Keys(panel.root).Add(Key::Escape, closeButton);
  return card;
}

}  // namespace

void BuildGameFAQPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<GameFAQPanelHandler>();
  GameObject& card = InfoCard(panel, "gameFAQPanelTitleTxt", "Game FAQ", h.gameFAQPanelTitleTxt,
                              [&h] { h.OnCloseBtnClick(); });
  // The pages fill the card from 180 to 1420, which keeps the strip around 1520 free for the two
  // navigation buttons.
  const float viewHeight = 1240;
  GameObject& pages = Node(card, "Pages", At(0, 180 + viewHeight / 2, VIEW_WIDTH, viewHeight));
  // Cuts off the pages that wait beside the visible one. The mask inside each page moves along
  // with it and could not hide it.
  pages.AddComponent<RectMask>();
  for (std::size_t i = 0; i < FAQ_ENGLISH.size(); ++i) {
    // The first page starts in the middle, the others at the handler's own offset, so the builder
    // and the sliding share one value. The offset has to be at least the view's width of 920 for a
    // waiting page to be hidden completely.
    const float x = i == 0 ? 0.f : h.transitionXPositionValue;
    GameObject& page =
        Node(pages, "FAQPage" + std::to_string(i + 1), FromCentre(x, 0, VIEW_WIDTH, viewHeight));
    const ScrollView view = BilingualScrollView(page, FAQ_ENGLISH[i], FAQ_HINDI[i]);
    auto& content = page.AddComponent<GameFAQContentHandler>();
    // This is the page itself, not the scrolled content inside it, so moving it takes the view,
    // both languages and the bar along.
    content.contentRectTransform = &page;
    content.contentScrollRect = view.scroll;
    content.contentScrollBar = view.bar;
    content.contentScrollBarImage = view.barImage;
    content.contentScrollBarHandleImage = view.handleImage;
    // Added in the order of the tables, so an index in this list is also the page's index there.
    h.fAQContentList.push_back(&content);
  }
  Button& previous = TextButton(card, "previousBtn", At(-230, 1520, 400, theme::BUTTON_HEIGHT),
                                "Previous", "previousTxt", Secondary());
  // Looked up by the name given to TextButton just above, so the two strings have to stay the
  // same.
  h.previousTxt = previous.Object().Find("previousTxt")->GetComponent<Label>();
  // The argument is a fixed word, separate from the caption, so translating the label does not
  // change what the handler receives.
  previous.onClick.AddListener([&h] { h.OnClickTutorialNavigationBtn("Previous"); });
  // The panel starts on the first page, which has none before it.
  previous.SetInteractable(false);
  Button& next = TextButton(card, "nextBtn", At(230, 1520, 400, theme::BUTTON_HEIGHT), "Next",
                            "nextBtnTxt", Primary());
  h.nextBtnTxt = next.Object().Find("nextBtnTxt")->GetComponent<Label>();
  next.onClick.AddListener([&h] { h.OnClickTutorialNavigationBtn("Next"); });
  // Index 0 is Previous and index 1 is Next; nothing else in the list tells them apart.
  h.fAQNavigationButtonsList = {&previous, &next};
}

void BuildGameDisclaimerPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<GameDisclaimerPanelHandler>();
  GameObject& card = InfoCard(panel, "gameDisclaimerPanelTitleTxt", "Disclaimer",
                              h.gameDisclaimerPanelTitleTxt, [&h] { h.OnCloseBtnClick(); });
  // With no navigation buttons below, the view can be taller than an FAQ page: it reaches from 180
  // to 1600 and ends 40 above the card's lower edge.
  const float viewHeight = 1420;
  GameObject& view =
      Node(card, "gameDisclaimerScrollRect", At(0, 180 + viewHeight / 2, VIEW_WIDTH, viewHeight));
  const ScrollView scroll = BilingualScrollView(view, DISCLAIMER_ENGLISH, DISCLAIMER_HINDI);
  // Replaces the general name that the shared builder gives every track, so this one can be told
  // from the FAQ's.
  scroll.bar->Object().SetName("gameDisclaimerScrollBar");
  // There is only one view here, so its bar can show from the start instead of waiting for a page
  // to come on screen.
  scroll.bar->Object().SetActive(true);
  h.gameDisclaimerScrollRect = scroll.scroll;
  h.gameDisclaimerScrollBar = scroll.bar;
}

}  // namespace vg
