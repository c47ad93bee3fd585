// The real program on a machine without a display or a sound card, as a server or a fresh
// container is: it says what is missing in one line, never in the libraries' own noise.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { setTimeout: delay } = require("node:timers/promises");
const { Client, tempDir } = require("./driver");

// This process's environment with no display and no video driver chosen, plus `extra`.
function bareEnvironment(extra = {}) {
  const env = { ...process.env, ...extra };
  for (const name of ["DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"]) if (!(name in extra)) delete env[name];
  return env;
}
const linesOf = (text) => text.split("\n").filter((line) => line.trim() !== "");

// No server answers on port 1: nothing here needs one.
const SERVER = "http://127.0.0.1:1";

for (const [what, extra, reason] of [
  ["no display named", {}, "DISPLAY and WAYLAND_DISPLAY are not set"],
  // A display number no X server serves: SDL must not fall back to a window nobody sees.
  ["a display that does not answer", { DISPLAY: ":1987" }, "x11 not available"],
]) {
  test(`with ${what}, the window client stops with status 2 and one line saying what to do`, async () => {
    const client = new Client({ server: SERVER, handshake: { playerId: "u1001" }, configDir: tempDir("vg-bare-"),
      headless: false, env: bareEnvironment(extra) });
    try {
      const exit = await Promise.race([client.exit, delay(20000, "still running after 20 s", { ref: false })]);
      assert.deepEqual(exit, { code: 2, signal: null });
      const lines = linesOf(client.stderr);
      assert.equal(lines.length, 1, client.stderr);
      assert.match(lines[0], new RegExp(`^vellora-games: no display \\(${reason}\\); .*xvfb-run ./run.*--headless --automation stdio`));
    } finally {
      client.kill();
    }
  });
}

test("headless with no sound device, the client plays silently and keeps the sound library's reports off the terminal", async () => {
  // ALSA with a device that does not exist fails as it does on a machine without a sound card.
  const env = bareEnvironment({ SDL_AUDIODRIVER: "alsa", AUDIODEV: "vg-no-such-device" });
  const start = async (extraArgs) => {
    const client = new Client({ server: SERVER, handshake: { playerId: "u1001" }, configDir: tempDir("vg-bare-"), env, extraArgs });
    try {
      await client.ready();
      assert.equal((await client.quit()).code, 0);
      return linesOf(client.stderr);
    } finally {
      client.kill();
    }
  };
  // Traced, the missing device is one line of the client's, with ALSA's own account beside it:
  // the fixture really makes ALSA fail.
  const traced = await start(["--verbose"]);
  assert.equal(traced.filter((line) => /^\[audio\] no audio device, playing silently/.test(line)).length, 1, traced.join("\n"));
  assert.ok(traced.some((line) => /^ALSA lib .*vg-no-such-device/.test(line)), traced.join("\n"));

  const quiet = await start([]);
  assert.deepEqual(quiet.filter((line) => /ALSA|audio/i.test(line)), []);
});
