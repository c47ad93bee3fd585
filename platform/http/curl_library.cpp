/*
 * Resolves libcurl's functions at run time into one table of pointers that the whole process
 * shares. Get runs Load on its first call and keeps what it returned, a usable table or null, so a
 * failed load is not tried again.
 */
#include "platform/http/curl_library.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "platform/scene/log.h"

namespace vg {
namespace {

// Null when the library or one of its functions is missing.
const CurlLibrary* Load() {
  // RTLD_NOW resolves the library's own symbols here, so a broken installation fails at this call.
  void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!so) {
    log::Warn("http", std::string("cannot load libcurl: ") + dlerror());
    return nullptr;
  }
  static CurlLibrary curl;
  bool complete = true;
  // Goes on after a missing function, so one run logs each name that is absent.
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(so, name));
    if (!function) {
      log::Warn("http", std::string("libcurl has no ") + name);
      complete = false;
    }
  };
  bind(curl.global_init, "curl_global_init");
  bind(curl.easy_init, "curl_easy_init");
  bind(curl.easy_setopt, "curl_easy_setopt");
  bind(curl.easy_getinfo, "curl_easy_getinfo");
  bind(curl.easy_strerror, "curl_easy_strerror");
  bind(curl.easy_cleanup, "curl_easy_cleanup");
  bind(curl.slist_append, "curl_slist_append");
  bind(curl.slist_free_all, "curl_slist_free_all");
  bind(curl.multi_init, "curl_multi_init");
  bind(curl.multi_setopt, "curl_multi_setopt");
  bind(curl.multi_add_handle, "curl_multi_add_handle");
  bind(curl.multi_remove_handle, "curl_multi_remove_handle");
  bind(curl.multi_socket_action, "curl_multi_socket_action");
  bind(curl.multi_info_read, "curl_multi_info_read");
  bind(curl.multi_cleanup, "curl_multi_cleanup");
  if (!complete) return nullptr;
  // Runs before any caller can get the table, since curl's global setup must precede its other
  // functions.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    log::Warn("http", "libcurl would not initialise");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static const CurlLibrary* const library = Load();
  return library;
}

}  // namespace vg
