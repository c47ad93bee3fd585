/*
 * Turns the environment and the argument list into one AppOptions through a single table, so a
 * flag and its variable land in the same field. The arguments overwrite what the environment gave,
 * and only then are the combined values checked and the derived ones filled in, so a bad value is
 * refused whichever way it came. The first error found ends the parse.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

namespace vg {
namespace {

// Each row sets exactly one of the two member pointers and leaves the other null; the parser tests
// one and uses the other unchecked, so a row with neither would crash it.
struct Flag {
  const char* name;
  const char* env;
  std::string AppOptions::*text;  // a flag with a value
  bool AppOptions::*on;           // a switch
};

// A new row is read from both the environment and the command line, but the usage text is written
// by hand and needs its own entry.
const Flag FLAGS[] = {
    {"--server", "VELLORA_SERVER", &AppOptions::server, nullptr},
    {"--pictures", "VELLORA_PICTURES", &AppOptions::pictures, nullptr},
    {"--ping-host", "VELLORA_PING_HOST", &AppOptions::pingHost, nullptr},
    {"--handshake", "VELLORA_HANDSHAKE", &AppOptions::handshake, nullptr},
    {"--handshake-file", "VELLORA_HANDSHAKE_FILE", &AppOptions::handshakeFile, nullptr},
    {"--automation", "VELLORA_AUTOMATION", &AppOptions::automation, nullptr},
    {"--ca-file", "VELLORA_CA_FILE", &AppOptions::caFile, nullptr},
    {"--config-dir", "VELLORA_CONFIG_DIR", &AppOptions::configDir, nullptr},
    {"--title", "VELLORA_TITLE", &AppOptions::title, nullptr},
    {"--window-position", "VELLORA_WINDOW_POSITION", &AppOptions::windowPosition, nullptr},
    {"--headless", "VELLORA_HEADLESS", nullptr, &AppOptions::headless},
    {"--verbose", "VELLORA_VERBOSE", nullptr, &AppOptions::verbose},
};

}  // namespace

const char* AppUsage() {
  return R"(usage: vellora-games [options]

  --server URL           game server base URL: Socket.IO and the two HTTPS endpoints
                         (default http://127.0.0.1:3000)                     VELLORA_SERVER
  --pictures URL         picture storage base URL, ending with '/' (default <server>/pictures/)
                                                                              VELLORA_PICTURES
  --ping-host HOST       host the connectivity check pings (default: the server's host)
                                                                              VELLORA_PING_HOST
  --handshake JSON       what the host app answers to getcustomerId, e.g.
                         {"gametype":"matchfinding","playerId":"u1001"}       VELLORA_HANDSHAKE
  --handshake-file FILE  the same, read from a file                           VELLORA_HANDSHAKE_FILE
  --headless             no window: the same loop, drawn only for screenshots VELLORA_HEADLESS=1
  --automation stdio     the automation interface on standard input and output
                                                                              VELLORA_AUTOMATION
  --ca-file PEM          extra trust anchors for wss and https (test servers) VELLORA_CA_FILE
  --config-dir DIR       where the sound and music settings are kept          VELLORA_CONFIG_DIR
  --verbose              trace lines on standard error                        VELLORA_VERBOSE=1
  --title TEXT           the window's title (default vellora-games)           VELLORA_TITLE
  --window-position X,Y  where the window opens on the desktop (default: centred)
                                                                              VELLORA_WINDOW_POSITION
  --help                 this text
)";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  AppOptions o;
  for (const Flag& f : FLAGS) {
    const char* value = std::getenv(f.env);
    if (!value) continue;
    // A switch's variable turns it on only as exactly 1 or true; TRUE, yes and an empty value all
    // leave it off.
    if (f.text)
      o.*(f.text) = value;
    else
      o.*(f.on) = std::string(value) == "1" || std::string(value) == "true";
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // The parse goes on after this, so an unknown option later in the list still fails instead
      // of showing the help.
      o.help = true;
      continue;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : FLAGS)
      if (a == f.name) flag = &f;
    if (!flag) {
      error = "unknown option " + a;
      return std::nullopt;
    }
    // A switch takes no value and can only be turned on here: with VELLORA_VERBOSE=1 set, no
    // argument undoes it.
    if (flag->on) {
      o.*(flag->on) = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The next argument is the value whatever it looks like: --title --verbose sets the title to
    // --verbose and leaves the switch off.
    o.*(flag->text) = args[++i];
  }
  if (!o.automation.empty() && o.automation != "stdio") {
    error = "--automation supports only stdio";
    return std::nullopt;
  }
  if (!o.windowPosition.empty()) {
    int x = 0, y = 0;
    char end = 0;
    // The extra %c catches trailing text: 10,20 converts two items and passes, while 10,20px
    // converts three and 10 only one, so both fail.
    if (std::sscanf(o.windowPosition.c_str(), "%d,%d%c", &x, &y, &end) != 2) {
      error = "--window-position needs X,Y (two whole numbers)";
      return std::nullopt;
    }
    o.windowAt = std::pair{x, y};
  }
  while (!o.server.empty() && o.server.back() == '/') o.server.pop_back();
  // The server has lost its trailing slashes by now, so the default has exactly one before
  // pictures. A value the user gave is kept as it is, its ending unchecked.
  if (o.pictures.empty()) o.pictures = o.server + "/pictures/";
  return o;
}

}  // namespace vg
