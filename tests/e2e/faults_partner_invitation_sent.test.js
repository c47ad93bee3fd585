// The partner leaving while the player's invitation to play again waits for an answer.
"use strict";
const test = require("node:test");
const { partnerLeavesAt } = require("./faults_support");

const PLACES = ["the sent invitation"];

test(`the partner disconnecting on ${PLACES.join(", ")}: told, and a way to a new search`, { timeout: 300000 }, async () => {
  await partnerLeavesAt(PLACES);
});
