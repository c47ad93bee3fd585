// The hostile table: for every server event, the payloads a broken or malicious server could send,
// made from the table of keys and types the reference server's own tests check events against.
"use strict";
const path = require("node:path");
const { EVENTS } = require(path.resolve(__dirname, "..", "..", "server", "test", "protocol.js"));
const { eventFrame } = require("./hostile_server");

const MARKUP = '<b>B</b><size=999>S</size><color=red>C</color><span font="200">P</span>';
const DEEP = 100000;
const LONG_LINE = "W".repeat(2000);
const deep = () => "[".repeat(DEEP) + "]".repeat(DEEP);

// A payload of the right shape: every key present with a value of its type.
function sample(schema) {
  if (typeof schema === "string")
    return { string: "Asha Rao", integer: 1, number: 1.5, boolean: true, object: {} }[schema];
  if (schema.arrayOf) return [sample(schema.arrayOf)];
  return Object.fromEntries(Object.entries(schema).map(([k, v]) => [k, sample(v)]));
}

// Every leaf of a sample: [path of keys and indices, type].
function leaves(schema, at = []) {
  if (typeof schema === "string") return [[at, schema]];
  if (schema.arrayOf) return [[at, "array"], ...leaves(schema.arrayOf, [...at, 0])];
  return [[at, "object"].filter(() => at.length > 0), ...Object.entries(schema).flatMap(([k, v]) => leaves(v, [...at, k]))]
    .filter((l) => l.length);
}

const WRONG = { string: 42, integer: "7", number: "x", boolean: "true", object: "x", array: { 0: 1 } };

function setAt(value, at, v) {
  const copy = structuredClone(value);
  let node = copy;
  for (const k of at.slice(0, -1)) node = node[k];
  node[at[at.length - 1]] = v;
  return copy;
}
function mapLeaves(value, schema, type, f) {
  let out = structuredClone(value);
  for (const [at, t] of leaves(schema)) if (t === type && at.length) out = setAt(out, at, f(at));
  return out;
}

// The argument as the module expects it: one text holding JSON.
const asText = (obj) => JSON.stringify(JSON.stringify(obj));

// [label, frame] for every hostile variant of one event.
function hostileFrames(name) {
  const schema = EVENTS[name];
  const good = sample(schema);
  const frames = [
    ["no argument", eventFrame(name)],
    ["null", eventFrame(name, "null")],
    ["a number", eventFrame(name, "5")],
    ["an array", eventFrame(name, "[1,2,3]")],
    ["an object, not a text", eventFrame(name, JSON.stringify(good))],
    ["a text that is not JSON", eventFrame(name, JSON.stringify("not json {"))],
    ["the text null", eventFrame(name, JSON.stringify("null"))],
    ["the text of an array", eventFrame(name, JSON.stringify("[[],{}]"))],
    ["two arguments", eventFrame(name, asText(good), asText(good))],
    ["an argument with a lone surrogate", eventFrame(name, JSON.stringify("{\"a\":1}\ud800"))],
    ["nested 100000 deep", eventFrame(name, deep())],
    ["a text nested 100000 deep", eventFrame(name, JSON.stringify(`{"status":true,"a":${deep()}}`))],
  ];
  for (const [at, type] of leaves(schema)) {
    if (!at.length) continue;
    frames.push([`${at.join(".")} of the wrong type`, eventFrame(name, asText(setAt(good, at, WRONG[type])))]);
  }
  const texts = leaves(schema).filter(([at, t]) => t === "string" && at.length);
  if (texts.length) {
    // 1 MB in each text key, five keys a frame: under the client's 8 MB frame limit, which closes
    // the connection by design.
    for (let k = 0; k < texts.length; k += 5) {
      const group = texts.slice(k, k + 5).map(([at]) => at.join("."));
      const fill = (f) => asText(mapLeaves(good, schema, "string", (at) => (group.includes(at.join(".")) ? f() : "Asha Rao")));
      frames.push([`1 MB in ${group.join(", ")}`, eventFrame(name, fill(() => "W".repeat(1 << 20)))]);
      frames.push([`1 MB of short words in ${group.join(", ")}`, eventFrame(name, fill(() => "ab ".repeat(350000)))]);
    }
    frames.push(["markup in every text", eventFrame(name, asText(mapLeaves(good, schema, "string", () => MARKUP)))]);
    // Lone surrogates: valid frames whose texts decode to ill-formed UTF-8. (Raw bytes that are
    // not UTF-8 fail the whole WebSocket connection, as the protocol demands; see the test.)
    frames.push(["lone surrogates in every text", eventFrame(name, asText(mapLeaves(good, schema, "string", () => "x\ud800y\udfffz\udc00")))]);
  }
  const numeric = leaves(schema).filter(([at, t]) => (t === "integer" || t === "number") && at.length);
  if (numeric.length) {
    for (const [label, raw] of [["negative", "-1"], ["1e308", "1e308"], ["-1e308", "-1e308"], ["2^63", "9223372036854775808"],
      ["-2^63 - 1", "-9223372036854775809"], ["a fraction", "0.5"]]) {
      const marked = mapLeaves(mapLeaves(good, schema, "integer", () => "@@N@@"), schema, "number", () => "@@N@@");
      frames.push([`every number ${label}`, eventFrame(name, JSON.stringify(JSON.stringify(marked).replaceAll('"@@N@@"', raw)))]);
    }
    frames.push(["every number the text NaN", eventFrame(name, asText(mapLeaves(mapLeaves(good, schema, "integer", () => "NaN"), schema, "number", () => "NaN")))]);
  }
  if (texts.length) {
    // Last, so that the screen the table leaves shows them: 2,000 wide letters are far wider than
    // the largest texture, and fewer than the code points a text is cut at.
    frames.push(["a line too long for a texture in every text", eventFrame(name, asText(mapLeaves(good, schema, "string", () => LONG_LINE)))]);
  }
  return frames;
}

module.exports = { EVENTS, hostileFrames, sample, MARKUP };
