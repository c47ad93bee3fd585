/*
 * Formats trace and warning lines and writes them to standard error through one shared printer.
 */
#include "platform/scene/log.h"

#include <cstdio>

namespace vg::log {
namespace {
bool verbose = false;

// A string_view need not end in a zero byte, so each is printed with its length as the precision.
void Print(std::string_view level, std::string_view where, std::string_view what) {
  std::fprintf(stderr, "%.*s[%.*s] %.*s\n", int(level.size()), level.data(), int(where.size()),
               where.data(), int(what.size()), what.data());
}
}  // namespace

void SetVerbose(bool on) {
  verbose = on;
}
bool Verbose() {
  return verbose;
}

void Trace(std::string_view where, std::string_view what) {
  if (verbose) Print("", where, what);
}

// Does not consult the shared verbose flag.
void TraceIf(bool enabled, std::string_view where, std::string_view what) {
  if (enabled) Print("", where, what);
}

void Warn(std::string_view where, std::string_view what) {
  Print("warning: ", where, what);
}

}  // namespace vg::log
