// The partner leaving after inviting the player to play again.
"use strict";
const test = require("node:test");
const { partnerLeavesAt } = require("./faults_support");

const PLACES = ["the received invitation"];

test(`the partner disconnecting on ${PLACES.join(", ")}: told, and a way to a new search`, { timeout: 300000 }, async () => {
  await partnerLeavesAt(PLACES);
});
