#pragma once
// UiEvent: the actions a widget runs when something happens to it (a press, a new value). The
// scene builder binds them; they run on the main loop, synchronously, in the order they were
// added, over a copy of the list, so an action may add or clear actions.
#include <functional>
#include <utility>
#include <vector>

namespace vg {

template <class... Args>
class UiEvent {
 public:
  using Action = std::function<void(Args...)>;
  void AddListener(Action action) { actions_.push_back(std::move(action)); }
  void RemoveAllListeners() { actions_.clear(); }
  std::size_t ListenerCount() const { return actions_.size(); }
  void Invoke(Args... args) const {
    const auto snapshot = actions_;
    for (const auto& a : snapshot) a(args...);
  }

 private:
  std::vector<Action> actions_;
};

}  // namespace vg
