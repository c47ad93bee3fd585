#pragma once
// What the components need of HTTP: send one request, learn its outcome later on the main loop.
// The desktop build backs it with curl; scenario tests back it with an in-memory server.
// Components reach the client through the scene: WebRequests::Of(GetScene()).Client().
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace vg {

// The outcome kinds of a web request.
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
  std::string body;                                          // UTF-8
  bool decodePicture = false;                                // decode the answer into a texture
};

struct WebResponse {
  WebResult result = WebResult::InProgress;
  long status = 0;     // HTTP status, 0 when none arrived
  std::string body;    // the response text, also for an error status
  TextureRef texture;  // the decoded picture, for decodePicture requests that succeeded
  std::string error;   // what went wrong, for traces
  bool Done() const { return result != WebResult::InProgress; }
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  // Starts the request; the response is filled in during a later network poll of the main loop.
  // Dropping every reference to the response cancels the request and frees what it had received:
  // a caller that stops waiting lets go of it, and nothing goes on downloading.
  virtual std::shared_ptr<const WebResponse> Send(const WebRequest& request) = 0;
};

class WebRequests final : public SceneService {
 public:
  explicit WebRequests(Scene&) {}
  static WebRequests& Of(Scene& scene) { return scene.Service<WebRequests>(); }
  WebClient* Client() const { return client_.get(); }
  void SetClient(std::shared_ptr<WebClient> client) { client_ = std::move(client); }

 private:
  std::shared_ptr<WebClient> client_;
};

}  // namespace vg
