#pragma once
// Puts the audio manager on an object that lives for the whole scene, with its two sources and
// the clips synthesised at build time.
namespace vg {

class AudioManager;
class GameObject;

AudioManager& AddAudioManager(GameObject& services);

}  // namespace vg
