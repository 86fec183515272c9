#pragma once
// The store's schema as numbered steps. A store runs, in order, every step above the number it has
// recorded; a step, once released, is never edited: changes come as a new step.

#include <span>
#include <string_view>

namespace server {

struct Migration {
    int Number;
    std::string_view Sql;
};

std::span<const Migration> StoreMigrations();

}  // namespace server
