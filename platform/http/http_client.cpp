#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/curl_library.h"
#include "platform/http/curl_multi_asio.h"
#include "platform/json/utf8.h"
#include "platform/scene/log.h"

namespace vg {

struct HttpClient::Transfer {
  HttpRequestId id = 0;
  HttpRequest request;  // until it is launched
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool overflow = false;
  bool started = false;  // added to the multi handle
  std::string setupError;
  std::string caFile;
  char errorText[CURL_ERROR_SIZE] = {};
  std::function<void(HttpResponse&, std::string&& body)> finish;

  ~Transfer() {
    // Either is there only when the library is.
    if (easy) CurlLibrary::Get()->easy_cleanup(easy);
    if (headers) CurlLibrary::Get()->slist_free_all(headers);
  }
};

struct HttpClient::Engine {
  Engine(boost::asio::io_context* shared, HttpOptions o)
      : own(shared ? nullptr : std::make_shared<boost::asio::io_context>()),
        io(shared ? *shared : *own),
        options(std::move(o)),
        idle(io) {}
  ~Engine();

  HttpRequestId Start(HttpRequest request, std::size_t maxBytes,
                      std::function<void(HttpResponse&, std::string&&)> finish);
  void Launch(Transfer& transfer);
  void Stop(Transfer& transfer);  // takes a running transfer from curl
  void Cancel(HttpRequestId id);
  void Schedule();  // launches and collects in a handler of its own, soon
  void Collect();   // launches what has a place, then ends what ended
  std::unique_ptr<CurlMultiOnAsio> NewMulti();
  void CloseIdleConnectionsLater();

  // Kept while Poll runs it: a completion may destroy the client, and with it this.
  std::shared_ptr<boost::asio::io_context> own;
  boost::asio::io_context& io;
  HttpOptions options;
  std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  std::deque<HttpRequestId> waiting;         // not launched yet, oldest first
  std::vector<HttpRequestId> failedToStart;  // launched but could not be set up
  std::size_t running = 0;
  HttpRequestId nextId = 1;
  bool scheduled = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  boost::asio::steady_timer idle;
  // Last, so cleaned up first; ~Engine has taken the transfers out of it. Made for the first
  // transfer: making it loads the library.
  std::unique_ptr<CurlMultiOnAsio> curl;
};

namespace {

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  const std::size_t n = size * count;
  if (transfer->body.size() + n > transfer->maxBytes) {
    transfer->overflow = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer->body.append(data, n);
  return n;
}

// Adds the configured CA file to the system's trust store instead of replacing it (CURLOPT_CAINFO
// would replace the default bundle).
CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
  const auto* transfer = static_cast<const HttpClient::Transfer*>(user);
  if (transfer->caFile.empty()) return CURLE_OK;
  if (SSL_CTX_load_verify_locations(static_cast<SSL_CTX*>(sslContext), transfer->caFile.c_str(),
                                    nullptr) != 1)
    return CURLE_SSL_CACERT_BADFILE;
  return CURLE_OK;
}

}  // namespace

const char* HttpResultName(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return "InProgress";
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
  }
  return "?";
}

HttpResult ClassifyHttpOutcome(int curlCode, long status) {
  switch (curlCode) {
    case CURLE_OK:
      if (status <= 0) return HttpResult::ConnectionError;
      return status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpResult::DataProcessingError;
    default:
      return HttpResult::ConnectionError;
  }
}

HttpClient::HttpClient(HttpOptions options) : HttpClient(nullptr, std::move(options)) {}

HttpClient::HttpClient(boost::asio::io_context& io, HttpOptions options)
    : HttpClient(&io, std::move(options)) {}

HttpClient::HttpClient(boost::asio::io_context* io, HttpOptions options) {
  engine_ = std::make_unique<Engine>(io, std::move(options));
}

HttpClient::~HttpClient() = default;

HttpClient::Engine::~Engine() {
  *alive = false;
  for (auto& [id, transfer] : transfers) Stop(*transfer);
}

HttpRequestId HttpClient::Send(HttpRequest request, Completion done) {
  return Start(std::move(request), engine_->options.maxResponseBytes,
               [done = std::move(done)](HttpResponse& response, std::string&& body) {
                 response.text = RepairUtf8(body);
                 if (done) done(response);
               });
}

HttpRequestId HttpClient::GetPicture(std::string url, PictureCompletion done,
                                     PictureLimits limits) {
  HttpRequest request{"GET", url, {}, {}};
  return Start(std::move(request), limits.maxBytes,
               [done = std::move(done), limits, url](HttpResponse& response, std::string&& body) {
                 TextureRef picture;
                 if (response.result == HttpResult::Success) {
                   DecodedPicture decoded = DecodePicture(body, limits, url);
                   picture = std::move(decoded.texture);
                   if (!picture) {
                     response.result = HttpResult::DataProcessingError;
                     response.error = decoded.error;
                   }
                 }
                 if (done) done(std::move(picture), response);
               });
}

HttpRequestId HttpClient::Start(HttpRequest request, std::size_t maxBytes,
                                std::function<void(HttpResponse&, std::string&&)> finish) {
  return engine_->Start(std::move(request), maxBytes, std::move(finish));
}

HttpRequestId HttpClient::Engine::Start(HttpRequest request, std::size_t maxBytes,
                                        std::function<void(HttpResponse&, std::string&&)> finish) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.id = nextId++;
  t.request = std::move(request);
  t.maxBytes = maxBytes;
  t.caFile = options.caFile;
  t.finish = std::move(finish);
  waiting.push_back(t.id);
  transfers.emplace(t.id, std::move(transfer));
  Schedule();
  return t.id;
}

void HttpClient::Engine::Schedule() {
  if (scheduled) return;
  scheduled = true;
  boost::asio::post(io, [this, weak = std::weak_ptr<bool>(alive)] {
    const auto alive = weak.lock();
    if (!alive || !*alive) return;
    scheduled = false;
    Collect();
  });
}

// Sets the transfer up and hands it to curl; what cannot be set up ends in the next Collect.
void HttpClient::Engine::Launch(Transfer& t) {
  HttpRequest request = std::move(t.request);
  const CurlLibrary* lib = CurlLibrary::Get();
  t.easy = lib ? lib->easy_init() : nullptr;
  const bool post = request.method == "POST";
  if (!lib) {
    t.setupError = "no HTTP library";
  } else if (!t.easy) {
    t.setupError = "cannot create a transfer";
  } else if (!post && request.method != "GET") {
    t.setupError = "method " + request.method + " is not supported";
  } else {
    CURL* e = t.easy;
    lib->easy_setopt(e, CURLOPT_URL, request.url.c_str());
    lib->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    lib->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
    lib->easy_setopt(e, CURLOPT_TIMEOUT_MS, long(options.totalTimeout.count()));
    lib->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
    lib->easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t);
    lib->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
    lib->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    lib->easy_setopt(e, CURLOPT_WRITEDATA, &t);
    lib->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    lib->easy_setopt(e, CURLOPT_PRIVATE, &t);
    lib->easy_setopt(e, CURLOPT_USERAGENT, "vellora-games");
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
      hasContentType = hasContentType || lower == "content-type";
      t.headers = lib->slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (post) {
      // curl would otherwise add a form Content-Type and hold large bodies for "100 continue".
      if (!hasContentType) t.headers = lib->slist_append(t.headers, "Content-Type:");
      t.headers = lib->slist_append(t.headers, "Expect:");
      lib->easy_setopt(e, CURLOPT_POST, 1L);
      lib->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      lib->easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    lib->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (lib->multi_add_handle(curl->Handle(), e) == CURLM_OK) {
      t.started = true;
      ++running;
    } else {
      t.setupError = "cannot start the transfer";
    }
  }
  if (!t.setupError.empty()) failedToStart.push_back(t.id);
}

void HttpClient::Cancel(HttpRequestId id) {
  engine_->Cancel(id);
}

void HttpClient::Engine::Cancel(HttpRequestId id) {
  const auto it = transfers.find(id);
  if (it == transfers.end()) return;
  Stop(*it->second);
  transfers.erase(it);               // a queued id finds nothing when its turn comes
  if (!waiting.empty()) Schedule();  // its place is free
}

void HttpClient::Engine::Stop(Transfer& t) {
  if (!t.started) return;
  CurlLibrary::Get()->multi_remove_handle(curl->Handle(), t.easy);
  t.started = false;
  --running;
}

void HttpClient::Poll() {
  boost::asio::io_context& io = engine_->io;
  // A completion may destroy the client: its own context then lives on until the poll returns.
  const std::shared_ptr<boost::asio::io_context> keep = engine_->own;
  io.restart();
  io.poll();
}

void HttpClient::Engine::Collect() {
  if (!curl) curl = NewMulti();
  CURLM* multi = curl->Handle();
  const CurlLibrary* lib = multi ? CurlLibrary::Get() : nullptr;
  // At most a few transfers run at once; the rest wait their turn in order. A burst of requests
  // then costs memory for its requests only, and curl's own lists stay short.
  while (running < options.maxRunning && !waiting.empty()) {
    const auto it = transfers.find(waiting.front());
    waiting.pop_front();
    if (it != transfers.end()) Launch(*it->second);
  }

  // Take every ended transfer out first: completions may start, cancel or destroy.
  std::vector<std::unique_ptr<Transfer>> ended;
  std::vector<HttpResponse> responses;
  const auto takeOut = [&](HttpRequestId id, HttpResponse response) {
    const auto it = transfers.find(id);
    if (it == transfers.end()) return;
    ended.push_back(std::move(it->second));
    transfers.erase(it);
    responses.push_back(std::move(response));
  };
  for (const HttpRequestId id : std::exchange(failedToStart, {})) {
    const auto it = transfers.find(id);
    if (it != transfers.end())
      takeOut(id, HttpResponse{HttpResult::ConnectionError, 0, {}, it->second->setupError});
  }
  int left = 0;
  while (CURLMsg* message = lib ? lib->multi_info_read(multi, &left) : nullptr) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    lib->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    long status = 0;
    lib->easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = message->data.result;
    HttpResponse response;
    response.code = status;
    response.result = ClassifyHttpOutcome(code, status);
    if (t->overflow || code == CURLE_FILESIZE_EXCEEDED) {
      response.result = HttpResult::DataProcessingError;
      response.error = "answer larger than " + std::to_string(t->maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      response.error = t->errorText[0] ? t->errorText : lib->easy_strerror(code);
    } else if (response.result == HttpResult::ProtocolError) {
      response.error = "HTTP " + std::to_string(status);
    }
    Stop(*t);
    takeOut(t->id, std::move(response));
  }
  // Places freed now go to the next in line at once, not after the next frame.
  if (!ended.empty() && !waiting.empty()) Schedule();

  const std::shared_ptr<bool> stillAlive = alive;
  for (std::size_t i = 0; i < ended.size(); ++i) {
    if (!*stillAlive) return;  // a completion destroyed the client: the rest are abandoned
    if (responses[i].result != HttpResult::Success)
      log::Trace("http",
                 std::string(HttpResultName(responses[i].result)) + ": " + responses[i].error);
    ended[i]->finish(responses[i], std::move(ended[i]->body));
  }
  if (*stillAlive && !ended.empty() && transfers.empty()) CloseIdleConnectionsLater();
}

std::unique_ptr<CurlMultiOnAsio> HttpClient::Engine::NewMulti() {
  return std::make_unique<CurlMultiOnAsio>(io, [this] { Collect(); });
}

// curl keeps a finished transfer's connection for the next one but watches no idle socket: one
// the server closes in the meantime (an idle limit of its own, or a server gone) would stay
// half-closed, in CLOSE-WAIT, until a transfer happened to look at it. Letting the multi handle go
// closes its connections, before the usual idle limits of servers run out; the next transfer
// makes a new one.
void HttpClient::Engine::CloseIdleConnectionsLater() {
  idle.expires_after(options.idleConnectionLimit);
  idle.async_wait([this, weak = std::weak_ptr<bool>(alive)](const boost::system::error_code& ec) {
    const auto alive = weak.lock();
    if (ec || !alive || !*alive || !transfers.empty()) return;
    curl.reset();
  });
}

std::size_t HttpClient::InFlight() const {
  return engine_->transfers.size();
}

}  // namespace vg
