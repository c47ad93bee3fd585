// The client as built and as installed: each reads its sounds and fonts from its own data folder.
// The installed copy is put into a temporary prefix by `cmake --install`, the prefix is moved,
// and the copy plays a round against the bot while the source and build trees are hidden from it
// (an empty folder mounted over each, in a mount namespace of its own), writing its settings to
// the user's config folder.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { startServer, Client, tempDir, CLIENT, ROOT } = require("./driver");

const BUILD = process.env.VG_BUILD_DIR || path.resolve(path.dirname(CLIENT), "..");
const PAIRING = "PairMatchingPanel";
const RESULT = "ResultGameplayRoundOverPanel";
const HANDSHAKE = { gametype: "matchfinding", playerId: "u1001" };
// The dummy audio driver opens the mixer without a sound card, so the clips are really read.
const WITH_AUDIO = ["env", "SDL_AUDIODRIVER=dummy"];

// The command run with the build and source trees hidden.
function hidingTrees(command) {
  return ["unshare", "--user", "--map-root-user", "--mount", "--", "sh", "-c",
    'for d in "$1" "$2"; do mount -t tmpfs vg-hidden "$d" || exit 97; done; shift 2; exec "$@"',
    "hide", BUILD, ROOT, ...command];
}

// The sound and font files the client read, from its trace.
function filesRead(stderr) {
  const read = (pattern) => [...stderr.matchAll(pattern)].map((m) => m[1]).sort();
  return { clips: read(/^\[audio\] clip (.*)$/gm), fonts: read(/^\[text\] font (.*)$/gm) };
}

// Every clip and font the client read came from `data`, and it read all that `data` holds.
function assertReadFrom(data, stderr) {
  const { clips, fonts } = filesRead(stderr);
  assert.deepEqual(clips, ["click.wav", "music.wav"].map((f) => path.join(data, "sounds", f)));
  const shipped = fs.readdirSync(path.join(data, "fonts")).filter((f) => f.endsWith(".ttf"));
  assert.ok(shipped.length > 0, `no fonts in ${data}`);
  assert.deepEqual(fonts, shipped.map((f) => path.join(data, "fonts", f)).sort());
  assert.doesNotMatch(stderr, /font not found|cannot read/);
}

test("the client of the build tree reads its sounds and fonts from the build tree's data folder", async () => {
  const server = await startServer();
  const c = new Client({ server: server.url, handshake: HANDSHAKE, configDir: tempDir("vg-built-"),
    extraArgs: ["--verbose"], command: [...WITH_AUDIO, CLIENT] });
  try {
    await c.ready();
    // A frame drawn: the text engine has loaded its fonts.
    const shot = await c.request("screenshot", { file: path.join(tempDir("vg-built-shot-"), "ready.png") });
    assert.equal(shot.ok, true, shot.error);
    assert.equal((await c.quit()).code, 0);
    assertReadFrom(path.join(BUILD, "share", "vellora-games"), c.stderr);
  } finally {
    c.kill();
    server.stop();
  }
});

test("a copy installed, moved and cut off from its build tree plays a round against the bot", { timeout: 240000 }, async () => {
  const scratch = tempDir("vg-install-");
  const installed = path.join(scratch, "installed");
  const moved = path.join(scratch, "moved");
  const install = spawnSync("cmake", ["--install", BUILD, "--prefix", installed], { encoding: "utf8" });
  assert.equal(install.status, 0, install.stdout + install.stderr);
  fs.renameSync(installed, moved);

  // Hidden: the program built is not there, nor anything of the source tree.
  const [program, ...args] = hidingTrees(["sh", "-c", 'test ! -e "$1" && test -z "$(ls -A "$2")"', "probe", CLIENT, ROOT]);
  const hidden = spawnSync(program, args, { encoding: "utf8" });
  assert.equal(hidden.status, 0, `the trees are not hidden: ${hidden.stderr}`);

  // With this seed the bot game opens with the Yes-or-No round; the server's timers play it out.
  const server = await startServer({ speed: 20, botAfter: 40, extra: ["--seed", "3"] });
  const config = path.join(scratch, "config");
  const c = new Client({ server: server.url, handshake: HANDSHAKE, extraArgs: ["--verbose"],
    command: [...WITH_AUDIO, `XDG_CONFIG_HOME=${config}`, ...hidingTrees([path.join(moved, "bin", "vellora-games")])] });
  try {
    await c.ready();
    await c.until(() => c.activeNamed(PAIRING, "playWithBotBtn"), 30000, "bot offered");
    assert.equal((await c.click(await c.pathOf(PAIRING, "playWithBotBtn"))).ok, true);
    await c.untilShown(RESULT, 90000);
    assert.equal(await c.textOf(RESULT, "roundTitleTxt"), "Round 1");
    const shot = await c.request("screenshot", { file: path.join(scratch, "result.png") });
    assert.equal(shot.ok, true, shot.error);
    assert.ok(fs.statSync(path.join(scratch, "result.png")).size > 0);

    assert.equal((await c.request("settings", { key: "MusicVolumeSlider", value: 0.25 })).ok, true);
    const stored = JSON.parse(fs.readFileSync(path.join(config, "vellora-games", "settings.json"), "utf8"));
    assert.equal(stored.MusicVolumeSlider, 0.25);
    assert.equal((await c.quit()).code, 0);
    assertReadFrom(path.join(moved, "share", "vellora-games"), c.stderr);
  } finally {
    c.kill();
    server.stop();
  }
});
