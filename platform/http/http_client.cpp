#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <utility>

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
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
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

void EnsureCurl() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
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

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
  EnsureCurl();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  *alive_ = false;
  for (auto& [id, transfer] : transfers_) Stop(*transfer);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpRequestId HttpClient::Send(HttpRequest request, Completion done) {
  return Start(std::move(request), options_.maxResponseBytes,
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
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.id = nextId_++;
  t.request = std::move(request);
  t.maxBytes = maxBytes;
  t.caFile = options_.caFile;
  t.finish = std::move(finish);
  waiting_.push_back(t.id);
  transfers_.emplace(t.id, std::move(transfer));
  return t.id;
}

// Sets the transfer up and hands it to curl; what cannot be set up ends in the next Poll.
void HttpClient::Launch(Transfer& t) {
  HttpRequest request = std::move(t.request);
  t.easy = curl_easy_init();
  const bool post = request.method == "POST";
  if (!t.easy) {
    t.setupError = "cannot create a transfer";
  } else if (!post && request.method != "GET") {
    t.setupError = "method " + request.method + " is not supported";
  } else {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(options_.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
    curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "vellora-games");
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
      hasContentType = hasContentType || lower == "content-type";
      t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (post) {
      // curl would otherwise add a form Content-Type and hold large bodies for "100 continue".
      if (!hasContentType) t.headers = curl_slist_append(t.headers, "Content-Type:");
      t.headers = curl_slist_append(t.headers, "Expect:");
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) == CURLM_OK) {
      t.started = true;
      ++running_;
    } else {
      t.setupError = "cannot start the transfer";
    }
  }
  if (!t.setupError.empty()) failedToStart_.push_back(t.id);
}

void HttpClient::Cancel(HttpRequestId id) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  Stop(*it->second);
  transfers_.erase(it);  // a queued id finds nothing when its turn comes
}

void HttpClient::Stop(Transfer& t) {
  if (!t.started) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  t.started = false;
  --running_;
}

void HttpClient::Poll() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  // At most a few transfers run at once; the rest wait their turn in order. A burst of requests
  // then costs memory for its requests only, and curl's own lists stay short.
  while (running_ < options_.maxRunning && !waiting_.empty()) {
    const auto it = transfers_.find(waiting_.front());
    waiting_.pop_front();
    if (it != transfers_.end()) Launch(*it->second);
  }
  int running = 0;
  curl_multi_perform(multi, &running);

  // Take every ended transfer out first: completions may start, cancel or destroy.
  std::vector<std::unique_ptr<Transfer>> ended;
  std::vector<HttpResponse> responses;
  const auto takeOut = [&](HttpRequestId id, HttpResponse response) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    ended.push_back(std::move(it->second));
    transfers_.erase(it);
    responses.push_back(std::move(response));
  };
  for (const HttpRequestId id : std::exchange(failedToStart_, {})) {
    const auto it = transfers_.find(id);
    if (it != transfers_.end())
      takeOut(id, HttpResponse{HttpResult::ConnectionError, 0, {}, it->second->setupError});
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = message->data.result;
    HttpResponse response;
    response.code = status;
    response.result = ClassifyHttpOutcome(code, status);
    if (t->overflow || code == CURLE_FILESIZE_EXCEEDED) {
      response.result = HttpResult::DataProcessingError;
      response.error = "answer larger than " + std::to_string(t->maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
    } else if (response.result == HttpResult::ProtocolError) {
      response.error = "HTTP " + std::to_string(status);
    }
    Stop(*t);
    takeOut(t->id, std::move(response));
  }

  const std::shared_ptr<bool> alive = alive_;
  for (std::size_t i = 0; i < ended.size(); ++i) {
    if (!*alive) return;  // a completion destroyed the client: the rest are abandoned
    if (responses[i].result != HttpResult::Success)
      log::Trace("http",
                 std::string(HttpResultName(responses[i].result)) + ": " + responses[i].error);
    ended[i]->finish(responses[i], std::move(ended[i]->body));
  }
}

std::size_t HttpClient::InFlight() const {
  return transfers_.size();
}

}  // namespace vg
