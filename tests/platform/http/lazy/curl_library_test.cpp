// A program that makes no request does not load libcurl; its first transfer does. This program is
// not linked with libcurl, as the client is not.
#include "platform/http/curl_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/http/http_client.h"

namespace vg {
namespace {

bool CurlLoaded() {
  void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (so) dlclose(so);
  return so != nullptr;
}

TEST(CurlLibrary, LoadsWithTheFirstTransferNotWithTheClient) {
  ASSERT_FALSE(CurlLoaded());
  HttpClient client;
  EXPECT_FALSE(CurlLoaded());
  bool done = false;
  HttpResponse response;
  // Nothing listens on port 1 here: the transfer ends at once, refused.
  client.Send(HttpRequest{"GET", "http://127.0.0.1:1/", {}, {}}, [&](const HttpResponse& r) {
    response = r;
    done = true;
  });
  EXPECT_FALSE(CurlLoaded());  // queued, not started
  for (int i = 0; i < 500 && !done; ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(CurlLoaded());
  ASSERT_TRUE(done);
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_FALSE(response.error.empty());
  ASSERT_NE(CurlLibrary::Get(), nullptr);
}

}  // namespace
}  // namespace vg
