#pragma once
// The three game sections of the gameplay panel. Each builder lays its section out inside the
// given object (the band the frame leaves to the games, GAME_SECTION_HEIGHT tall, y down from its
// top) and adds the section's component, which it returns.
namespace vg {

class GameObject;
class EmojiGameplaySectionHandler;
class TikoraGameplaySectionHandler;
class YesOrNoGameplaySectionHandler;
struct PanelContext;

YesOrNoGameplaySectionHandler& BuildYesOrNoGameplaySection(GameObject& section,
                                                           PanelContext& panel);
TikoraGameplaySectionHandler& BuildTikoraGameplaySection(GameObject& section, PanelContext& panel);
EmojiGameplaySectionHandler& BuildEmojiGameplaySection(GameObject& section, PanelContext& panel);

}  // namespace vg
