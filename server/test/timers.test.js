'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Clock } = require('../src/timers');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('timers follow the speed, pause and resume, and end with their group', async (t) => {
  await t.test('a game second lasts 1/speed real seconds', async () => {
    const g = new Clock({ speed: 100 }).group('g');
    const start = Date.now();
    await new Promise((resolve) => g.after(5, resolve));
    const took = Date.now() - start;
    assert.ok(took >= 45 && took < 400, `5 game seconds at speed 100 took ${took} ms`);
  });

  await t.test('a countdown ticks down to its last value, then is done', async () => {
    const g = new Clock({ speed: 200 }).group('g');
    const seen = [];
    await new Promise((resolve) => g.countdown(3, { last: 1, onTick: (n) => seen.push(n), onDone: () => { seen.push('done'); resolve(); } }));
    await new Promise((resolve) => g.countdown(2, { last: 0, onTick: (n) => seen.push(n), onDone: () => { seen.push('deadline'); resolve(); } }));
    assert.deepEqual(seen, [3, 2, 1, 'done', 2, 1, 0, 'deadline']);
    assert.equal(g.size, 0);
  });

  await t.test('a cancelled countdown stops ticking', async () => {
    const g = new Clock({ speed: 200 }).group('g');
    const seen = [];
    const c = g.countdown(5, { onTick: (n) => { seen.push(n); if (n === 4) c.cancel(); } });
    await sleep(60);
    assert.deepEqual(seen, [5, 4]);
    assert.equal(g.size, 0);
  });

  await t.test('a pause keeps what is left of each timer', async () => {
    const g = new Clock({ speed: 20 }).group('g'); // 1 game second = 50 ms
    let firedAt = 0;
    const start = Date.now();
    g.after(2, () => { firedAt = Date.now() - start; });
    await sleep(50);
    g.pause();
    await sleep(150);
    assert.equal(firedAt, 0, 'nothing fires while paused');
    let late = false;
    g.after(0, () => { late = true; });
    await sleep(20);
    assert.equal(late, false, 'a timer made during the pause waits for the resume');
    g.resume();
    await sleep(120);
    assert.ok(late);
    assert.ok(firedAt >= 230 && firedAt < 330, `fired after ${firedAt} ms: 50 before the pause, 150 paused, 50 after`);
  });

  await t.test('dispose cancels everything and refuses new timers; the clock counts what is pending', async () => {
    const clock = new Clock({ speed: 100 });
    const g = clock.group('room 1');
    const h = clock.group('room 2');
    let fired = 0;
    g.after(1, () => { fired += 1; });
    g.countdown(3, { onTick: () => { fired += 1; } });
    h.after(1, () => {});
    assert.deepEqual(clock.pending(), { total: 3, byName: { 'room 1': 2, 'room 2': 1 } });
    g.dispose();
    g.after(0, () => { fired += 100; });
    assert.deepEqual(clock.pending(), { total: 1, byName: { 'room 2': 1 } });
    await sleep(50);
    assert.equal(fired, 1, 'only the first tick of the countdown ran, at once');
  });

  await t.test('a failing callback is reported and the others still run', async () => {
    const errors = [];
    const g = new Clock({ speed: 100, onError: (e) => errors.push(e.message) }).group('g');
    let ran = false;
    g.after(0, () => { throw new Error('boom'); });
    g.after(0, () => { ran = true; });
    await sleep(20);
    assert.deepEqual(errors, ['boom']);
    assert.ok(ran);
  });
});
