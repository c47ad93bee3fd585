#include "platform/device/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/scene/log.h"

namespace vg {

bool Settings::Open(const std::string& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  path_ = (std::filesystem::path(directory) / "settings.json").string();
  values_.clear();
  std::ifstream in(path_, std::ios::binary);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_object()) {
      for (const auto& [key, v] : doc.items()) {
        if (v.is_string())
          values_[key] = v.get<std::string>();
        else if (v.is_number())
          values_[key] = v.get<float>();
      }
    } else if (!text.str().empty()) {
      log::Warn("settings", "ignoring a broken " + path_);
    }
  }
  return !ec && std::filesystem::is_directory(directory);
}

std::optional<Settings::Value> Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
    return std::string(fallback);
  return std::get<std::string>(it->second);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
  return std::get<float>(it->second);
}

void Settings::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  Save();
  changed.Publish(std::string(key));
}

void Settings::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
void Settings::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void Settings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
  changed.Publish(std::string(key));
}

bool Settings::Save() const {
  if (path_.empty()) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    if (std::holds_alternative<std::string>(v))
      doc[key] = std::get<std::string>(v);
    else
      doc[key] = std::get<float>(v);
  }
  const std::string aside = path_ + ".new";
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  // On the disk before the rename, so that a crash or a power cut leaves the old file or the new
  // one, never a renamed file whose contents never arrived.
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool written = fd >= 0;
  for (std::size_t done = 0; written && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  written = written && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!written) {
    log::Warn("settings", "cannot write " + aside);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(aside, path_, ec);
  if (ec) log::Warn("settings", "cannot replace " + path_ + ": " + ec.message());
  return !ec;
}

}  // namespace vg
