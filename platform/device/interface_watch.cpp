/*
 * Answers whether the machine is on a network from a stored reading, renewed when rtnetlink
 * reports a change or when it has grown old. Current and OnReadable both renew it through Read,
 * which stores the answer with its time, and NextReadingIn works out the age from that time. The
 * system calls sit behind the System interface. Where the subscription fails, the watch still
 * works, only with a shorter age limit.
 */
#include "platform/device/interface_watch.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/scene/log.h"

namespace vg {
namespace {

class RealInterfaces final : public InterfaceWatch::System {
 public:
  Reachability ReadInterfaces() override {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
      if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
      if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
      // An interface appears once for each of its addresses, a link-layer one included, so a link
      // that is up without an IPv4 or IPv6 address does not count.
      up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
  }

  int OpenNotifications() override {
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      log::Trace("network", "no interface notifications: reachability is read every few seconds");
      close(fd);
      return -1;
    }
    return fd;
  }

  // The messages' content is ignored: their arrival alone calls for a new reading. The socket is
  // emptied because a message left in it would keep it readable and wake the waiting loop again.
  bool DrainNotifications(int fd) override {
    bool any = false;
    char buffer[8192];
    for (;;) {
      const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        any = true;
        continue;
      }
      // ENOBUFS: the kernel dropped notifications it had no room for; something changed.
      if (n < 0 && errno == ENOBUFS) {
        any = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return any;
    }
  }

  void Close(int fd) override { close(fd); }
};

}  // namespace

std::unique_ptr<InterfaceWatch::System> InterfaceWatch::RealSystem() {
  return std::make_unique<RealInterfaces>();
}

InterfaceWatch::InterfaceWatch(std::unique_ptr<System> system, const Clock* clock)
    : system_(std::move(system)), clock_(clock ? clock : &steady_) {
  // Notifications first: a change between the reading and the subscription would be missed.
  descriptor_ = system_->OpenNotifications();
  Read();
}

InterfaceWatch::~InterfaceWatch() {
  if (descriptor_ >= 0) system_->Close(descriptor_);
}

Reachability InterfaceWatch::Current() {
  if (NextReadingIn() <= 0) Read();
  return current_;
}

double InterfaceWatch::NextReadingIn() const {
  const double stale = descriptor_ >= 0 ? STALE_WATCHED_SECONDS : STALE_AFTER_SECONDS;
  // Read at 100 s and asked at 112 s, this gives 18 with notifications (100 + 30 - 112) and 0
  // without them (100 + 2 - 112, raised to 0), so Current reads again.
  return std::max(0.0, readAt_ + stale - clock_->Now());
}

void InterfaceWatch::OnReadable() {
  if (descriptor_ >= 0 && system_->DrainNotifications(descriptor_)) Read();
}

void InterfaceWatch::Read() {
  current_ = system_->ReadInterfaces();
  readAt_ = clock_->Now();
}

}  // namespace vg
