#pragma once
// A slow picture store on top of the in-memory web server: requests for a slow address wait
// until the test answers them, so a test can let a picture arrive seconds after the event that
// asked for it, and send other events meanwhile.
#include <memory>
#include <string>

#include "tests/support/in_memory_web.h"

namespace vg::testing {

inline void AddSlowPicture(InMemoryWebClient& web, const std::string& url) {
  web.routes[url] = InMemoryWebClient::Route{200, {}, nullptr, true};
}

// Answers every request for url still waiting with a picture of that size, named by its address.
inline void AnswerSlowPicture(InMemoryWebClient& web, const std::string& url, int width = 40,
                              int height = 40) {
  auto picture = std::make_shared<Texture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0xC0);
  picture->name = url;
  // The web server keeps the waiting responses in the order their requests came.
  std::size_t waiting = 0;
  for (const WebRequest& request : web.requests) {
    const auto route = web.routes.find(request.url);
    if (route == web.routes.end() || !route->second.neverAnswers) continue;
    if (waiting >= web.pending.size()) break;
    WebResponse& response = *web.pending[waiting++];
    if (request.url != url || response.Done()) continue;
    response.result = WebResult::Success;
    response.status = 200;
    response.texture = picture;
  }
}

}  // namespace vg::testing
