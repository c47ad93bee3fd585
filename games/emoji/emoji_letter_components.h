#pragma once
// The parts of a Glyphara question that only hold widgets: a picture, a word gap and the two kinds
// of letter row. The section builds them from templates and finds their widgets through these.
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {

// One picture of the question, with the loading indicator it shows until its picture is in.
class EmojiImageQuestionTemplateHandler : public Component {
 public:
  bool isLogsEnable = false;
  RawImage* emojiRawImage = nullptr;
  GameObject* emojiQuestionLoadingObject = nullptr;

  TextureRef EmojiRawImageTexture() const {
    return emojiRawImage ? emojiRawImage->GetTexture() : nullptr;
  }
  void SetEmojiRawImageTexture(TextureRef texture) {
    if (emojiRawImage) emojiRawImage->SetTexture(std::move(texture));
  }
  GameObject* EmojiQuestionLoadingObject() const { return emojiQuestionLoadingObject; }
};

// The gap between two words, in a row of boxes and in a row of buttons. In a row of boxes it also
// stands for an answer's punctuation (an apostrophe, a hyphen), which it shows: the player places
// only letters.
class EmojiGameInputSpaceAnswerLetterHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* fixedCharacterTxt = nullptr;

  void SetFixedCharacter(const std::string& character) {
    if (fixedCharacterTxt) fixedCharacterTxt->SetText(character);
  }
};

// A row of letter boxes.
class EmojiInputAnswerLetterRowTemplateHandler : public Component {
 public:
  bool isLogsEnable = false;
  GameObject* guessInputAnswerLettersContainerTransform = nullptr;
  GameObject* GuessInputAnswerLettersContainerTransform() const {
    return guessInputAnswerLettersContainerTransform;
  }
};

// A row of letter buttons.
class EmojiGuessAnswerLetterRowTemplateHandler : public Component {
 public:
  bool isLogsEnable = false;
  GameObject* guessAnswerWordContainerTransform = nullptr;
  GameObject* GuessAnswerWordContainerTransform() const {
    return guessAnswerWordContainerTransform;
  }
};

}  // namespace vg
