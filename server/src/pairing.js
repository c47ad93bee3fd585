'use strict';
// Who is paired with whom, from the search queue as it stands. Pure: the queue may be this
// process's own or the one every process shares in Redis; either way each process pairs the
// searches it runs itself (with anyone), so the pair's room runs where one of the two is.

/**
 * @param entries  queue entries, oldest search first:
 *                 { id, token, kind: 'random'|'challenge', target, elapsed, gender, interest }
 * @param isOwn    entry => true for a search this process runs
 * @param durations  minSearchBeforePair, anyPartnerAfter
 * @returns [{ a, b, kind }] with `a` always an own search; nobody twice
 */
function choosePairs(entries, isOwn, durations) {
  const ready = (e) => e.elapsed >= durations.minSearchBeforePair;
  const byId = new Map(entries.map((e) => [e.id, e]));
  const taken = new Set();
  const free = (e) => e && !taken.has(e.id) && ready(e);
  const pairs = [];
  const pair = (a, b, kind) => { taken.add(a.id); taken.add(b.id); pairs.push({ a, b, kind }); };

  // Challenges first: the named person, if searching or challenging back.
  const challenged = new Set();
  for (const e of entries) if (e.kind === 'challenge') challenged.add(e.target);
  for (const a of entries) {
    if (a.kind !== 'challenge' || !isOwn(a) || !free(a)) continue;
    const b = byId.get(a.target);
    if (!free(b) || b === a) continue;
    if (b.kind === 'challenge' && b.target !== a.id) continue;
    pair(a, b, 'challenge');
  }

  // A searcher whom a waiting challenge names is kept for that challenge.
  const open = entries.filter((e) => e.kind === 'random' && free(e) && !challenged.has(e.id));
  const suits = (x, y) => x.interest === y.gender && y.interest === x.gender;
  const longWaiting = (x) => x.elapsed >= durations.anyPartnerAfter;
  for (const a of open) {
    if (taken.has(a.id) || !isOwn(a)) continue;
    const other = (o) => o !== a && !taken.has(o.id);
    const b = open.find((o) => other(o) && suits(a, o)) || (longWaiting(a) && open.find((o) => other(o) && longWaiting(o)));
    if (b) pair(a, b, 'random');
  }
  return pairs;
}

module.exports = { choosePairs };
