// The command line shared by the window harnesses: the build measured (--client), the baseline
// build beside it (--baseline), and the frame probe preloaded into both (--probe).
"use strict";
const path = require("node:path");

const ROOT = path.resolve(__dirname, "../..");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

// [name, program] of each build, ours first.
const builds = [["ours", option("--client", path.join(ROOT, "build/bench/app/vellora-games"))]];
if (option("--baseline", "")) builds.push(["baseline", option("--baseline", "")]);

const PROBE = path.resolve(option("--probe", path.join(ROOT, "build/bench/bench/app/libframe_probe.so")));

module.exports = { option, builds, PROBE };
