#pragma once
// Where the app's files are: the data it ships (sounds, fonts), which it only reads, and the
// folder it may write its stored settings in. Every caller asks here, so that another platform
// (an Android build) answers with its own app_paths.cpp and no caller changes. The desktop
// answers follow the executable, so that an installed tree can be moved anywhere.
#include <filesystem>
#include <vector>

namespace vg {

// The app's own data: <folder of the executable>/../share/vellora-games. An install puts the
// client in bin/ and its data in share/vellora-games/; a build tree lays out the same (the client
// is built into app/, its data into share/vellora-games/), so both are found by the one rule.
std::filesystem::path AppDataDirectory();

// Where the app may write: $XDG_CONFIG_HOME/vellora-games, else ~/.config/vellora-games, else
// .vellora-games in the working folder.
std::filesystem::path SettingsDirectory();
// Where the app may keep what it can make again: $XDG_CACHE_HOME/vellora-games, else
// ~/.cache/vellora-games, else .vellora-games-cache in the working folder.
std::filesystem::path CacheDirectory();

// The folders font files are looked for in, first to last: $VELLORA_FONT_DIR when set, the
// app's own fonts (AppDataDirectory()/fonts), then the usual system folders of Linux
// distributions.
std::vector<std::filesystem::path> FontDirectories();

}  // namespace vg
