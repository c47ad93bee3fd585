#pragma once
// Scene: the one tree of objects, its time, and the frame step.
//
// [SECTION] Tree          root, instantiate, destroy, find by tag
// [SECTION] Time          frame time, fixed step, frame count
// [SECTION] Frame         Tick: fixed updates, updates, routines, services, deferred destruction
// [SECTION] Services      per-scene singletons stepped after the routines (tweens, text cache...)
//
// The root is the canvas (1080 x 1920); panel roots are its children. The root starts inactive so
// that a builder can assemble the whole tree before anything wakes; Load() activates it and then
// publishes sceneLoaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/channel.h"
#include "platform/scene/game_object.h"

namespace vg {

// A subtree factory: builds into `root`, a new object appended as the last child of a parent.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  bool active = true;  // the root's active flag once built
};

class SceneService {
 public:
  virtual ~SceneService() = default;
  // Called once a frame after routines, with the frame's delta time.
  virtual void Step(float deltaTime) {}
  // True while the service needs every frame, whether or not its frames change the screen.
  virtual bool Busy() const { return false; }
};

class Scene {
 public:
  static constexpr float FIXED_DELTA_TIME = 0.02f;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // [SECTION] Tree
  GameObject& Root() { return *root_; }
  // Builds the template's subtree as the last child of parent; its components wake up after the
  // whole subtree is built.
  GameObject& Instantiate(const Template& t, GameObject& parent);
  // Deactivates at once; freed at the end of the frame, so a running handler keeps its object.
  void Destroy(GameObject& object);
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Activates the root and publishes sceneLoaded.
  void Load();
  Channel<void()> sceneLoaded;

  // [SECTION] Time
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  std::int64_t FrameCount() const { return frame_; }

  // [SECTION] Frame
  // One frame of `deltaTime` seconds.
  void Tick(float deltaTime);

  // Counts visible changes; the renderer draws when it differs from the last drawn value.
  std::uint64_t VisualRevision() const { return visualRevision_; }
  void MarkVisualChange() { ++visualRevision_; }

  // Seconds of scene time until the scene has work it knows of, for a loop that would let frames
  // go while nothing happens: 0 when a routine waits for the next frame or for a condition, or a
  // service is busy; the time until the earliest routine that waits for a time is due; infinity
  // when nothing waits. Components' Update and FixedUpdate are not counted.
  double NextWorkIn() const;

  // [SECTION] Services
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) {
      auto owned = std::make_unique<T>(*this);
      slot = owned.get();
      serviceOrder_.push_back(std::move(owned));
    }
    return static_cast<T&>(*slot);
  }

 private:
  friend class Component;
  friend class GameObject;

  double NextWorkIn(const Component& c) const;
  void Register(Component* c);
  void Unregister(Component* c);
  void FlushDestroyed();
  void Compact();

  std::unique_ptr<GameObject> root_;
  // In activation order; null where one left. Each component knows its slot, so leaving costs
  // nothing however many are active: a burst of panel switches would otherwise cost the square
  // of its length. The holes are closed at the end of a frame, or at once when they outnumber
  // the components and no pass is walking the list.
  std::vector<Component*> active_;
  std::size_t holes_ = 0;
  bool iterating_ = false;
  std::vector<GameObject*> destroyQueue_;
  double time_ = 0;
  float deltaTime_ = 0;
  double fixedAccumulator_ = 0;
  std::int64_t frame_ = 0;
  std::uint64_t visualRevision_ = 1;
  std::unordered_map<std::type_index, SceneService*> services_;
  std::vector<std::unique_ptr<SceneService>> serviceOrder_;
};

}  // namespace vg
