// The automation interface of the real program, headless.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { Client, startServer, tempDir } = require("./driver");

test("ready, panels, screenshot, a refused click, quit with status 0", async () => {
  const configDir = tempDir("vg-e2e-");
  // No server answers on port 1: the loading cover stays, which is what this test looks at.
  const client = new Client({ server: "http://127.0.0.1:1", handshake: { playerId: "u1001" }, configDir });
  try {
    await client.ready();
    assert.deepEqual(await client.shown(), ["LoadingPanel"]);

    const file = path.join(configDir, "loading.png");
    const shot = await client.request("screenshot", { file });
    assert.equal(shot.ok, true);
    assert.deepEqual([shot.width, shot.height], [1080, 1920]);
    assert.equal(fs.readFileSync(file).subarray(1, 4).toString(), "PNG");

    // A button on a hidden panel is not active in the hierarchy; a path that names nothing fails.
    const hidden = await client.click("BadNetworkConnectionPanel/Card/tryAgainBtn");
    assert.deepEqual([hidden.ok, hidden.error], [false, "not active"]);
    assert.equal((await client.click("LoadingPanel/NoSuchButton")).ok, false);
    const title = await client.get("LoadingPanel/TitleTxt");
    assert.equal(title.label.text, "Vellora Games");

    const exit = await client.quit();
    assert.equal(exit.code, 0);
    assert.deepEqual(client.nonJson, [], "standard output carries JSON only");
  } finally {
    client.kill();
  }
});

test("a shown button that is not interactable refuses the click", async () => {
  const server = await startServer({ speed: 4, botAfter: 60 });
  const configDir = tempDir("vg-e2e-");
  const client = new Client({ server: server.url, handshake: { playerId: "u1001" }, configDir });
  try {
    await client.ready();
    await client.untilShown("PairMatchingPanel");
    // While searching, the partner card is shown but its profile button is off.
    const card = "PairMatchingPanel/Cards/matchedPartnerProfilePicFrame/matchingPartnerProfileBtn";
    const button = await client.get(card);
    assert.equal(button.button.interactable, false);
    assert.deepEqual(await client.click(card), { id: client.nextId - 1, ok: false, error: "not interactable" });
    assert.equal((await client.quit()).code, 0);
  } finally {
    client.kill();
    server.stop();
  }
});

test("--help lists every flag and exits 0", async () => {
  const { execFileSync } = require("node:child_process");
  const { CLIENT } = require("./driver");
  const help = execFileSync(CLIENT, ["--help"]).toString();
  for (const flag of ["--server", "--pictures", "--handshake", "--handshake-file", "--headless",
    "--automation", "--ca-file", "--config-dir", "--verbose", "--title", "--window-position"])
    assert.ok(help.includes(flag), flag);
});
