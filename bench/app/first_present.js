#!/usr/bin/env node
// Start to the first frame on the screen, beside a baseline build in the same run: each run starts
// the program with the frame probe preloaded and tells it to quit after its first frame, and the
// time is from the spawn to the probe's first present (what first_frame.sh times also holds the
// teardown, and whatever the program does after that first present). Runs alternate between the
// builds; the ratio is taken pair by pair.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" node bench/app/first_present.js \
//     --client build/bench/app/vellora-games --baseline <another build>/vellora-games [--runs 15]
"use strict";
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawn } = require("node:child_process");

const { option, builds, PROBE } = require("./builds");
const RUNS = Number(option("--runs", "15"));

function once(program) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vg-first-"));
  const probe = path.join(dir, "frames.bin");
  return new Promise((resolve, reject) => {
    const spawned = process.hrtime.bigint();
    const child = spawn(program, ["--automation", "stdio", "--config-dir", dir, "--server", "http://127.0.0.1:1"],
      { stdio: ["pipe", "ignore", "ignore"], env: { ...process.env, LD_PRELOAD: PROBE, VG_FRAME_PROBE: probe } });
    child.stdin.end('{"cmd":"quit"}\n');
    child.on("error", reject);
    child.on("exit", () => {
      const data = fs.existsSync(probe) ? fs.readFileSync(probe) : Buffer.alloc(0);
      fs.rmSync(dir, { recursive: true, force: true });
      for (let i = 0; i + 24 <= data.length; i += 24)
        if (data.readUInt32LE(i + 8) === 1) return resolve(Number(data.readBigUInt64LE(i) - spawned) / 1e6);
      reject(new Error(`${program}: no frame presented`));
    });
  });
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const spread = (v, digits = 1) =>
  `${median(v).toFixed(digits)} (${Math.min(...v).toFixed(digits)}-${Math.max(...v).toFixed(digits)})`;

async function main() {
  if (!process.env.DISPLAY) throw new Error("no display: run it under xvfb-run");
  const times = builds.map(() => []);
  for (const [, program] of builds) await once(program);  // warm-up, not counted
  for (let r = 0; r < RUNS; ++r)
    for (const [i, [, program]] of builds.entries()) times[i].push(await once(program));
  process.stdout.write(`start to the first present, ms, median (min-max) of ${RUNS} runs:\n`);
  for (const [i, [name]] of builds.entries()) process.stdout.write(`  ${name.padEnd(9)} ${spread(times[i])}\n`);
  if (builds.length === 2)
    process.stdout.write(`  ratio     ${spread(times[0].map((t, k) => t / times[1][k]), 2)}\n`);
}

main().catch((e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});
