#pragma once
// Components that listen to a hub channel for a test, subscribed as long as they are active.
#include <string>
#include <vector>

#include "core/hub_channel.h"
#include "core/network_action_manager.h"
#include "platform/scene/component.h"

namespace vg::testing {

// Counts the publications of a notification channel without a payload.
class PublicationCounter : public Component {
 public:
  explicit PublicationCounter(Channel<void()>& channel) : channel_(channel) {}
  int count = 0;

 protected:
  void OnEnable() override { Subscribe<&PublicationCounter::On>(channel_); }

 private:
  void On() { ++count; }
  Channel<void()>& channel_;
};

// Records the first argument's text of every event that reaches a server-event channel.
class ServerEventRecorder : public Component {
 public:
  explicit ServerEventRecorder(Channel<NetworkActionManager::ServerEvent>& channel)
      : channel_(channel) {}
  std::vector<std::string> received;

 protected:
  void OnEnable() override { Subscribe<&ServerEventRecorder::On>(channel_); }

 private:
  void On(const SocketArgs& args) { received.push_back(FirstArgText(args)); }
  Channel<NetworkActionManager::ServerEvent>& channel_;
};

}  // namespace vg::testing
