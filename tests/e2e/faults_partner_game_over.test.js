// The partner leaving on the game over.
"use strict";
const test = require("node:test");
const { partnerLeavesAt } = require("./faults_support");

const PLACES = ["the game over"];

test(`the partner disconnecting on ${PLACES.join(", ")}: told, and a way to a new search`, { timeout: 300000 }, async () => {
  await partnerLeavesAt(PLACES);
});
