#pragma once
// HTTP(S) requests on the curl multi interface, driven by an Asio io_context.
//
// No threads. Each curl socket is watched on the io_context and curl's timeout is a timer on it,
// so a transfer moves on the moment its socket is ready: given the main loop's io_context, the
// loop's wait between frames (NetworkWaiter) runs transfers and completions as answers arrive,
// as it does for the game server's socket. Without one, the client keeps a context of its own
// that only Poll runs. Completions run in that context's handlers, never inside Send. At most
// HttpOptions::maxRunning transfers run at once, later ones wait their turn. Time limits, from a
// transfer's start: 10 s to connect, 30 s in all. The connections curl keeps for the next transfer
// are closed after 2 s without one. TLS always verifies the peer and the host name
// against the system's trust anchors plus the CA file of the options; there is no switch to turn
// that off. Only http and https are spoken, redirects included.
//
//   HttpClient http(io);  // io: the context the main loop waits on, outliving the client
//   http.Send({"POST", url, {{"Content-Type", "application/json"}}, body},
//             [](const HttpResponse& r) { bool ok = r.result == HttpResult::Success; ... });
//   http.GetPicture(url, [](TextureRef picture, const HttpResponse& r) { ... });
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/picture.h"
#include "platform/render/texture.h"

namespace boost::asio {
class io_context;
}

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
  // The connections kept for the next transfer are closed once nothing has run for this long.
  std::chrono::milliseconds idleConnectionLimit{2000};
};

using HttpRequestId = std::uint64_t;

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // `picture` is null unless the result is Success.
  using PictureCompletion = std::function<void(TextureRef picture, const HttpResponse&)>;

  // Transfers on a context of the client's own, moved on by Poll only.
  explicit HttpClient(HttpOptions options = {});
  // Transfers on `io`, moved on by whoever runs it; `io` must outlive the client.
  explicit HttpClient(boost::asio::io_context& io, HttpOptions options = {});
  // Abandons the requests in flight; none of their completions runs.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a request, started by the next handler the context runs; `done` (may be empty) runs
  // in a later handler, exactly once.
  HttpRequestId Send(HttpRequest request, Completion done);
  // GET of a picture: the body is capped at limits.maxBytes while it arrives, the declared pixel
  // count is checked before decoding, and the picture is decoded into a texture named by the URL.
  HttpRequestId GetPicture(std::string url, PictureCompletion done, PictureLimits limits = {});
  // Stops a request; its completion never runs. Unknown or finished ids are ignored.
  void Cancel(HttpRequestId id);

  // Runs the context's ready handlers without waiting: transfers move on and the completions of
  // those that ended run. Completions may send, cancel, and destroy the client. Not to be called
  // from inside a handler of the same context.
  void Poll();
  std::size_t InFlight() const;  // running or waiting for a place

  struct Transfer;  // one request in flight; opaque

 private:
  HttpRequestId Start(HttpRequest request, std::size_t maxBytes,
                      std::function<void(HttpResponse&, std::string&& body)> finish);
  HttpClient(boost::asio::io_context* io, HttpOptions options);
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace vg
