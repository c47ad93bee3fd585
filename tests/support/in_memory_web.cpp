/*
 * Looks each request up by its full URL and fills in the response before returning it. A route
 * that never answers is the exception: its response goes back unfilled and is also kept in
 * pending, so a test can complete the same object later.
 */
#include "tests/support/in_memory_web.h"

namespace vg::testing {

void InMemoryWebClient::AddPicture(const std::string& url, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->width = width;
  t->height = height;
  // Four bytes a pixel, so 2 x 3 takes 24, all opaque white.
  t->rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0xFF);
  t->name = url;
  routes[url] = Route{200, {}, t, false};
}

std::shared_ptr<const WebResponse> InMemoryWebClient::Send(const WebRequest& request) {
  requests.push_back(request);
  auto response = std::make_shared<WebResponse>();
  const auto it = routes.find(request.url);
  if (it == routes.end()) {
    response->result = WebResult::ProtocolError;
    response->status = 404;
    response->error = "404 Not Found";
    return response;
  }
  const Route& route = it->second;
  if (route.neverAnswers) {
    pending.push_back(response);
    return response;
  }
  response->status = route.status;
  response->body = route.body;
  // The status is tested first: a picture request to a 404 route reports the protocol error, not a
  // decoding one.
  if (route.status >= 400) {
    response->result = WebResult::ProtocolError;
    response->error = "HTTP " + std::to_string(route.status);
  } else if (request.decodePicture && !route.picture) {
    response->result = WebResult::DataProcessingError;
    response->error = "not a picture";
  } else {
    response->result = WebResult::Success;
    if (request.decodePicture) response->texture = route.picture;
  }
  return response;
}

}  // namespace vg::testing
