#pragma once
// A curl multi handle whose sockets and timeout are watched on an Asio io_context: each socket
// curl names is waited on for what curl asks (read, write or both) and curl's timeout is a timer,
// so whoever runs the context moves the transfers on the moment they can move, and the wait of
// the main loop wakes for them as for any other socket.
//
// curl owns its sockets: they are only watched here, never closed. A socket curl drops
// (CURL_POLL_REMOVE, which may come during any call into curl) stops being watched at once, and
// a wait that completes after that, or after this object is gone, does nothing.
#include <curl/curl.h>

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace vg {

class CurlMultiOnAsio {
 public:
  // `afterAction` runs after each time curl was told of a ready socket or its timeout, outside
  // any call into curl, to collect the transfers that ended; it may destroy this object.
  CurlMultiOnAsio(boost::asio::io_context& io, std::function<void()> afterAction);
  // Cleans up the multi handle (the easy handles must have been removed) and stops every watch.
  ~CurlMultiOnAsio();
  CurlMultiOnAsio(const CurlMultiOnAsio&) = delete;
  CurlMultiOnAsio& operator=(const CurlMultiOnAsio&) = delete;

  CURLM* Handle() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vg
