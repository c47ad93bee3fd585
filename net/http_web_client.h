#pragma once
// The WebClient of the desktop build: curl requests on the main loop's io_context, so its wait
// between frames moves them on and ends them as their answers arrive.
#include <memory>

#include "net/web_requests.h"
#include "platform/http/http_client.h"

namespace vg {

class HttpWebClient final : public WebClient {
 public:
  // Requests on `io`, which must outlive the client.
  explicit HttpWebClient(boost::asio::io_context& io, HttpOptions options = {})
      : http_(io, std::move(options)) {}
  // Requests on a context of the client's own, moved on by Poll only.
  explicit HttpWebClient(HttpOptions options = {}) : http_(std::move(options)) {}
  // The transfer lives as long as someone holds the response: the last reference dropped cancels
  // it and frees what it had received.
  std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;
  // Runs the ready handlers of the client's context (HttpClient::Poll).
  void Poll() { http_.Poll(); }
  std::size_t InFlight() const { return http_.InFlight(); }

 private:
  HttpClient http_;
  std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(&http_);  // for late drops
};

}  // namespace vg
