// Bullet's dynamic-tree broadphase, with static bodies kept apart from each
// other. Bullet queries every new proxy against every overlapping one and
// inserts it into a tree that degenerates when many stand at one place, so N
// static colliders on one point cost N² to load. Here a static proxy waits
// until the broadphase is next used; the waiting ones then go into the fixed
// set as one balanced tree and are paired only with bodies that can move.
#pragma once
#include <vector>

#include "platform/physics/bullet.hpp"

namespace velkaro {

class StaticSetBroadphase final : public btDbvtBroadphase {
public:
    StaticSetBroadphase() = default;
    ~StaticSetBroadphase() override;
    StaticSetBroadphase(const StaticSetBroadphase&) = delete;
    StaticSetBroadphase& operator=(const StaticSetBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type, void* client,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabb_min, const btVector3& aabb_max) override;
    void aabbTest(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

    // Each proxy that is not static and overlaps the box: what may need waking
    // when something near it goes, without visiting the statics around it.
    void moving_in_box(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback);

    // Each static proxy that overlaps the box, without walking the set of
    // proxies that move.
    void static_in_box(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback);

private:
    void place_waiting();
    void place_one_by_one();
    void place_as_one_tree();

    std::vector<btDbvtProxy*> waiting_;  // static proxies not yet in a tree
    std::vector<btDbvtProxy*> moving_;   // every other proxy: what a static may touch
};

}  // namespace velkaro
