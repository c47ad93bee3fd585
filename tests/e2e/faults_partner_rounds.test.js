// The partner leaving in each of the three games, and on a round's result.
"use strict";
const test = require("node:test");
const { partnerLeavesAt } = require("./faults_support");

const PLACES = ["the Yes-or-No round", "the Tikora round", "the Glyphara round", "the round result"];

test(`the partner disconnecting on ${PLACES.join(", ")}: told, and a way to a new search`, { timeout: 300000 }, async () => {
  await partnerLeavesAt(PLACES);
});
