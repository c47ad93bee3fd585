#pragma once
// The chat strip of the gameplay panel, built inside the given object (the bottom of the screen),
// with its two pickers opening above it over the game band.
namespace vg {

class ChatManager;
class GameObject;

ChatManager& BuildChatStrip(GameObject& strip);

}  // namespace vg
