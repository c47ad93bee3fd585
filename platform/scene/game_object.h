#pragma once
// GameObject: a node of the scene tree with a name, a tag, an active flag, a RectTransform,
// owned children in order and owned components.
//
// SetActive delivers every resulting OnEnable/OnDisable before it returns: activation runs
// top-down (parent before children), deactivation bottom-up (children before parent).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace vg {

class Scene;

class GameObject {
 public:
  GameObject(Scene* scene, GameObject* parent, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Scene& GetScene() const { return *scene_; }
  GameObject* Parent() const { return parent_; }
  RectTransform& Rect() { return rect_; }
  const RectTransform& Rect() const { return rect_; }

  // Children, in drawing order.
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t i) const { return *children_[i]; }
  // Appends a new, active child. Build subtrees under an inactive parent (or use
  // Scene::Instantiate) so that components wake up only once their settings are assigned.
  GameObject& AddChild(std::string name);
  // Moves this object to the end of its parent's children: it is then drawn on top.
  void SetAsLastSibling();
  std::size_t SiblingIndex() const;

  // Descendant by relative path "A/B#1/C"; Name#k is the k-th sibling of that name (0-based).
  GameObject* Find(std::string_view path) const;
  // Path from below the scene root, as used by the automation interface.
  std::string Path() const;

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Something that is drawn changed: the next frame is drawn again.
  void MarkVisualChange();

  // Expires when the object is freed; animations and callbacks hold a weak copy.
  std::weak_ptr<void> Lifetime() const { return lifetime_; }

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  void Refresh();  // brings every component of the subtree in line with the active flags

  Scene* scene_;
  GameObject* parent_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  RectTransform rect_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<void> lifetime_;
};

// Shows or hides an object that a layout may leave out: a component's widget it never bound.
inline void Show(GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace vg
