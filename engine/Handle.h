#pragma once
// Weak references to engine objects. Every GameObject and Component owns a slot in one process-wide
// table; a Handle names a slot and its generation, so it reads as null once its object is freed.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    friend constexpr bool operator==(ObjectId, ObjectId) = default;
    friend constexpr auto operator<=>(ObjectId, ObjectId) = default;
};

class ObjectSlots {
public:
    static ObjectId Acquire(Object* object);
    static void Release(ObjectId id);
    static Object* Resolve(ObjectId id) {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    inline static std::vector<Slot> slots_;
    inline static std::vector<std::uint32_t> free_;
};

// Base of everything a handle can name. Not copyable: identity is the slot.
class Object {
public:
    Object() : id_(ObjectSlots::Acquire(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectSlots::Release(id_); }

    ObjectId objectId() const { return id_; }

private:
    ObjectId id_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->objectId() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : id_(other.id()) {}

    // The object, or null once it has been destroyed.
    T* get() const { return static_cast<T*>(ObjectSlots::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }

    // Equality is identity: two handles to the same object are equal, alive or not.
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
    friend auto operator<=>(const Handle& a, const Handle& b) { return a.id_ <=> b.id_; }
    // Against null it asks whether the object is gone.
    friend bool operator==(const Handle& h, std::nullptr_t) { return h.get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.id().generation} << 32) | h.id().index);
    }
};
