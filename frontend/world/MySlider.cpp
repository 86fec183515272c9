/*
 * Hands each tile's position in Steps to DoThis when it is stepped on; an empty handle is skipped
 * without shifting later indices.
 */
#include "frontend/world/MySlider.h"

void MySlider::Start() {
    const engine::Handle<MySlider> self(this);
    const IntDel receiver = [self](int index) {
        if (MySlider* slider = self.get())
            if (slider->DoThis) slider->DoThis(index);
    };
    for (std::size_t i = 0; i < Steps.size(); ++i)
        if (StepOnDo* step = Steps[i].get())
            Listeners.push_back(StepOnDoListener::Bind(receiver, static_cast<int>(i), *step));
}
