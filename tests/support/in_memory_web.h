#pragma once
// An in-memory web server for scenario tests: routes answer with a status and a body (or a
// picture), or never answer at all. Every request is recorded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/web_requests.h"

namespace vg::testing {

class InMemoryWebClient final : public WebClient {
 public:
  struct Route {
    long status = 200;
    std::string body;
    TextureRef picture;  // answered to picture requests
    bool neverAnswers = false;
  };
  std::shared_ptr<const WebResponse> Send(const WebRequest& request) override;

  // Answers requests for url with a picture of this size.
  void AddPicture(const std::string& url, int width, int height);
  std::map<std::string, Route> routes;  // by full URL; unknown URLs answer 404
  std::vector<WebRequest> requests;
  // Responses of requests that never answer, kept so that their waiters stay waiting.
  std::vector<std::shared_ptr<WebResponse>> pending;
};

}  // namespace vg::testing
