#pragma once
// The WebClient of the desktop build: curl requests, moved on by HttpClient::Poll once a frame.
#include <memory>

#include "net/web_requests.h"
#include "platform/http/http_client.h"

namespace vg {

class HttpWebClient final : public WebClient {
 public:
  explicit HttpWebClient(HttpOptions options = {}) : http_(std::move(options)) {}
  std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;
  // Runs the completions of requests that ended; once a frame, from the main loop.
  void Poll() { http_.Poll(); }

 private:
  HttpClient http_;
};

}  // namespace vg
