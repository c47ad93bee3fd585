#pragma once
// Trace and warning lines, always on standard error (standard output belongs to the automation
// interface). Trace lines are dropped unless verbose output is on; warnings always print.
#include <string_view>

namespace vg::log {

void SetVerbose(bool on);
bool Verbose();

// "[where] what" when verbose.
void Trace(std::string_view where, std::string_view what);
// "[where] what" when the component's own trace switch (its isLogsEnable setting) is on.
void TraceIf(bool enabled, std::string_view where, std::string_view what);
// "[where] what" always: something arrived that could not be used and was dropped.
void Warn(std::string_view where, std::string_view what);

}  // namespace vg::log
