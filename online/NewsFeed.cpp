/*
 * Asks the backend for the news property and puts its text into the panel. GetNewsMessage and
 * Awake both end in SetDisplayText, which does nothing until a text has arrived.
 */
#include "online/NewsFeed.h"

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "online/MyGSManager.h"
#include "online/PropertyReply.h"

void NewsFeed::Awake() {
    Instance = this;
    SetDisplayText();
}

void NewsFeed::GetNewsMessage() {
    BackendClient* client = MyGSManager::Instance ? MyGSManager::Instance->Client() : nullptr;
    if (!client) return;
    client->GetProperty(Constants::GSPropertyShortCode_NewsFeed, [](const BackendReply& reply) {
        std::optional<std::string> message = PropertyReply::String(reply, messagekey);
        // A reply without a message leaves the earlier text in place.
        if (!message) return;
        newsMessage = std::move(message);
        if (Instance) Instance->SetDisplayText();
    });
}

void NewsFeed::SetDisplayText() {
    if (!newsMessage) return;
    if (AllDisplay) AllDisplay->SetActive(true);
    if (NewsDisplay) NewsDisplay->text = *newsMessage;
}
