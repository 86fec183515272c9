#pragma once
// A mark for "this happened this frame": it reads set from Set() until the next end-of-frame step
// (step 7 of this frame, or of the next one when set from step 7 on), as a flag cleared by a
// routine waiting for EndOfFrame would, without starting a routine each time. Read and set in
// the current world.

#include <cstdint>

namespace engine {

class FrameMark {
public:
    void Set();
    bool IsSet() const;
    explicit operator bool() const { return IsSet(); }

private:
    std::uint64_t setAt_ = 0;  // 1 + the end-of-frame steps begun when it was set; 0: never set
};

}  // namespace engine
