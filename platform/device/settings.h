#pragma once
// Settings: stored key-value settings with text and float values, kept in a small JSON file in
// the folder they are opened on (the app's SettingsDirectory() of platform/paths, or the
// --config-dir given). Every write is saved at once (written aside, then renamed), so nothing is
// lost when the app is killed. A key holds one kind of value; reading it as the other kind gives
// the fallback, as a missing key does.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/channel.h"

namespace vg {

class Settings {
 public:
  using Value = std::variant<std::string, float>;

  // Runs synchronously after every write or deletion, with the key.
  Channel<void(const std::string& key)> changed;

  // In memory only until Open().
  Settings() = default;
  // Uses `directory`/settings.json (created when first written) and reads what it holds. An
  // unreadable or broken file counts as empty. False when the directory cannot be made.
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
  bool Save() const;

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace vg
