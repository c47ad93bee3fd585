#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>

#include "platform/json/utf8.h"
#include "platform/scene/log.h"

namespace vg {

struct HttpClient::Transfer {
  HttpRequestId id = 0;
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
  for (auto& transfer : transfers_)
    if (transfer->started) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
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
  t.maxBytes = maxBytes;
  t.caFile = options_.caFile;
  t.finish = std::move(finish);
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
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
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
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) == CURLM_OK)
      t.started = true;
    else
      t.setupError = "cannot start the transfer";
  }
  const HttpRequestId id = t.id;
  transfers_.push_back(std::move(transfer));
  return id;
}

void HttpClient::Cancel(HttpRequestId id) {
  const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [id](const auto& t) { return t->id == id; });
  if (it == transfers_.end()) return;
  if ((*it)->started) curl_multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
  transfers_.erase(it);
}

void HttpClient::Poll() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  // Take every ended transfer out first: completions may start, cancel or destroy.
  std::vector<std::unique_ptr<Transfer>> ended;
  std::vector<HttpResponse> responses;
  const auto takeOut = [&](Transfer* which, HttpResponse response) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [which](const auto& t) { return t.get() == which; });
    if (it == transfers_.end()) return;
    ended.push_back(std::move(*it));
    transfers_.erase(it);
    responses.push_back(std::move(response));
  };
  std::vector<Transfer*> unstarted;  // requests that could not even be set up
  for (const auto& t : transfers_)
    if (!t->setupError.empty()) unstarted.push_back(t.get());
  for (Transfer* t : unstarted)
    takeOut(t, HttpResponse{HttpResult::ConnectionError, 0, {}, t->setupError});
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
    curl_multi_remove_handle(multi, message->easy_handle);
    t->started = false;
    takeOut(t, std::move(response));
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
