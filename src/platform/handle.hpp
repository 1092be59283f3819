// Weak references to objects and components. Every object and component gets
// a handle (slot and generation) when it is made; once it is destroyed the
// slot's generation moves on and every old reference reads as gone.
#pragma once
#include <cstdint>

namespace velkaro {

struct Handle {
    std::uint32_t slot = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

// Base of everything a handle can name.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

// The live object behind a handle, or null once it is gone. Safe to call from
// a background loader while the main thread makes objects too.
EngineObject* resolve_handle(Handle h);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const EngineObject*>(target)->handle() : Handle{}) {}

    T* get() const { return static_cast<T*>(resolve_handle(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    Handle handle_;
};

}  // namespace velkaro
