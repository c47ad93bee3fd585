'use strict';
// The shapes every store answers with, and the order a pair's two ids are kept in.

const { GAMES } = require('../wire');

/** { <game>: { played, won } } with nothing played. */
const emptyGames = () => Object.fromEntries(GAMES.map((g) => [g, { played: 0, won: 0 }]));

/** A player's totals before any game: whole sessions and each game. */
const emptyTotals = () => ({ played: 0, won: 0, games: emptyGames() });

/** A pair's ids in byte order, as the database keeps a pair. */
const ordered = (a, b) => (a < b ? [a, b] : [b, a]);

module.exports = { emptyGames, emptyTotals, ordered };
