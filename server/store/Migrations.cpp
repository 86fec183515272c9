/*
 * Holds the SQL that builds the store's tables, from accounts and sessions to the searches, relay
 * matches and seats that servers share through the database. The steps build on each other, so a
 * new one goes at the end with the next higher number.
 */
#include "server/store/Migrations.h"

namespace server {
namespace {

// Order counts within a step as well: accounts comes before the tables that reference it, and step
// 4 alters a table made in step 3. Its new column allows NULL, so rows already in searches need no
// value. user_name is UNIQUE but may be NULL, and NULLs do not collide, so many accounts can go
// without one. The cascade on relay_seats removes a match's seats with it, which in SQLite needs
// foreign key enforcement switched on.
constexpr Migration migrations[] = {
    {1, R"sql(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL,
    user_name TEXT UNIQUE,
    password_hash TEXT,
    created_at BIGINT NOT NULL
);
CREATE TABLE devices (
    token_hash TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id)
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    expires_at BIGINT NOT NULL
);
CREATE TABLE account_data (
    account_id TEXT NOT NULL REFERENCES accounts(id),
    data_key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account_id, data_key)
);
CREATE TABLE properties (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE owned_records (
    kind TEXT NOT NULL,
    id TEXT NOT NULL,
    owner TEXT NOT NULL REFERENCES accounts(id),
    data TEXT,
    PRIMARY KEY (kind, id)
);
CREATE TABLE matches (
    id TEXT PRIMARY KEY,
    short_code TEXT NOT NULL,
    participants TEXT NOT NULL,
    created_at BIGINT NOT NULL
);
INSERT INTO properties (name, value) VALUES ('currentgameversion', '{"currentgameversion":24}');
)sql"},
    {2, R"sql(
CREATE INDEX sessions_by_expiry ON sessions (expires_at);
)sql"},
    {3, R"sql(
CREATE TABLE servers (
    id TEXT PRIMARY KEY,
    role TEXT NOT NULL,
    host TEXT NOT NULL,
    port INTEGER NOT NULL,
    capacity INTEGER NOT NULL,
    refreshed_at BIGINT NOT NULL
);
CREATE TABLE searches (
    id TEXT PRIMARY KEY,
    front TEXT NOT NULL,
    connection BIGINT NOT NULL,
    account_id TEXT NOT NULL,
    display_name TEXT NOT NULL,
    short_code TEXT NOT NULL,
    skill BIGINT NOT NULL,
    match_data TEXT NOT NULL,
    participant_data TEXT NOT NULL,
    pending_id TEXT,
    pairs INTEGER NOT NULL,
    created_at BIGINT NOT NULL,
    expires_at BIGINT NOT NULL,
    match_id TEXT,
    peer_id INTEGER
);
CREATE INDEX searches_by_code ON searches (short_code, created_at);
CREATE INDEX searches_by_front ON searches (front, connection);
CREATE TABLE relay_matches (
    id TEXT PRIMARY KEY,
    relay_id TEXT NOT NULL,
    short_code TEXT NOT NULL,
    match_data TEXT NOT NULL,
    participants TEXT NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE INDEX relay_matches_by_relay ON relay_matches (relay_id);
CREATE TABLE relay_seats (
    match_id TEXT NOT NULL REFERENCES relay_matches(id) ON DELETE CASCADE,
    peer_id INTEGER NOT NULL,
    token_hash TEXT,
    PRIMARY KEY (match_id, peer_id)
);
)sql"},
    {4, R"sql(
ALTER TABLE searches ADD COLUMN lobby_match TEXT;
)sql"},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const Migration> StoreMigrations() { return migrations; }

}  // namespace server
