/*
 * Builds the settings overlay as a tree of objects under the given screen and ties it to one
 * SoundSettingsPanelHandler. The handler is added first, then its pointers are filled in as each
 * widget is made. Presses and slider moves reach it through listeners that hold it by reference,
 * so it has to live as long as the widgets do.
 */
#include "scene/sound_settings_overlay.h"

#include "audio/sound_settings_panel_handler.h"
#include "platform/ui/slider.h"
#include "scene/generated_pictures.h"
#include "scene/theme.h"

namespace vg {
namespace {

using namespace kit;

constexpr float SLIDER_WIDTH = 640;
constexpr float SLIDER_HEIGHT = 28;

// The fill and the handle are children of the track, and y is the track's centre measured from the
// card's top.
Slider& VolumeSlider(GameObject& card, std::string name, float y) {
  GameObject& track = Box(card, std::move(name), At(0, y, SLIDER_WIDTH, SLIDER_HEIGHT),
                          theme::SURFACE_RAISED, Shape::RoundedRect, SLIDER_HEIGHT / 2)
                          .Object();
  auto& slider = track.AddComponent<Slider>();
  GameObject& fill =
      Box(track, "Fill", Fill(), theme::ACCENT, Shape::RoundedRect, SLIDER_HEIGHT / 2).Object();
  fill.Rect().SetSize({0, 0});
  GameObject& handle = Box(track, "Handle", Fill(), theme::TEXT, Shape::Circle).Object();
  // On a stretched rect the size adds to the parent's, so the height is 28 + 36 = 64, equal to the
  // width given here; a new SLIDER_HEIGHT needs a new 36.
  handle.Rect().SetSize({64, 36});
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  return slider;
}

}  // namespace

SoundSettingsPanelHandler& AddSoundSettingsOverlay(GameObject& screen, const Place& button) {
  GameObject& holder = Node(screen, "SoundSettingsObject", Fill());
  auto& h = holder.AddComponent<SoundSettingsPanelHandler>();
  // The speaker as a picture: an emoji caption would be laid out larger than the button.
  GameObject& open =
      Box(holder, "soundSettingsBtn", button, theme::SURFACE_RAISED, Shape::Circle).Object();
  h.soundSettingsBtnIcon = &Picture(open, "Icon", Fill(button.size.x * 0.2f), Shape::Rect);
  h.audibleIcon = MakeEmojiPicture("🔊", Color{0, 0, 0, 0}, 96, 0.9f, "sound-settings-on");
  h.mutedIcon = MakeEmojiPicture("🔇", Color{0, 0, 0, 0}, 96, 0.9f, "sound-settings-off");
  open.AddComponent<Button>().onClick.AddListener([&h] { h.OnSettingsBtnClick(); });

  // A sibling of the button, so hiding the overlay leaves the button and the handler in place;
  // made after it, so it is drawn on top.
  GameObject& overlay = Node(holder, "soundSettingsCardObject", Fill());
  h.soundSettingsCardObject = &overlay;
  GameObject& card = OverlayCard(overlay, "🎵", 1200);
  Button& close =
      TextButton(card, "closeBtn", At(370, 70, 100, 100), "×", "closeBtnTxt", Secondary());
  close.onClick.AddListener([&h] { h.OnCloseBtnClick(); });
  // Escape goes through the close button, so key and press share one path.
  Keys(overlay).Add(Key::Escape, close);
  h.soundSettingsTitleTxt =
      &Text(card, "soundSettingsTitleTxt", At(0, 300, 800, 90), "Settings", Bold(56));
  Button& sound = TextButton(card, "soundToggleBtn", At(0, 440, 560, 110), "Sound: Off",
                             "soundToggleTxt", Secondary());
  // TextButton returns the button alone, so the label is found by the child name passed just
  // above; the two strings must stay equal.
  h.soundToggleTxt = sound.Object().Find("soundToggleTxt")->GetComponent<Label>();
  sound.onClick.AddListener([&h] { h.OnSoundToggleClick(); });
  // The toggle ends at 440 + 55 = 495 and the track starts at 550 - 14 = 536.
  h.soundVolumeSlider = &VolumeSlider(card, "soundVolumeSlider", 550);
  h.soundVolumeSlider->onValueChanged.AddListener([&h](float v) { h.OnSoundVolumeChanged(v); });
  Button& music = TextButton(card, "musicToggleBtn", At(0, 680, 560, 110), "Music: Off",
                             "musicToggleTxt", Secondary());
  h.musicToggleTxt = music.Object().Find("musicToggleTxt")->GetComponent<Label>();
  music.onClick.AddListener([&h] { h.OnMusicToggleClick(); });
  h.musicVolumeSlider = &VolumeSlider(card, "musicVolumeSlider", 790);
  h.musicVolumeSlider->onValueChanged.AddListener([&h](float v) { h.OnMusicVolumeChanged(v); });
  Button& text = TextButton(card, "textSizeBtn", At(0, 930, 640, 110), "Text size: Normal",
                            "textSizeTxt", Secondary());
  h.textSizeTxt = text.Object().Find("textSizeTxt")->GetComponent<Label>();
  text.onClick.AddListener([&h] { h.OnTextSizeClick(); });
  // The last row ends at 1070 + 55 = 1125, inside the card's 1200; another row needs a taller
  // card.
  Button& motion = TextButton(card, "reducedMotionBtn", At(0, 1070, 640, 110), "Reduce motion: Off",
                              "reducedMotionTxt", Secondary());
  h.reducedMotionTxt = motion.Object().Find("reducedMotionTxt")->GetComponent<Label>();
  motion.onClick.AddListener([&h] { h.OnReducedMotionClick(); });
  return h;
}

}  // namespace vg
