/*
 * Builds the change-log screen by copying two templates per entry, one for the title and one for
 * the joined items, in the order the logs are listed. A missing template skips only its own part.
 */
#include "frontend/debug/LogWriter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "frontend/credits/ChangeLogs.h"

namespace {

void Copy(const engine::GameObject* original, engine::GameObject& content, const std::string& text) {
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(*original, &content.transform());
    auto* label = copy ? copy->GetComponentInChildren<engine::Text>() : nullptr;
    if (!label) return;
    label->text = text;
    // As tall as its lines.
    if (auto* rect = copy->GetComponent<engine::UIRect>()) {
        // Three items contain two line breaks, so they count as 3 lines; at font size 20 the
        // height is 3 * 20 * 1.3 = 78. Empty text still counts as one line.
        const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
        rect->size.y = lines * static_cast<float>(label->fontSize) * 1.3f;
    }
}

}  // namespace

std::string LogWriter::pointsToString(const std::vector<std::string>& points) {
    std::string text;
    for (const std::string& point : points) {
        // Text is empty only before the first point, since "* " is added even for an empty one.
        if (!text.empty()) text += "\n";
        text += "* " + point;
    }
    return text;
}

void LogWriter::AddChangeLog(const ChangeLog& log) {
    engine::GameObject* content = Content.get();
    if (!content) return;
    Copy(Title.get(), *content, log.Title);
    Copy(Points.get(), *content, pointsToString(log.Items));
}

void LogWriter::Start() {
    for (const ChangeLog& log : ChangeLogs::Logs()) AddChangeLog(log);
}
