#pragma once
// A list taller than its window: its rows stack down the content, only those inside the window
// show, and up, down (or the mouse wheel) scroll it a row at a time.

#include "engine/Handle.h"
#include "engine/UISelectables.h"

class ScrollList : public engine::Selectable {
public:
    engine::Handle<engine::GameObject> Content;
    float WindowHeight = 400;
    float Step = 34;

    void OnMove(engine::MoveDirection direction) override;
    float Offset() const { return offset_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float ContentHeight() const;
    void ScrollBy(float pixels);
    float offset_ = 0;
};
