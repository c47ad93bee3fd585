#include "platform/scene/scene.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vg {

Scene::Scene() : root_(std::make_unique<GameObject>(this, nullptr, "Canvas")) {
  root_->activeSelf_ = false;
  root_->Rect().Stretch();
}

Scene::~Scene() {
  // Components unsubscribe from process-wide hubs in OnDisable, so everything is switched off
  // before it is freed.
  root_->SetActive(false);
  root_.reset();
  serviceOrder_.clear();
}

void Scene::Load() {
  root_->SetActive(true);
  sceneLoaded.Publish();
}

GameObject& Scene::Instantiate(const Template& t, GameObject& parent) {
  GameObject& root = parent.AddChild(t.name);
  root.activeSelf_ = false;
  if (t.build) t.build(root);
  root.SetActive(t.active);
  return root;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_ || &object == root_.get()) return;
  // Deactivate first so that OnDisable runs with the tree intact, then mark.
  object.SetActive(false);
  object.destroyed_ = true;
  destroyQueue_.push_back(&object);
  MarkVisualChange();
}

namespace {
void CollectTagged(const GameObject& o, std::string_view tag, std::vector<GameObject*>& out,
                   bool firstOnly) {
  for (std::size_t i = 0; i < o.ChildCount(); ++i) {
    GameObject& c = o.Child(i);
    if (!c.ActiveInHierarchy()) continue;
    if (c.Tag() == tag) {
      out.push_back(&c);
      if (firstOnly) return;
    }
    CollectTagged(c, tag, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}
}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  CollectTagged(*root_, tag, found, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  CollectTagged(*root_, tag, found, false);
  return found;
}

double Scene::NextWorkIn() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& service : serviceOrder_)
    if (service->Busy()) return 0;
  for (const Component* c : active_) {
    if (!c || !c->active_) continue;
    if (!c->started_) return 0;  // its Start runs on the next frame
    next = std::min(next, NextWorkIn(*c));
    if (next <= 0) return 0;
  }
  return next;
}

double Scene::NextWorkIn(const Component& c) const {
  using Kind = Routine::promise_type::WaitKind;
  double next = std::numeric_limits<double>::infinity();
  for (const auto& state : c.routines_) {
    if (state->finished || state->cancelled) continue;
    const auto& p = state->handle.promise();
    if (p.wait != Kind::Seconds) return 0;
    next = std::min(next, std::max(0.0, p.resumeAt - time_));
  }
  return next;
}

void Scene::Register(Component* c) {
  if (c->sceneSlot_ != Component::NOT_IN_SCENE) return;
  c->sceneSlot_ = active_.size();
  active_.push_back(c);
}

void Scene::Unregister(Component* c) {
  const std::size_t slot = std::exchange(c->sceneSlot_, Component::NOT_IN_SCENE);
  if (slot >= active_.size() || active_[slot] != c) return;
  active_[slot] = nullptr;
  ++holes_;
  if (!iterating_ && holes_ > 64 && holes_ > active_.size() / 2) Compact();
}

void Scene::Compact() {
  if (holes_ == 0) return;
  std::size_t kept = 0;
  for (Component* c : active_) {
    if (!c) continue;
    c->sceneSlot_ = kept;
    active_[kept++] = c;
  }
  active_.resize(kept);
  holes_ = 0;
}

void Scene::Tick(float deltaTime) {
  ++frame_;
  deltaTime_ = deltaTime;
  time_ += deltaTime;

  iterating_ = true;
  // Components activated during a pass join in the next one: the pass covers the count at its
  // start.
  auto forEachActive = [this](auto&& f) {
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i)
      if (Component* c = active_[i]; c && c->active_) f(*c);
  };

  // A long stall is not replayed step by step: at most 10 fixed steps a frame.
  fixedAccumulator_ = std::min<double>(fixedAccumulator_ + deltaTime, 10 * FIXED_DELTA_TIME + 1e-9);
  while (fixedAccumulator_ + 1e-9 >= FIXED_DELTA_TIME) {
    fixedAccumulator_ -= FIXED_DELTA_TIME;
    forEachActive([](Component& c) {
      c.RunStart();
      if (c.active_) c.FixedUpdate();
    });
  }
  forEachActive([](Component& c) {
    c.RunStart();
    if (c.active_) c.Update();
  });
  forEachActive([](Component& c) { c.StepRoutines(); });
  iterating_ = false;
  Compact();

  for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->Step(deltaTime);

  FlushDestroyed();
}

void Scene::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Objects under another queued object go with it; decide while every pointer is still valid.
    std::vector<GameObject*> tops;
    for (GameObject* o : queue) {
      bool underQueued = false;
      for (GameObject* p = o->parent_; p && !underQueued; p = p->parent_)
        underQueued = p->destroyed_;
      if (!underQueued) tops.push_back(o);
    }
    for (GameObject* o : tops) {
      auto& siblings = o->parent_->children_;
      auto it =
          std::find_if(siblings.begin(), siblings.end(), [o](auto& p) { return p.get() == o; });
      if (it == siblings.end()) continue;
      std::unique_ptr<GameObject> owned = std::move(*it);
      siblings.erase(it);
      owned.reset();  // OnDestroy handlers may queue more; the loop takes them next
    }
  }
}

}  // namespace vg
