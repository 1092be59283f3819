/*
 * Hands out a numbered slot to each EngineObject as it is constructed and takes it back in the
 * destructor. Making and releasing run under one mutex, while resolve_handle reads only atomics
 * and compares the slot's generation with the handle's. A slot is used again after release, so the
 * generation is what tells the old object's handles from the new one's.
 */
#include "platform/handle.hpp"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace velkaro {
namespace {

// Slots live in fixed blocks that never move, so readers need no lock.
constexpr std::uint32_t kBlockSize = 4096;
constexpr std::uint32_t kMaxBlocks = 4096;

struct Slot {
    std::atomic<EngineObject*> object{nullptr};
    std::atomic<std::uint32_t> generation{1};
};

struct HandleTable {
    std::array<std::atomic<Slot*>, kMaxBlocks> blocks{};
    std::mutex mutex;
    // Index 0 is left unused, so a default Handle resolves to null.
    std::uint32_t next_slot = 1;
    std::vector<std::uint32_t> free_slots;

    Slot* slot(std::uint32_t index) {
        if (index / kBlockSize >= kMaxBlocks) return nullptr;
        Slot* block = blocks[index / kBlockSize].load(std::memory_order_acquire);
        return block ? &block[index % kBlockSize] : nullptr;
    }

    Handle allocate(EngineObject* object) {
        std::lock_guard lock(mutex);
        std::uint32_t index;
        if (!free_slots.empty()) {
            index = free_slots.back();
            free_slots.pop_back();
        } else {
            index = next_slot++;
            auto& block = blocks[index / kBlockSize];
            // The first index of a block makes it: index 4096 makes block 1 and takes its place 0.
            // The release store pairs with the acquire load in slot(), so a reader that sees the
            // block sees its slots constructed.
            if (!block.load(std::memory_order_relaxed)) block.store(new Slot[kBlockSize], std::memory_order_release);
        }
        Slot* s = slot(index);
        s->object.store(object, std::memory_order_release);
        return Handle{index, s->generation.load(std::memory_order_relaxed)};
    }

    void release(Handle h) {
        std::lock_guard lock(mutex);
        Slot* s = slot(h.slot);
        s->object.store(nullptr, std::memory_order_release);
        // A handle holding generation 1 stops matching once this reads 2, even after the slot gets
        // a new object.
        s->generation.fetch_add(1, std::memory_order_acq_rel);
        free_slots.push_back(h.slot);
    }
};

HandleTable& table() {
    static HandleTable* t = new HandleTable;  // outlives every static object
    return *t;
}

}  // namespace

EngineObject::EngineObject() : handle_(table().allocate(this)) {}

EngineObject::~EngineObject() { table().release(handle_); }

EngineObject* resolve_handle(Handle h) {
    if (h.slot == 0) return nullptr;
    Slot* s = table().slot(h.slot);
    if (!s || s->generation.load(std::memory_order_acquire) != h.generation) return nullptr;
    return s->object.load(std::memory_order_acquire);
}

}  // namespace velkaro
