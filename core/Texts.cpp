/*
 * A missing entry gives a static empty text that outlives the call.
 */
#include "core/Constants.h"

const std::string& Constants::GetRandomString(RandomStrings whichone) {
    static const std::string none;
    const MultiLangMessage* entry = RandomMessages().Find(whichone);
    return entry ? entry->GetString() : none;
}
