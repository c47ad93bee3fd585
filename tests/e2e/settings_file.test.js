// The stored-settings file as the real client meets it: whatever lies at settings.json, the client
// starts, shows the defaults and keeps what it could not read; a file it can read loses none of
// its keys; a write the disk does not take leaves nothing half-written behind.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { startServer, Client, tempDir } = require("./driver");

const PAIRING = "PairMatchingPanel";
const SOUND = "SoundTglBtnState";

// A client on the pairing screen with `dir` as its config folder, its sound card open.
async function withSoundCard(server, dir, body) {
  const c = new Client({ server: server.url, handshake: { gametype: "matchfinding", playerId: "u1001" }, configDir: dir });
  try {
    await c.ready();
    await c.untilShown(PAIRING, 20000);
    await c.click(await c.pathOf(PAIRING, "soundSettingsBtn"));
    await body(c, () => c.textOf(PAIRING, "soundToggleTxt"), async () => c.click(await c.pathOf(PAIRING, "soundToggleBtn")));
    const exit = await c.quit();
    assert.deepEqual(exit, { code: 0, signal: null }, c.stderr.slice(-2000));
    return c.stderr;
  } finally {
    c.kill();
  }
}

const kind = (p) => {
  const s = fs.lstatSync(p);
  return s.isSymbolicLink() ? "symlink" : s.isFIFO() ? "fifo" : s.isFile() ? "file" : "other";
};
const stored = (dir) => JSON.parse(fs.readFileSync(path.join(dir, "settings.json"), "utf8"));

test("a settings file the client cannot use: the defaults, one warning, and the file kept aside", { timeout: 120000 }, async () => {
  const server = await startServer();
  const big = JSON.stringify({ [SOUND]: "ON", padding: "x".repeat(1 << 20) });
  const cases = [
    { name: "a link to /dev/zero", make: (f) => fs.symlinkSync("/dev/zero", f), kept: "symlink" },
    { name: "a FIFO nobody writes", make: (f) => execFileSync("mkfifo", [f]), kept: "fifo" },
    { name: "a 1 MB file", make: (f) => fs.writeFileSync(f, big), kept: "file" },
  ];
  try {
    for (const { name, make, kept } of cases) {
      const dir = tempDir("vg-settings-");
      const file = path.join(dir, "settings.json");
      make(file);
      const log = await withSoundCard(server, dir, async (c, caption, toggle) => {
        assert.equal(await caption(), "Sound: Off", `${name}: the default`);
        await toggle();
        assert.equal(await caption(), "Sound: On", name);
      });
      assert.equal((log.match(/\[settings\]/g) || []).length, 1, `${name}: one warning\n${log.slice(-2000)}`);
      assert.equal(kind(file), "file", `${name}: a regular file written in its place`);
      assert.ok(fs.statSync(file).size < 1024, name);
      assert.equal(stored(dir)[SOUND], "ON", name);
      assert.equal(kind(file + ".unreadable"), kept, `${name}: kept aside as it was`);
    }
  } finally {
    server.stop();
  }
});

test("what the client writes keeps every key it read, and a write the disk refuses leaves no file behind", { timeout: 120000 }, async () => {
  const server = await startServer();
  try {
    // Keys of another program, or of a later version, and values of kinds this one never writes.
    const dir = tempDir("vg-settings-");
    const file = path.join(dir, "settings.json");
    const theirs = { theme: "dark", window: { x: 10, y: 20 }, recent: [1, 2], beta: true, [SOUND]: "OFF" };
    fs.writeFileSync(file, JSON.stringify(theirs));
    await withSoundCard(server, dir, async (c, caption, toggle) => {
      await toggle();
      assert.equal(await caption(), "Sound: On");
    });
    assert.deepEqual({ ...stored(dir), SoundVolumeSlider: undefined }, { ...theirs, [SOUND]: "ON", SoundVolumeSlider: undefined });

    // A text that is not JSON is kept aside whole before the first write.
    const broken = '{"SoundTglBtnState": "ON", "MusicVolu';
    fs.writeFileSync(file, broken);
    await withSoundCard(server, dir, async (c, caption, toggle) => {
      assert.equal(await caption(), "Sound: Off");
      await toggle();
    });
    assert.equal(fs.readFileSync(file + ".unreadable", "utf8"), broken);
    assert.equal(stored(dir)[SOUND], "ON");

    // A full disk: the file written aside cannot be completed.
    const before = fs.readFileSync(file, "utf8");
    fs.symlinkSync("/dev/full", file + ".new");
    await withSoundCard(server, dir, async (c, caption, toggle) => {
      await toggle();
      assert.ok(!fs.existsSync(file + ".new"), "nothing half-written left");
      assert.equal(fs.readFileSync(file, "utf8"), before, "the last good file stays");
      await toggle();
      await toggle();
      assert.equal(await caption(), "Sound: Off");
    });
    assert.equal(stored(dir)[SOUND], "OFF", "the next writes go through");
    assert.deepEqual(fs.readdirSync(dir).sort(), ["settings.json", "settings.json.unreadable"]);
  } finally {
    server.stop();
  }
});
