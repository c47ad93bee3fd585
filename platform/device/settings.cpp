/*
 * Keeps settings in memory and in one settings.json, which is written out whole after a change.
 * The getters answer from values_, which holds only text and numbers, while Save writes document_,
 * the full JSON object, so entries of other types survive a save. Set and DeleteKey therefore
 * change both, then save, then publish the key. Open gives the store its path and fills both from
 * the file; if the file cannot be used, it sets unreadable_, and the next Save moves that file
 * aside before writing.
 */
#include "platform/device/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/scene/log.h"

namespace vg {

namespace {

// The settings file's text, or why it cannot be used; nullopt text and empty reason when there is
// none. Opened without blocking, so that a FIFO or a device in its place cannot hold the start.
struct FileRead {
  std::optional<std::string> text;
  std::string problem;
};

FileRead ReadSettingsFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // No file yet is the normal first start, so it is not reported as a problem.
    if (errno == ENOENT) return {};
    return {std::nullopt, std::string("cannot be opened: ") + std::strerror(errno)};
  }
  FileRead read;
  struct stat info {};
  // Asking the open descriptor rather than the path makes sure that the file checked is the one
  // read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    read.problem = "is not a regular file";
  } else if (std::size_t(info.st_size) > Settings::MAX_FILE_BYTES) {
    read.problem = "is larger than " + std::to_string(Settings::MAX_FILE_BYTES) + " bytes";
  } else {
    // One byte more than allowed tells a file that grew since fstat.
    std::string text(Settings::MAX_FILE_BYTES + 1, '\0');
    std::size_t done = 0;
    for (;;) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        read.problem = std::string("cannot be read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      done += std::size_t(n);
      // A full buffer means at least one byte over the limit. Stopping here also keeps the next
      // read from asking for zero bytes, which would look like the end of the file.
      if (done == text.size()) {
        read.problem = "is larger than " + std::to_string(Settings::MAX_FILE_BYTES) + " bytes";
        break;
      }
    }
    if (read.problem.empty()) {
      text.resize(done);
      read.text = std::move(text);
    }
  }
  ::close(fd);
  return read;
}

}  // namespace

bool Settings::Open(const std::string& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  path_ = (std::filesystem::path(directory) / "settings.json").string();
  values_.clear();
  document_ = nlohmann::json::object();
  unreadable_ = false;
  FileRead file = ReadSettingsFile(path_);
  if (file.text) {
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // falls through to the check below.
    auto doc = nlohmann::json::parse(*file.text, nullptr, false);
    if (doc.is_object()) {
      // Numbers become floats here, but document_ keeps them as the file had them: 16777217 is
      // read back as 16777216, yet is saved unchanged until Set replaces it.
      for (const auto& [key, v] : doc.items()) {
        if (v.is_string())
          values_[key] = v.get<std::string>();
        else if (v.is_number())
          values_[key] = v.get<float>();
      }
      document_ = std::move(doc);
    } else if (!file.text->empty()) {
      // An empty file does not get here: it counts as having no settings, and is not kept aside.
      file.problem = "is not a JSON object";
    }
  }
  if (!file.problem.empty()) {
    unreadable_ = true;
    log::Warn("settings", path_ + " " + file.problem + "; using the defaults, and keeping it as " +
                              path_ + ASIDE_SUFFIX + " when the settings are next saved");
  }
  // The result speaks of the directory alone; a settings file that could not be used does not make
  // it false.
  return !ec && std::filesystem::is_directory(directory);
}

std::optional<Settings::Value> Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  // A value of the other type counts as missing: a key holding a number gives the fallback here,
  // as one holding text does in GetFloat.
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
    return std::string(fallback);
  return std::get<std::string>(it->second);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
  return std::get<float>(it->second);
}

// document_ is updated first, because value is moved into values_ afterwards. Subscribers run
// last, so they already see the new value, and they are told even when the save failed.
void Settings::Set(std::string_view key, Value value) {
  if (std::holds_alternative<std::string>(value))
    document_[std::string(key)] = std::get<std::string>(value);
  else
    document_[std::string(key)] = std::get<float>(value);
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
  // An unknown key causes neither a write nor a notification. That includes a key whose value in
  // the file is neither text nor a number, which stays in document_.
  if (it == values_.end()) return;
  values_.erase(it);
  document_.erase(std::string(key));
  Save();
  changed.Publish(std::string(key));
}

void Settings::KeepUnreadableFileAside() {
  // Clearing the flag as it is read makes this happen once per Open, so the files Save writes
  // later are not moved aside.
  if (!std::exchange(unreadable_, false)) return;
  // An earlier file kept aside stays too: the next free name.
  std::string aside = path_ + ASIDE_SUFFIX;
  std::error_code ec;
  // With the plain name and "-2" taken, the loop ends at "-3". symlink_status does not follow
  // links, so a link pointing nowhere also counts as taken.
  for (int n = 2; std::filesystem::symlink_status(aside, ec).type() !=
                  std::filesystem::file_type::not_found;
       ++n)
    aside = path_ + ASIDE_SUFFIX + "-" + std::to_string(n);
  std::filesystem::rename(path_, aside, ec);
  if (ec) log::Warn("settings", "cannot keep " + path_ + " aside as " + aside + ": " + ec.message());
}

bool Settings::Save() {
  // Before Open there is no path: settings then live in memory only, and that counts as success.
  if (path_.empty()) return true;
  KeepUnreadableFileAside();
  const std::string aside = path_ + ".new";
  // The replace handler puts a substitute character where text is not valid UTF-8; the default
  // handler would throw.
  const std::string text =
      document_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  // On the disk before the rename, so that a crash or a power cut leaves the old file or the new
  // one, never a renamed file whose contents never arrived.
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool written = fd >= 0;
  // A write may take only part of the text, so each round continues from done. An interrupted call
  // is repeated, and one that writes nothing ends the loop as a failure.
  for (std::size_t done = 0; written && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  written = written && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!written) {
    // A disk that is full leaves what it could take of the file: nothing anyone can use.
    if (fd >= 0) ::unlink(aside.c_str());
    log::Warn("settings", "cannot write " + aside);
    return false;
  }
  std::error_code ec;
  // The new file lies beside the old one, on the same file system, so the rename replaces it in
  // one step.
  std::filesystem::rename(aside, path_, ec);
  if (ec) {
    ::unlink(aside.c_str());
    log::Warn("settings", "cannot replace " + path_ + ": " + ec.message());
  }
  return !ec;
}

}  // namespace vg
