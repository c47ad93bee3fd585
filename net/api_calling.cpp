/*
 * Runs web requests as routines: hand the request to the client, wait for the response, report
 * through a callback. APICall builds its request from one of four method kinds and waits with no
 * time limit of its own; GetTextureFromImageURL bounds the wait and calls one of two callbacks.
 * Each keeps the response in a local of the routine, so neither needs its object after the wait.
 */
#include "net/api_calling.h"

#include "platform/scene/log.h"

namespace vg {
namespace {
// Used for the trace text only; a value outside the enum falls through to "?".
std::string_view MethodName(EnumAPIMethods m) {
  switch (m) {
    case EnumAPIMethods::Get:
      return "Get";
    case EnumAPIMethods::PostWithoutToken:
      return "PostWithoutToken";
    case EnumAPIMethods::PostWithoutData:
      return "PostWithoutData";
    case EnumAPIMethods::PostWithToken:
      return "PostWithToken";
  }
  return "?";
}

std::string_view ResultName(WebResult r) {
  switch (r) {
    case WebResult::InProgress:
      return "InProgress";
    case WebResult::Success:
      return "Success";
    case WebResult::ConnectionError:
      return "ConnectionError";
    case WebResult::ProtocolError:
      return "ProtocolError";
    case WebResult::DataProcessingError:
      return "DataProcessingError";
  }
  return "?";
}
}  // namespace

WebRequest APICalling::BuildRequest(const std::string& address, EnumAPIMethods method,
                                    const std::string& jsonText, const std::string& token) {
  WebRequest r;
  r.url = address;
  // Built for every kind but added only for Get and PostWithToken: a Get with token "abc" carries
  // the single header "Authorization: Bearer abc".
  const std::pair<std::string, std::string> auth{"Authorization", "Bearer " + token};
  const std::pair<std::string, std::string> type{"Content-Type", "application/json"};
  const std::pair<std::string, std::string> accept{"Accept", "application/json"};
  switch (method) {
    case EnumAPIMethods::Get:
      r.method = "GET";
      r.headers = {auth};
      break;
    case EnumAPIMethods::PostWithoutToken:
      r.method = "POST";
      r.body = jsonText;
      r.headers = {type, accept};
      break;
    // Both jsonText and token are ignored for this kind, so the body stays empty.
    case EnumAPIMethods::PostWithoutData:
      r.method = "POST";
      r.headers = {type, accept};
      break;
    case EnumAPIMethods::PostWithToken:
      r.method = "POST";
      r.body = jsonText;
      r.headers = {auth, type, accept};
      break;
  }
  return r;
}

Routine APICalling::APICall(std::string address, EnumAPIMethods method, std::string jsonText,
                            std::function<void(bool, const std::string&)> completion,
                            std::string token) {
  // The completion runs here too, without any wait, so a caller waiting for its answer is not left
  // hanging.
  if (!client_) {
    log::Warn("APICalling", "no web client; " + address + " not sent");
    if (completion) completion(false, {});
    co_return;
  }
  apiCallRequest = client_->Send(BuildRequest(address, method, jsonText, token));
  // The local copy keeps the response alive across the wait, whatever becomes of the
  // apiCallRequest member.
  auto response = apiCallRequest;
  auto done = [response] { return response->Done(); };
  co_await WaitUntil{done};
  const bool ok = response->result == WebResult::Success;
  log::Trace("APICalling", std::string(MethodName(method)) +
                               (ok ? " API called successfull---->" + response->body
                                   : " API called not successfull---->" +
                                         std::string(ResultName(response->result))));
  if (completion) completion(ok, response->body);
}

Routine ImageFromURL::GetTextureFromImageURL(std::string address,
                                             std::function<void(TextureRef)> completion,
                                             std::function<void()> onFailure) {
  if (!client_) {
    if (onFailure) onFailure();
    co_return;
  }
  WebRequest request;
  request.url = address;
  request.decodePicture = true;
  auto response = client_->Send(request);
  const bool trace = isLogsEnable;  // the object may be gone once the routine has waited
  // Captured by reference, unlike in APICall: a copy would hold a second reference, and the reset
  // below would no longer drop the last one.
  auto done = [&response] { return response->Done(); };
  // This wait can end with the response still open, hence the second look at Done().
  co_await WaitUntil{done, timeoutSeconds};
  if (!response->Done()) {
    log::TraceIf(trace, "ImageFromURL", "no picture from " + address + " in time; cancelled");
    response.reset();  // the last reference: the transfer is cancelled and its memory freed
    if (onFailure) onFailure();
    co_return;
  }
  // A success without a texture counts as a failure, so the completion never gets an empty
  // texture.
  if (response->result != WebResult::Success || !response->texture) {
    log::TraceIf(trace, "ImageFromURL", "no picture from " + address + ": " + response->error);
    if (onFailure) onFailure();
    co_return;
  }
  if (completion) completion(response->texture);
}

}  // namespace vg
