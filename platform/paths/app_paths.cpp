/*
 * Works out the app's folders from the running executable's location and from environment
 * variables. Paths are computed afresh on each call; nothing is created or checked for existence.
 */
#include "platform/paths/app_paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vg {
namespace {

constexpr char APP_NAME[] = "vellora-games";

std::filesystem::path ExecutableDirectory() {
  // With an error code the lookup does not throw; on failure the empty path makes AppDataDirectory
  // relative to the working folder.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the next fallback applies.
  return value && *value ? value : nullptr;
}

// $<variable>/vellora-games, else ~/<underHome>/vellora-games, else .vellora-games<suffix> in the
// working folder: the XDG rule for one kind of file.
std::filesystem::path XdgDirectory(const char* variable, const char* underHome, const char* suffix) {
  if (const char* xdg = Environment(variable)) return std::filesystem::path(xdg) / APP_NAME;
  if (const char* home = Environment("HOME"))
    return std::filesystem::path(home) / underHome / APP_NAME;
  return std::string(".") + APP_NAME + suffix;
}

}  // namespace

std::filesystem::path AppDataDirectory() {
  // Normalised as text, without touching the disk: /opt/v/bin/client gives
  // /opt/v/share/vellora-games.
  return (ExecutableDirectory() / ".." / "share" / APP_NAME).lexically_normal();
}

std::filesystem::path SettingsDirectory() {
  return XdgDirectory("XDG_CONFIG_HOME", ".config", "");
}

std::filesystem::path CacheDirectory() {
  return XdgDirectory("XDG_CACHE_HOME", ".cache", "-cache");
}

std::vector<std::filesystem::path> FontDirectories() {
  std::vector<std::filesystem::path> dirs;
  // Goes in first because the order is the search order; the value is taken as one folder, not
  // split into a list.
  if (const char* own = Environment("VELLORA_FONT_DIR")) dirs.emplace_back(own);
  dirs.push_back(AppDataDirectory() / "fonts");
  for (const char* d :
       {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto",
        "/usr/share/fonts/google-noto", "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
    dirs.emplace_back(d);
  return dirs;
}

}  // namespace vg
