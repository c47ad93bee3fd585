#pragma once
// Channels: ordered handler lists identified by (owner, method), published over a snapshot.
//
// [SECTION] Channel<R(Args...)>  notification (R = void) or query channel
// [SECTION] Subscriptions        records subscriptions so that they can be undone together
//
// Identity: a handler is the pair (owner object, member function), bound at compile time:
//     hub.OnEnableOneUIPanel.Subscribe<&UIManager::EnableSpecificPanelOn>(this);
// Subscribing a pair twice makes it run twice; Unsubscribe removes its last occurrence; removing an
// absent pair does nothing.
//
// Publication iterates the list as it stood when the publication began. A handler subscribed during
// the publication runs from the next one on; a handler unsubscribed during the publication, before
// its turn came, is skipped. The list is copy-on-write, so a publication costs no allocation unless
// a handler changes the list meanwhile.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vg {

namespace detail {
template <auto Method>
struct MethodTraits;
template <class T, class R, class... A, R (T::*M)(A...)>
struct MethodTraits<M> {
  using Owner = T;
};
template <class T, class R, class... A, R (T::*M)(A...) const>
struct MethodTraits<M> {
  using Owner = const T;
};
}  // namespace detail

template <class Signature>
class Channel;

template <class R, class... Args>
class Channel<R(Args...)> {
 public:
  using Thunk = R (*)(void* owner, Args... args);

  Channel() : list_(std::make_shared<const List>()) {}

  // Appends the handler (owner, Method). Method may take its parameters by value or const
  // reference.
  template <auto Method, class T>
  void Subscribe(T* owner) {
    Add(Entry{const_cast<void*>(static_cast<const void*>(owner)), &Call<Method, T>, nextSerial_++});
  }

  // Removes the last occurrence of (owner, Method); does nothing when it is not subscribed.
  template <auto Method, class T>
  void Unsubscribe(T* owner) {
    Remove(const_cast<void*>(static_cast<const void*>(owner)), &Call<Method, T>);
  }

  // A handler that does nothing, owned by no object: the default of a notification channel.
  void SubscribeDoNothing() { Add(Entry{nullptr, &DoNothing, nextSerial_++}); }

  bool HasHandlers() const { return !list_->empty(); }
  std::size_t HandlerCount() const { return list_->size(); }

  template <auto Method, class T>
  std::size_t CountOf(T* owner) const {
    std::size_t n = 0;
    for (const Entry& e : *list_) n += e.owner == owner && e.thunk == &Call<Method, T>;
    return n;
  }

  // Notification: calls every handler of the snapshot that is still subscribed, in order.
  template <class... CallArgs>
  void Publish(CallArgs&&... args) const requires std::is_void_v<R> {
    ForEachLive([&](const Entry& e) { e.thunk(e.owner, args...); });
  }

  // Query: calls every provider in order and yields the last one's value. Undefined (a
  // value-initialised R) when nobody provides; use AskOr where that can happen.
  template <class... CallArgs>
  R Ask(CallArgs&&... args) const requires(!std::is_void_v<R>) {
    return AskOr(R{}, std::forward<CallArgs>(args)...);
  }

  template <class Fallback, class... CallArgs>
  R AskOr(Fallback&& fallback, CallArgs&&... args) const requires(!std::is_void_v<R>) {
    R result = std::forward<Fallback>(fallback);
    ForEachLive([&](const Entry& e) { result = e.thunk(e.owner, args...); });
    return result;
  }

 private:
  struct Entry {
    void* owner;
    Thunk thunk;
    std::uint64_t serial;  // tells two subscriptions of the same pair apart
  };
  using List = std::vector<Entry>;

  template <auto Method, class T>
  static R Call(void* owner, Args... args) {
    return (static_cast<T*>(owner)->*Method)(std::forward<Args>(args)...);
  }
  static R DoNothing(void*, Args...) {
    if constexpr (!std::is_void_v<R>) return R{};
  }

  void Add(Entry e) {
    auto next = std::make_shared<List>(*list_);
    next->push_back(e);
    list_ = std::move(next);
  }

  void Remove(void* owner, Thunk thunk) {
    const List& cur = *list_;
    for (std::size_t i = cur.size(); i-- > 0;) {
      if (cur[i].owner == owner && cur[i].thunk == thunk) {
        auto next = std::make_shared<List>(cur);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return;
      }
    }
  }

  template <class F>
  void ForEachLive(F&& call) const {
    const std::shared_ptr<const List> snapshot = list_;  // keeps the list alive while handlers run
    for (const Entry& e : *snapshot) {
      if (list_ != snapshot && !IsLive(e.serial)) continue;
      call(e);
    }
  }

  bool IsLive(std::uint64_t serial) const {
    for (const Entry& e : *list_)
      if (e.serial == serial) return true;
    return false;
  }

  std::shared_ptr<const List> list_;
  std::uint64_t nextSerial_ = 0;
};

// Records subscriptions so that Clear() undoes exactly those, newest first. Every component has one
// (Component::Subs()); it is cleared right after the component's OnDisable.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  template <auto Method, class Sig, class T>
  void Add(Channel<Sig>& channel, T* owner) {
    channel.template Subscribe<Method>(owner);
    undo_.push_back([&channel, owner] { channel.template Unsubscribe<Method>(owner); });
  }

  void Clear() {
    while (!undo_.empty()) {
      auto undo = std::move(undo_.back());
      undo_.pop_back();
      undo();
    }
  }

  std::size_t Count() const { return undo_.size(); }

 private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace vg
