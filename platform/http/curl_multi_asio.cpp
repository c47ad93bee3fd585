/*
 * Lets an Asio io_context drive curl transfers. curl calls OnSocket and OnTimer to say what it
 * waits for, and these start one-shot waits on descriptors and on a single timer. A completed wait
 * goes back to curl through Act, which may call both callbacks again before it returns, and
 * afterAction runs last. Handlers hold State weakly while they wait and lock it while they run, so
 * it outlives its owner when afterAction destroys that.
 */
#include "platform/http/curl_multi_asio.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/http/curl_library.h"
#include "platform/scene/log.h"

namespace vg {

namespace net = boost::asio;

namespace {

// One socket of curl's, watched for what curl last asked.
struct Watch {
  Watch(net::io_context& io, curl_socket_t socket) : fd(socket), descriptor(io) {}
  curl_socket_t fd;
  net::posix::stream_descriptor descriptor;
  int wanted = 0;                         // CURL_POLL_IN, CURL_POLL_OUT or CURL_POLL_INOUT
  // Keeps Arm, which runs on each request from curl and again after a completed wait, from
  // starting a second wait in the same direction.
  bool reading = false, writing = false;  // a wait is pending
  bool dropped = false;                   // curl is done with the socket
};

}  // namespace

struct CurlMultiOnAsio::State : std::enable_shared_from_this<State> {
  State(net::io_context& context, std::function<void()> after)
      : io(context), timer(context), afterAction(std::move(after)) {}

  net::io_context& io;
  CURLM* multi = nullptr;
  net::steady_timer timer;
  std::unordered_map<curl_socket_t, std::shared_ptr<Watch>> watches;
  std::function<void()> afterAction;
  bool closed = false;

  void Drop(curl_socket_t fd) {
    const auto it = watches.find(fd);
    if (it == watches.end()) return;
    Watch& w = *it->second;
    // A handler now inside Act holds its own reference to the watch, which therefore outlives the
    // erase below; this flag tells that handler not to arm it again.
    w.dropped = true;
    // The socket stays curl's: release, never close. Pending waits complete as cancelled.
    (void)w.descriptor.release();
    watches.erase(it);
  }

  void Arm(const std::shared_ptr<Watch>& w) {
    const auto wait = [&](net::posix::stream_descriptor::wait_type type, int flag) {
      w->descriptor.async_wait(type, [weak = weak_from_this(), watch = std::weak_ptr<Watch>(w),
                                      flag](const boost::system::error_code& ec) {
        const auto self = weak.lock();
        const auto w = watch.lock();
        // The pending flag is cleared before the other checks, so a wait that ends unused can be
        // started again by a later Arm.
        if (!w) return;
        (flag == CURL_CSELECT_IN ? w->reading : w->writing) = false;
        if (ec || w->dropped || !self || self->closed) return;
        // curl may have changed its mind since: a wait for what it no longer asks is dropped.
        if (!(w->wanted & (flag == CURL_CSELECT_IN ? CURL_POLL_IN : CURL_POLL_OUT))) return;
        self->Act(w->fd, flag);
        // Act may have changed `wanted` through OnSocket. If it went from CURL_POLL_INOUT (3) to
        // CURL_POLL_OUT (2) after a read, Arm starts no new read wait and leaves a pending write
        // wait alone.
        if (!w->dropped && !self->closed) self->Arm(w);
        self->afterAction();
      });
    };
    if ((w->wanted & CURL_POLL_IN) && !w->reading) {
      w->reading = true;
      wait(net::posix::stream_descriptor::wait_read, CURL_CSELECT_IN);
    }
    if ((w->wanted & CURL_POLL_OUT) && !w->writing) {
      w->writing = true;
      wait(net::posix::stream_descriptor::wait_write, CURL_CSELECT_OUT);
    }
  }

  void Act(curl_socket_t fd, int flags) {
    int running = 0;
    CurlLibrary::Get()->multi_socket_action(multi, fd, flags, &running);
  }

  static int OnSocket(CURL*, curl_socket_t fd, int what, void* user, void*) {
    auto& self = *static_cast<State*>(user);
    if (what == CURL_POLL_REMOVE) {
      self.Drop(fd);
      return 0;
    }
    std::shared_ptr<Watch>& w = self.watches[fd];
    if (!w) {
      auto fresh = std::make_shared<Watch>(self.io, fd);
      boost::system::error_code ec;
      fresh->descriptor.assign(fd, ec);
      if (ec) {
        // Takes out the empty entry that the lookup above added, so Drop never meets a null watch.
        self.watches.erase(fd);
        log::Trace("http", "cannot watch a socket: " + ec.message());
        return -1;  // curl fails its transfers now rather than letting them stall
      }
      w = std::move(fresh);
    }
    w->wanted = what;
    self.Arm(w);
    return 0;
  }

  static int OnTimer(CURLM*, long timeoutMs, void* user) {
    auto& self = *static_cast<State*>(user);
    if (timeoutMs < 0) {
      self.timer.cancel();
      return 0;
    }
    // Setting the expiry cancels the earlier wait, so a new timeout replaces it. Even 0 ms goes
    // through the context, because curl must not be re-entered from its own callback.
    self.timer.expires_after(std::chrono::milliseconds(timeoutMs));
    self.timer.async_wait([weak = self.weak_from_this()](const boost::system::error_code& ec) {
      const auto self = weak.lock();
      if (ec || !self || self->closed) return;
      self->Act(CURL_SOCKET_TIMEOUT, 0);
      self->afterAction();
    });
    return 0;
  }
};

CurlMultiOnAsio::CurlMultiOnAsio(net::io_context& io, std::function<void()> afterAction)
    : state_(std::make_shared<State>(io, std::move(afterAction))) {
  const CurlLibrary* curl = CurlLibrary::Get();
  CURLM* multi = curl ? curl->multi_init() : nullptr;
  state_->multi = multi;
  if (!multi) return;
  curl->multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &State::OnSocket);
  curl->multi_setopt(multi, CURLMOPT_SOCKETDATA, state_.get());
  curl->multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &State::OnTimer);
  curl->multi_setopt(multi, CURLMOPT_TIMERDATA, state_.get());
}

CurlMultiOnAsio::~CurlMultiOnAsio() {
  State& s = *state_;
  s.closed = true;
  // Closing cached connections calls the socket callback, which still finds the state.
  if (s.multi) CurlLibrary::Get()->multi_cleanup(s.multi);
  // Watches still left are released one by one, because a descriptor destroyed with its socket
  // assigned would close it.
  s.multi = nullptr;
  while (!s.watches.empty()) s.Drop(s.watches.begin()->first);
  s.timer.cancel();
}

CURLM* CurlMultiOnAsio::Handle() const {
  return state_->multi;
}

}  // namespace vg
