/*
 * Keeps one entry per tactic and site with the time it ends. SetAside clears out ended entries and
 * extends a repeated one; IsSetAside checks the time itself, so ended entries still listed do not
 * count.
 */
#include "ai/SetAsidePlans.h"

#include <algorithm>

void SetAsidePlans::SetAside(const std::string& tactic, Coord site, float now) {
    std::erase_if(plans_, [now](const Plan& plan) { return plan.until <= now; });
    for (Plan& plan : plans_)
        if (plan.tactic == tactic && plan.site == site) {
            plan.until = now + Seconds;
            return;
        }
    plans_.push_back({tactic, site, now + Seconds});
}

bool SetAsidePlans::IsSetAside(const std::string& tactic, Coord site, float now) const {
    return std::any_of(plans_.begin(), plans_.end(), [&](const Plan& plan) {
        return plan.until > now && plan.tactic == tactic && plan.site == site;
    });
}
