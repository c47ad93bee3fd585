#pragma once
// The WebClient of the desktop build: curl requests, moved on by HttpClient::Poll once a frame.
#include <memory>

#include "net/web_requests.h"
#include "platform/http/http_client.h"

namespace vg {

class HttpWebClient final : public WebClient {
 public:
  explicit HttpWebClient(HttpOptions options = {}) : http_(std::move(options)) {}
  // The transfer lives as long as someone holds the response: the last reference dropped cancels
  // it and frees what it had received.
  std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;
  // Runs the completions of requests that ended; once a frame, from the main loop.
  void Poll() { http_.Poll(); }
  std::size_t InFlight() const { return http_.InFlight(); }

 private:
  HttpClient http_;
  std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(&http_);  // for late drops
};

}  // namespace vg
