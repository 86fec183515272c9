#pragma once
// The store's schema as numbered steps. A store runs, in order, every step above the number it has
// recorded; a step, once released, is never edited: changes come as a new step. Every step runs
// on both SQLite and PostgreSQL, so it is written in SQL both read alike (BIGINT for seconds: in
// SQLite it is the same integer column as INTEGER).

#include <span>
#include <string_view>

namespace server {

struct Migration {
    int Number;
    std::string_view Sql;
};

std::span<const Migration> StoreMigrations();

}  // namespace server
