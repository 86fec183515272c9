#pragma once
// The change-log screen: per build its title, then its items, each on its own line after "* ".

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

struct ChangeLog;

class LogWriter : public engine::Component {
public:
    // The templates of an entry's title and of its item list (each with a text), and where they go.
    engine::Handle<engine::GameObject> Title, Points, Content;

    void AddChangeLog(const ChangeLog& log);
    // "* first\n* second": no line break after the last; nothing for no items.
    static std::string pointsToString(const std::vector<std::string>& points);

protected:
    void Start() override;
};
