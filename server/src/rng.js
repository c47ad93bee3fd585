'use strict';
// Seeded pseudo-random numbers (mulberry32), so that --seed makes a server's choices repeatable.

function createRng(seed) {
  let a = (Number.isFinite(seed) ? seed : Date.now()) >>> 0;
  const next = () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const rng = {
    next,
    /** integer in [min, maxExclusive) */
    int(min, maxExclusive) { return min + Math.floor(next() * (maxExclusive - min)); },
    /** real number in [min, max) */
    real(min, max) { return min + next() * (max - min); },
    chance(p) { return next() < p; },
    pick(list) { return list[Math.floor(next() * list.length)]; },
    shuffle(list) {
      const out = list.slice();
      for (let i = out.length - 1; i > 0; i -= 1) {
        const j = Math.floor(next() * (i + 1));
        [out[i], out[j]] = [out[j], out[i]];
      }
      return out;
    },
    /** n distinct elements, in random order */
    sample(list, n) { return rng.shuffle(list).slice(0, n); },
  };
  return rng;
}

/** A stable 32-bit hash of a text (FNV-1a), for choices that must depend on an id only. */
function hashText(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i += 1) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

module.exports = { createRng, hashText };
