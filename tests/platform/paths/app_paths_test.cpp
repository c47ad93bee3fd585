/*
 * Checks where settings and cache go for each mix of set, empty and unset variables. The
 * environment belongs to the whole process, so ScopedEnv objects change it for one case and their
 * destructors put it back before the next.
 */
#include "platform/paths/app_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vg {
namespace {

// Sets or unsets an environment variable for the life of the object, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The value is copied because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty old_ means the variable was unset, which differs from set to an empty text.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsAndCacheDirectories, FollowTheXdgRuleThenHomeThenTheWorkingFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string settings, cache;
  };
  // An empty variable counts as unset, so both fall through to the next choice.
  const Case cases[] = {
      {"/xdg", "/home/asha", "/xdg/vellora-games", "/xdg/vellora-games"},
      {"", "/home/asha", "/home/asha/.config/vellora-games", "/home/asha/.cache/vellora-games"},
      {std::nullopt, "/home/asha", "/home/asha/.config/vellora-games",
       "/home/asha/.cache/vellora-games"},
      {std::nullopt, "", ".vellora-games", ".vellora-games-cache"},
      {std::nullopt, std::nullopt, ".vellora-games", ".vellora-games-cache"},
  };
  for (const Case& c : cases) {
    ScopedEnv home("HOME", c.home);
    const std::string where =
        "XDG_*_HOME=" + c.xdg.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)");
    {
      ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
      EXPECT_EQ(SettingsDirectory().string(), c.settings) << where;
    }
    ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
    EXPECT_EQ(CacheDirectory().string(), c.cache) << where;
  }
}

}  // namespace
}  // namespace vg
