#pragma once
// HTTP(S) requests on the curl multi interface, polled from the main loop.
//
// No threads: Poll, called once a frame, moves every transfer on without waiting, and runs the
// completion of each request that has ended, so completions run inside Poll and never inside
// Send. At most HttpOptions::maxRunning transfers run at once, later ones wait their turn. Time
// limits, from a transfer's start: 10 s to connect, 30 s in all. TLS always verifies the peer and
// the host name against the system's trust anchors plus the CA file of the options; there is no
// switch to turn that off. Only http and https are spoken, redirects included.
//
//   HttpClient http;
//   http.Send({"POST", url, {{"Content-Type", "application/json"}}, body},
//             [](const HttpResponse& r) { bool ok = r.result == HttpResult::Success; ... });
//   http.GetPicture(url, [](TextureRef picture, const HttpResponse& r) { ... });
//   ... each frame: http.Poll();
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/picture.h"
#include "platform/render/texture.h"

namespace vg {

// The outcome of a request: still running, answered and usable, or one of the three failures
// callers tell apart (no answer, a refusal by the server, an answer that could not be used).
enum class HttpResult {
  InProgress,
  Success,              // an answer with a status below 400
  ConnectionError,      // no answer: resolve, connect, TLS, time-out, a broken transfer
  ProtocolError,        // an answer with status 400 or above
  DataProcessingError,  // an answer that could not be taken: too large, not a usable picture
};

const char* HttpResultName(HttpResult result);

// How a finished transfer counts: curl's result code (CURLcode) and the status, if any.
HttpResult ClassifyHttpOutcome(int curlCode, long status);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;  // sent as given; nothing is added but Host and Accept
  std::string body;     // POST only, sent as it is (UTF-8 text)
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  long code = 0;      // HTTP status; 0 without an answer
  std::string text;   // the body, ill-formed UTF-8 repaired (empty for pictures)
  std::string error;  // what went wrong, for the trace
};

struct HttpOptions {
  std::string caFile;  // PEM trust anchors added to the system's, for test servers
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{30000};
  std::size_t maxResponseBytes = 16u << 20;  // a larger answer is a DataProcessingError
  std::size_t maxRunning = 16;  // transfers at once; later ones wait, in order, for a free place
};

using HttpRequestId = std::uint64_t;

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // `picture` is null unless the result is Success.
  using PictureCompletion = std::function<void(TextureRef picture, const HttpResponse&)>;

  explicit HttpClient(HttpOptions options = {});
  // Abandons the requests in flight; none of their completions runs.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a request, started at the next Poll; `done` (may be empty) runs in a later Poll,
  // exactly once.
  HttpRequestId Send(HttpRequest request, Completion done);
  // GET of a picture: the body is capped at limits.maxBytes while it arrives, the declared pixel
  // count is checked before decoding, and the picture is decoded into a texture named by the URL.
  HttpRequestId GetPicture(std::string url, PictureCompletion done, PictureLimits limits = {});
  // Stops a request; its completion never runs. Unknown or finished ids are ignored.
  void Cancel(HttpRequestId id);

  // Moves transfers on and runs the completions of those that ended. Completions may send,
  // cancel, and destroy the client.
  void Poll();
  std::size_t InFlight() const;  // running or waiting for a place

  struct Transfer;  // one request in flight; opaque

 private:
  HttpRequestId Start(HttpRequest request, std::size_t maxBytes,
                      std::function<void(HttpResponse&, std::string&& body)> finish);
  void Launch(Transfer& transfer);
  void Stop(Transfer& transfer);  // takes a running transfer from curl
  HttpOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::deque<HttpRequestId> waiting_;         // not launched yet, oldest first
  std::vector<HttpRequestId> failedToStart_;  // launched but could not be set up
  std::size_t running_ = 0;
  HttpRequestId nextId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vg
