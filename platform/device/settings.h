#pragma once
// Settings: stored key-value settings with text and float values, kept in a small JSON file in
// the folder they are opened on (the app's SettingsDirectory() of platform/paths, or the
// --config-dir given). Every write is saved at once (written aside, then renamed), so nothing is
// lost when the app is killed. A key holds one kind of value; reading it as the other kind gives
// the fallback, as a missing key does.
//
// The file is read only when it is a regular file of at most MAX_FILE_BYTES, without ever
// waiting on it. One that cannot be used (another kind of file, too large, not a JSON object) is
// one warning and the defaults; the first save then keeps it aside, renamed with a suffix, rather
// than overwrite what someone may want back. Keys this program does not know, and values of other
// kinds, are written back as they were read.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/scene/channel.h"

namespace vg {

class Settings {
 public:
  using Value = std::variant<std::string, float>;

  // Runs synchronously after every write or deletion, with the key.
  Channel<void(const std::string& key)> changed;

  static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;
  static constexpr const char* ASIDE_SUFFIX = ".unreadable";

  // In memory only until Open().
  Settings() = default;
  // Uses `directory`/settings.json (created when first written) and reads what it holds. A file
  // that cannot be used counts as empty. False when the directory cannot be made.
  bool Open(const std::string& directory);
  const std::string& FilePath() const { return path_; }

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::optional<Value> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

  void SetString(std::string_view key, std::string value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

 private:
  void Set(std::string_view key, Value value);
  bool Save();
  void KeepUnreadableFileAside();

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  nlohmann::json document_ = nlohmann::json::object();  // what is saved: values_ and the rest
  bool unreadable_ = false;  // the file on disk could not be used and is still there
};

}  // namespace vg
