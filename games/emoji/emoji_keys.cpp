/*
 * Plays the keyboard by pressing the on-screen buttons, so no letter is placed or removed here
 * directly. OnKey sorts a key into letter or Backspace, and the two helpers walk the section's
 * lists of buttons and boxes to find the one to press. The press goes through the scene's
 * EventSystem, and true comes back only when it was accepted.
 */
#include "games/emoji/emoji_keys.h"

#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace vg {

bool EmojiKeys::OnKey(const KeyInput& key) {
  if (!section) return false;
  if (key.key == Key::Backspace) return TakeLastLetterBack();
  // The repeat test comes after Backspace, so a held letter counts once while a repeated Backspace
  // still acts.
  if (key.key != Key::Character || key.repeat) return false;
  return TypeLetter(key.character);
}

bool EmojiKeys::TypeLetter(char32_t letter) {
  // The answers are upper-case Latin letters.
  if (letter >= U'a' && letter <= U'z') letter = letter - U'a' + U'A';
  if (letter < U'A' || letter > U'Z') return false;
  const std::string text(1, char(letter));
  std::int32_t block = -1;
  for (const auto* box : section->spawnedEmojiTextInputAnsLettersTemplateList)
    if (box && box->IsThisInputFieldSelected()) {
      block = box->SpawnedTextInputBlockNoInt();
      break;
    }
  EventSystem& events = EventSystem::Of(GetScene());
  // The selected box's word first, then any word that still has the letter free.
  for (const bool inBlock : {true, false}) {
    // With no box selected, block is still -1 and only the pass over all words runs.
    if (inBlock && block < 0) continue;
    for (auto* b : section->spawnedEmojiGuessAnswerLetterButtonTemplateList) {
      if (!b || b->GuessAnswerLetterBtnTxtString() != text) continue;
      if (inBlock && b->SpawnedGuessAnswerBtnBlockNoInt() != block) continue;
      Button* button = b->GuessAnswerLetterButton();
      if (button && button->Interactable() && events.PressByKey(*button)) return true;
    }
  }
  return false;
}

bool EmojiKeys::TakeLastLetterBack() {
  const auto& boxes = section->spawnedEmojiTextInputAnsLettersTemplateList;
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    auto* box = *it;
    if (!box || box->LetterEnteredIsCorrect() || box->EmojiInputAnswerTextString().empty())
      continue;
    Button* button = box->EmojiInputAnswerInputFieldBtn();
    // Only the last matching box is tried; if its press is refused, no earlier box is taken
    // instead.
    return button && EventSystem::Of(GetScene()).PressByKey(*button);
  }
  return false;
}

}  // namespace vg
