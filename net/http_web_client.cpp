#include "net/http_web_client.h"

namespace vg {
namespace {

WebResult ToWebResult(HttpResult r) {
  switch (r) {
    case HttpResult::InProgress:
      return WebResult::InProgress;
    case HttpResult::Success:
      return WebResult::Success;
    case HttpResult::ConnectionError:
      return WebResult::ConnectionError;
    case HttpResult::ProtocolError:
      return WebResult::ProtocolError;
    case HttpResult::DataProcessingError:
      return WebResult::DataProcessingError;
  }
  return WebResult::ConnectionError;
}

void Fill(WebResponse& out, const HttpResponse& in) {
  out.status = in.code;
  out.body = in.text;
  out.error = in.error;
  out.result = ToWebResult(in.result);
}

// The response a caller holds, with what it takes to cancel its transfer once nobody does.
struct PendingResponse {
  WebResponse response;
  HttpRequestId id = 0;
  std::weak_ptr<HttpClient*> client;  // gone with the client
  ~PendingResponse() {
    if (auto http = client.lock()) (*http)->Cancel(id);  // ignored once the transfer ended
  }
};

}  // namespace

std::shared_ptr<const WebResponse> HttpWebClient::Send(const WebRequest& request) {
  auto pending = std::make_shared<PendingResponse>();
  pending->client = self_;
  std::shared_ptr<WebResponse> response(pending, &pending->response);
  // The completion must not keep the response alive, or dropping it would cancel nothing.
  std::weak_ptr<WebResponse> waiting = response;
  if (request.decodePicture) {
    pending->id =
        http_.GetPicture(request.url, [waiting](TextureRef picture, const HttpResponse& r) {
          if (auto out = waiting.lock()) {
            out->texture = std::move(picture);
            Fill(*out, r);
            if (out->result == WebResult::Success && !out->texture)
              out->result = WebResult::DataProcessingError;
          }
        });
  } else {
    pending->id =
        http_.Send(HttpRequest{request.method, request.url, request.headers, request.body},
                   [waiting](const HttpResponse& r) {
                     if (auto out = waiting.lock()) Fill(*out, r);
                   });
  }
  return response;
}

}  // namespace vg
