#pragma once
// APICalling: one HTTPS request with a JSON body; the completion always runs, with the success flag
// and the response body. ImageFromURL: one picture download into a texture; the completion runs
// only when a picture arrived. Both are created by a caller for one use, and their routines run on
// the caller's component (StartRoutine), so they end when the caller becomes inactive. A routine
// touches its object only until its first wait, so the object may be a local of the caller.
#include <functional>
#include <string>

#include "core/enums.h"
#include "net/web_requests.h"
#include "platform/scene/routine.h"
#include "platform/ui/sprite.h"

namespace vg {

class APICalling {
 public:
  explicit APICalling(WebClient* client) : client_(client) {}
  bool isLogsEnable = false;
  std::shared_ptr<const WebResponse> apiCallRequest;

  static WebRequest BuildRequest(const std::string& address, EnumAPIMethods method,
                                 const std::string& jsonText, const std::string& token);
  Routine APICall(std::string address, EnumAPIMethods method, std::string jsonText,
                  std::function<void(bool success, const std::string& body)> completion,
                  std::string token = {});

 private:
  WebClient* client_;
};

class ImageFromURL {
 public:
  explicit ImageFromURL(WebClient* client) : client_(client) {}
  bool isLogsEnable = false;
  // How long a picture is waited for, the time after which every caller goes on with a default
  // picture. The download is then cancelled, and so it is when the caller's component is
  // disabled first: nothing goes on downloading for nobody.
  float timeoutSeconds = 10;

  // onFailure, when given, runs instead when the download or decoding fails or times out; callers
  // that wait for a picture use it to go on at once.
  Routine GetTextureFromImageURL(std::string address, std::function<void(TextureRef)> completion,
                                 std::function<void()> onFailure = {});
  // The whole texture, pivot in the middle.
  static Sprite GetSpriteFromTexture(TextureRef texture) { return Sprite::Of(std::move(texture)); }

 private:
  WebClient* client_;
};

}  // namespace vg
