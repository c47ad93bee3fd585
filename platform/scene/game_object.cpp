/*
 * Keeps the tree of named objects: it owns children and components, resolves paths and carries
 * changes of the active flag down to the components. SetActive, through Refresh, and Attach call
 * into Component, whose handlers may change the tree during the walk. Whether an object is active
 * in the hierarchy is not stored but worked out from the parent chain on each query, and a
 * destroyed ancestor counts as switched off.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/scene.h"

namespace vg {

GameObject::GameObject(Scene* scene, GameObject* parent, std::string name)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      rect_(this),
      lifetime_(std::make_shared<char>(0)) {}

GameObject::~GameObject() {
  // Components hear OnDestroy while the children still exist; the children are then freed before
  // this object's own components.
  for (auto& c : components_) c->OnDestroy();
  children_.clear();
  components_.clear();
}

GameObject& GameObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(scene_, this, std::move(name)));
  MarkVisualChange();
  return *children_.back();
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  // Moves one entry and keeps the others in order: with B moved, A B C D becomes A C D B.
  std::rotate(it, it + 1, siblings.end());
  MarkVisualChange();
}

std::size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

// "B#1" passes over the first child named B that is not destroyed and takes the second; a step
// without a number means 0. Empty steps are ignored and an empty path gives this object. A number
// that does not parse in full, as in "B#1x" or "B#", gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    std::size_t index = 0;
    if (const auto hash = step.rfind('#'); hash != std::string_view::npos) {
      std::string_view digits = step.substr(hash + 1);
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      if (ec != std::errc{} || end != digits.data() + digits.size()) return nullptr;
      step = step.substr(0, hash);
    }
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ != step || child->destroyed_) continue;
      if (index == 0) {
        next = child.get();
        break;
      }
      --index;
    }
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  if (!parent_ || !parent_->parent_) return name_;
  std::size_t sameNameBefore = 0;
  for (const auto& sibling : parent_->children_) {
    if (sibling.get() == this) break;
    sameNameBefore += sibling->name_ == name_;
  }
  std::string step = name_;
  // The first of a name gets no suffix; one with two namesakes before it gets "#2".
  if (sameNameBefore) step += "#" + std::to_string(sameNameBefore);
  return parent_->Path() + "/" + step;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  MarkVisualChange();
  Refresh();
}

void GameObject::Refresh() {
  // Indices and re-checks rather than iterators: handlers may add children or flip flags meanwhile.
  if (ActiveInHierarchy()) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->active_ && c->ShouldBeActive()) c->Activate();
    }
    // Each child reads the flags again for itself, so a subtree that a handler has just switched
    // off is not activated.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Refresh();
  } else {
    for (std::size_t i = children_.size(); i-- > 0;)
      if (i < children_.size()) children_[i]->Refresh();
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->active_ && !c->ShouldBeActive()) c->Deactivate();
    }
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  // Points at the component itself, so it stays good if Awake or OnEnable adds another and the
  // vector grows.
  Component* c = components_.back().get();
  if (c->ShouldBeActive()) c->Activate();
}

void GameObject::MarkVisualChange() {
  scene_->MarkVisualChange();
}

}  // namespace vg
