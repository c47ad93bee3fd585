-- What the server remembers: each player's totals, each pair's history, who liked whom.
-- Ids are compared byte by byte (COLLATE "C"), as the server orders a pair: the smaller id is
-- player_a whatever the database's locale.

CREATE TABLE players (
  id         text COLLATE "C" PRIMARY KEY,
  played     integer NOT NULL DEFAULT 0,  -- whole sessions
  won        integer NOT NULL DEFAULT 0,
  first_seen timestamptz NOT NULL DEFAULT now(),
  last_seen  timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE player_games (
  player_id text COLLATE "C" NOT NULL REFERENCES players (id),
  game      text NOT NULL,                -- the game's name on the wire
  played    integer NOT NULL DEFAULT 0,   -- finished rounds of that game
  won       integer NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, game)
);

CREATE TABLE pairs (
  player_a text COLLATE "C" NOT NULL,
  player_b text COLLATE "C" NOT NULL,
  seq      bigint GENERATED ALWAYS AS IDENTITY,  -- the order the pairs first met in
  met      integer NOT NULL DEFAULT 0,
  played   integer NOT NULL DEFAULT 0,
  won_a    integer NOT NULL DEFAULT 0,
  won_b    integer NOT NULL DEFAULT 0,
  PRIMARY KEY (player_a, player_b),
  CHECK (player_a < player_b)
);

CREATE TABLE pair_games (
  player_a text COLLATE "C" NOT NULL,
  player_b text COLLATE "C" NOT NULL,
  game     text NOT NULL,
  played   integer NOT NULL DEFAULT 0,
  won_a    integer NOT NULL DEFAULT 0,
  won_b    integer NOT NULL DEFAULT 0,
  PRIMARY KEY (player_a, player_b, game),
  FOREIGN KEY (player_a, player_b) REFERENCES pairs (player_a, player_b)
);
-- A player's history is every row with the player on either side.
CREATE INDEX pair_games_by_player_b ON pair_games (player_b);

CREATE TABLE likes (
  liker_id   text COLLATE "C" NOT NULL,
  liked_id   text COLLATE "C" NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (liker_id, liked_id)
);

-- A store.json taken in, by the digest of its content, so that it is never counted twice.
CREATE TABLE imports (
  digest      text PRIMARY KEY,
  source      text NOT NULL,
  imported_at timestamptz NOT NULL DEFAULT now()
);
