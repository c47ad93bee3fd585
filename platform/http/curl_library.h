#pragma once
// libcurl, loaded with the first transfer instead of with the program. It brings two dozen
// libraries of its own (TLS, LDAP, Kerberos, SSH, IDN), whose loading and linking was a tenth of
// the time to the first frame, which makes no request.
//
//   if (const CurlLibrary* curl = CurlLibrary::Get()) curl->easy_init();
#include <curl/curl.h>

namespace vg {

struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_setopt) multi_setopt;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_socket_action) multi_socket_action;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_cleanup) multi_cleanup;

  // The library, loaded and initialised at the first call; null, with a warning once, when it
  // cannot be loaded, so that every transfer fails to start.
  static const CurlLibrary* Get();
};

}  // namespace vg
