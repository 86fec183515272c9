#include "server/store/StoreSql.h"

namespace server::storesql {

std::string NumberedPlaceholders(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    int next = 0;
    bool quoted = false;  // no statement binds inside a literal, but a `?` there stays as it is
    for (char c : sql) {
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted) {
            numbered += '$' + std::to_string(++next);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

}  // namespace server::storesql
