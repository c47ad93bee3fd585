#pragma once
// Component: behaviour attached to a GameObject.
//
// Lifecycle, all on the main loop:
//   Awake      once, when the component first becomes active
//   OnEnable   each time it becomes active (object active in the hierarchy and component enabled)
//   Start      once, before its first Update
//   Update / FixedUpdate   each frame / each 0.02 s step while active
//   OnDisable  each time it stops being active; afterwards its routines end and every
//              subscription made through Subscribe() is undone
//   OnDestroy  when its object is freed at the end of a frame
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/channel.h"
#include "platform/scene/routine.h"

namespace vg {

class GameObject;
class Scene;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& Object() const { return *object_; }
  Scene& GetScene() const;

  // The component's own switch; it is active when this is on and its object is active in the
  // hierarchy.
  bool Enabled() const { return enabledSelf_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return active_; }

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  std::size_t RunningRoutineCount() const { return routines_.size() - finishedRoutines_; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}

  // Subscribes this component's Method to the channel until the component is next disabled:
  //     Subscribe<&UIManager::EnableSpecificPanelOn>(hub.OnEnableOneUIPanel);
  template <auto Method, class Sig>
  void Subscribe(Channel<Sig>& channel) {
    using Owner = typename detail::MethodTraits<Method>::Owner;
    subscriptions_.Add<Method>(channel, static_cast<Owner*>(this));
  }
  Subscriptions& Subs() { return subscriptions_; }

 private:
  friend class GameObject;
  friend class Scene;

  struct RoutineState {
    RoutineId id;
    Routine::Handle handle;
    bool running = false;
    bool cancelled = false;
    bool finished = false;  // ended by itself; its frame is freed, its entry goes at the next sweep
    std::int64_t suspendedFrame = 0;
  };

  void Activate();
  void Deactivate();
  void RunStart();
  void StepRoutines();
  void SweepFinishedRoutines();
  bool Resume(const std::shared_ptr<RoutineState>& routine);
  bool ShouldBeActive() const;

  GameObject* object_ = nullptr;
  std::size_t sceneSlot_ = NOT_IN_SCENE;  // where the scene's active list holds this component
  static constexpr std::size_t NOT_IN_SCENE = std::size_t(-1);
  bool enabledSelf_ = true;
  bool active_ = false;
  bool awoken_ = false;
  bool started_ = false;
  Subscriptions subscriptions_;
  // Finished routines leave in one sweep, not one by one: a component running many routines would
  // otherwise pay for each end with a search of the list.
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::size_t finishedRoutines_ = 0;
  RoutineId nextRoutineId_ = 1;
};

}  // namespace vg
