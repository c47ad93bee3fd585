#pragma once
// GamePlayPanelHandler: the frame around the three game sections: header, player cards, points,
// progress slider and chat strip. Activating the panel activates the section of the round's game.
#include "platform/scene/component.h"

namespace vg {

class EmojiGameplaySectionHandler;
class TikoraGameplaySectionHandler;
class YesOrNoGameplaySectionHandler;

class GamePlayPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  TikoraGameplaySectionHandler* tikoraGameplaySectionHandler = nullptr;
  EmojiGameplaySectionHandler* emojiGameplaySectionHandler = nullptr;
  YesOrNoGameplaySectionHandler* yesOrNoGameplaySectionHandler = nullptr;

  // The board section, for the symbol assignment that sets the match counter before each match.
  TikoraGameplaySectionHandler* GetTikoraGameplaySectionHandler() const {
    return tikoraGameplaySectionHandler;
  }
};

}  // namespace vg
