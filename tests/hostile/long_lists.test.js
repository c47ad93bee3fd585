// Server lists far longer than any session has: the client reads them in time that grows with
// their length, not with its square. A list of 80,000 players once held the loop for 12.7 s.
"use strict";
const { describe, it } = require("node:test");
const assert = require("node:assert");
const { sendEvent, roundTrip } = require("./hostile_server");
const { withClient, stateOf } = require("./session");

const ME = "u1001";
const NO_PICTURES = { pictures: "http://127.0.0.1:9/" };
const user = { user: [{ user_id: ME, profile_photo: "a.png", gender: "Female", interest: "Male", player_name_en: "Asha Rao",
  player_name_hi: "आशा राव", age: 27, city_name_en: "Pune", city_name_hi: "पुणे", language: "English" }] };

describe("long lists from the server", () => {
  it("the pair data of 80,000 players, three times, is read within seconds", { timeout: 180000 }, async () => {
    await withClient("long lists", { client: NO_PICTURES }, async (client, socket) => {
      await sendEvent(socket, "userConnect", user);
      await client.untilShown("PairMatchingPanel", 20000);
      // 3.2 MB of text, within the frame the client accepts.
      const playerData = Array.from({ length: 80000 }, (_, i) => ({ playerId: `p${i}`, gamePoints: i }));
      playerData.push({ playerId: ME, gamePoints: 42 });
      const started = Date.now();
      for (let i = 0; i < 3; ++i) await sendEvent(socket, "gameStartPlayerDataAction", { status: true, playerData });
      // Read whole, each list costs a few hundred milliseconds in the sanitizer build on a busy
      // machine; walked from its first element for every entry, it cost seconds in an optimised one.
      await roundTrip(socket, 60000, "the lists read").catch((e) => assert.fail(`${e.message}; ${stateOf(client)}`));
      const took = Date.now() - started;
      process.stdout.write(`# three lists of 80,001 players read in ${took} ms\n`);
      assert.ok(took < 15000, `read in ${took} ms`);
    });
  });
});
