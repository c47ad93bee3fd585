/*
 * Picks the folder for the compose cache through the environment, and leaves the variable alone
 * when a cache is already arranged or the folder cannot be made.
 */
#include "app/compose_cache.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/paths/app_paths.h"

namespace vg {

void UseComposeCache() {
  if (std::getenv("XCOMPOSECACHE") || geteuid() == 0) return;  // root's it would not use
  std::error_code ec;
  if (const char* home = std::getenv("HOME");
      home && std::filesystem::is_directory(std::filesystem::path(home) / ".compose-cache", ec))
    return;
  const std::filesystem::path folder = CacheDirectory() / "compose";
  std::filesystem::create_directories(folder, ec);
  // create_directories clears ec when it succeeds, so an error left by the is_directory check does
  // not block this.
  if (!ec) setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace vg
