#include "tutorial/RightSideMessager.h"

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/Player.h"

namespace {

const Prefabs* Templates() { return Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr; }

}  // namespace

void RightSideOfScreenMessage::Init(const std::string& msg, EmptyCallback callback, bool permo) {
    permanent = permo;
    if (Message) Message->text = msg;
    if (permo) {
        if (TapToDismiss) TapToDismiss->SetActive(false);
        return;
    }
    imDoneCallback = std::move(callback);
    Player* one = Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr;
    if (Build* build = one ? one->_Build.get() : nullptr) {
        build->TuteMessageCallback = [self = engine::Handle<RightSideOfScreenMessage>(this)] {
            if (self) self->MessageDismissed();
        };
    }
}

void RightSideOfScreenMessage::MessageDismissed() {
    if (const Prefabs* prefabs = Templates()) engine::Instantiate(prefabs->HitButtonDing);
    if (Message) Message->gameObject()->SetActive(false);
    if (TapToDismiss) TapToDismiss->SetActive(false);
    StartRoutine(WaitToCallBack());
}

engine::Routine RightSideOfScreenMessage::WaitToCallBack() {
    co_await engine::WaitSeconds(permanent ? 0 : CallBackDelay);
    if (imDoneCallback) imDoneCallback();
    co_await engine::WaitSeconds(DestroyDelay);
    engine::Destroy(gameObject());
}

engine::Routine RightSideMessager::DisplayMessage(std::string msg) {
    const Prefabs* prefabs = Templates();
    auto* message = prefabs ? engine::Instantiate<RightSideOfScreenMessage>(prefabs->RightSideOfScreenMessage) : nullptr;
    if (!message) co_return;
    message->Init(msg, [self = engine::Handle<RightSideMessager>(this)] {
        if (self) self->MsgRead();
    }, false);
    displaying = true;
    while (displaying) co_await engine::NextFrame();
}

engine::GameObject* RightSideMessager::CreatePermanent(const std::string& templateName, const std::string& msg) {
    auto* message = engine::Instantiate<RightSideOfScreenMessage>(templateName);
    if (!message) return nullptr;
    message->Init(msg, nullptr, true);
    if (Instance) Instance->LastMessage = message->gameObject();
    return message->gameObject();
}

engine::GameObject* RightSideMessager::CreatePermanentMessage(const std::string& msg) {
    const Prefabs* prefabs = Templates();
    return prefabs ? CreatePermanent(prefabs->RightSideOfScreenMessage, msg) : nullptr;
}

engine::GameObject* RightSideMessager::CreatePermanentBottomMessage(const std::string& msg) {
    const Prefabs* prefabs = Templates();
    return prefabs ? CreatePermanent(prefabs->BottomOfScreenMessage, msg) : nullptr;
}

bool RightSideMessager::DeletePermanentMessage() {
    if (!Instance || !Instance->LastMessage) return false;
    engine::Destroy(Instance->LastMessage.get());
    Instance->LastMessage = nullptr;
    return true;
}

engine::Routine RightSideMessager::ReplacePermanentMessage(std::string msg) {
    if (DeletePermanentMessage()) co_await engine::WaitSeconds(ReplaceDelay);
    CreatePermanentMessage(msg);
}
