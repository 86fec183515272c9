#include "server/store/Migrations.h"

namespace server {
namespace {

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
};

}  // namespace

std::span<const Migration> StoreMigrations() { return migrations; }

}  // namespace server
