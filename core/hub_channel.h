#pragma once
// A hub's channel: a Channel that also registers its name in the hub's list, in declaration
// order, and receives the do-nothing default handler where the hub's table asks for it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene/channel.h"

namespace vg {

enum class HubDefault { None, DoNothing };

struct HubChannelInfo {
  std::string_view name;
  HubDefault initialDefault;
  std::size_t (*handlerCount)(const void* channel);
  const void* channel;
  std::size_t HandlerCount() const { return handlerCount(channel); }
};

using HubChannelList = std::vector<HubChannelInfo>;

template <class Sig>
class HubChannel : public Channel<Sig> {
 public:
  HubChannel(HubChannelList& list, std::string_view name, HubDefault initialDefault) {
    if (initialDefault == HubDefault::DoNothing) this->SubscribeDoNothing();
    list.push_back({name, initialDefault, &Count, this});
  }
  HubChannel(const HubChannel&) = delete;
  HubChannel& operator=(const HubChannel&) = delete;

 private:
  static std::size_t Count(const void* c) {
    return static_cast<const HubChannel*>(c)->HandlerCount();
  }
};

// Declares one hub channel: VG_HUB_CHANNEL(OnEnableOneUIPanel, void(UIPanelEnum), DoNothing);
#define VG_HUB_CHANNEL(NAME, SIGNATURE, DEFAULT) \
  ::vg::HubChannel<SIGNATURE> NAME {             \
    channels_, #NAME, ::vg::HubDefault::DEFAULT  \
  }

}  // namespace vg
