#pragma once
// The command line of the vellora-games program; every flag also has an environment variable.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vg {

struct AppOptions {
  std::string server = "http://127.0.0.1:3000";  // --server, VELLORA_SERVER
  std::string pictures;       // --pictures, VELLORA_PICTURES (default <server>/pictures/)
  std::string pingHost;       // --ping-host, VELLORA_PING_HOST (default: the server's host)
  std::string handshake;      // --handshake, VELLORA_HANDSHAKE
  std::string handshakeFile;  // --handshake-file, VELLORA_HANDSHAKE_FILE
  bool headless = false;      // --headless, VELLORA_HEADLESS=1
  std::string automation;     // --automation stdio, VELLORA_AUTOMATION
  std::string caFile;         // --ca-file, VELLORA_CA_FILE
  std::string configDir;      // --config-dir, VELLORA_CONFIG_DIR
  bool verbose = false;       // --verbose, VELLORA_VERBOSE=1
  bool help = false;

  // The window: its title (--title, VELLORA_TITLE; default "vellora-games") and where it opens
  // (--window-position X,Y, VELLORA_WINDOW_POSITION; default centred), read into windowAt.
  std::string title;
  std::string windowPosition;
  std::optional<std::pair<int, int>> windowAt;
};

// Reads the environment first, then the arguments, which win. On a bad command line, returns
// nothing and sets error.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace vg
