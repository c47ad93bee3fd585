// The partner leaving while an overlay is open over the pairing or the gameplay screen.
"use strict";
const test = require("node:test");
const { partnerLeavesAt } = require("./faults_support");

const PLACES = ["the partner's profile", "the exit confirmation", "the chat pause", "the next-question reminder"];

test(`the partner disconnecting on ${PLACES.join(", ")}: told, and a way to a new search`, { timeout: 300000 }, async () => {
  await partnerLeavesAt(PLACES);
});
