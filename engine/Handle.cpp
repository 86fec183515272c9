/*
 * Gives objects slots in the shared table, reusing the most recently freed first.
 */
#include "engine/Handle.h"

namespace engine {

ObjectId ObjectSlots::Acquire(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectSlots::Release(ObjectId id) {
    // A stale or repeated release resolves to null, which keeps a slot from entering the free list
    // twice.
    if (Resolve(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Generation 0 is reserved for "no object"; wrap past it.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
}

}  // namespace engine
