#pragma once
// The plans a computer player gave up on lately: a tactic at a site (a reactor's square, a
// turret's square, the grid it meant to connect) that failed is set aside for a while, so that the
// fresh strategist decides without it instead of trying the same impossible plan again at once.

#include <string>
#include <vector>

#include "core/Coord.h"

class SetAsidePlans {
public:
    static constexpr float Seconds = 30.0f;

    void SetAside(const std::string& tactic, Coord site, float now);
    bool IsSetAside(const std::string& tactic, Coord site, float now) const;

private:
    struct Plan {
        std::string tactic;
        Coord site;
        float until = 0;
    };
    std::vector<Plan> plans_;
};
