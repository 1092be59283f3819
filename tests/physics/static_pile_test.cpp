// Static colliders piled on one point: a level may hold thousands of walls,
// props and zones that never move, and loading them must not cost the square
// of their number. The broadphase's work is counted by the candidate pairs it
// offers to the pair filter.
#include <gtest/gtest.h>

#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::box_shape;
using test::dynamic_box;
using test::run_steps;

// Counts every pair the broadphase offers, then lets the world's own filter decide.
class OfferedPairs final : public btOverlapFilterCallback {
public:
    explicit OfferedPairs(PhysicsWorld& world)
        : cache_(dynamic_cast<btHashedOverlappingPairCache&>(*world.bullet().getPairCache())),
          inner_(cache_.getOverlapFilterCallback()) {
        cache_.setOverlapFilterCallback(this);
    }
    ~OfferedPairs() override { cache_.setOverlapFilterCallback(inner_); }
    OfferedPairs(const OfferedPairs&) = delete;
    OfferedPairs& operator=(const OfferedPairs&) = delete;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        ++offered;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first->isStaticObject() && second->isStaticObject()) ++between_statics;
        return inner_->needBroadphaseCollision(a, b);
    }

    mutable long offered = 0;
    mutable long between_statics = 0;

private:
    btHashedOverlappingPairCache& cache_;
    btOverlapFilterCallback* inner_;
};

// `count` static boxes and zones on the origin, a box resting on them from
// before and one dropped on them after; then a second of play.
struct Pile {
    long offered = 0;
    long between_statics = 0;
    bool first_box_held = false;
    bool dropped_box_held = false;
    bool ray_hits_pile = false;
};

Pile pile_of(int count) {
    PhysicsWorld world;
    OfferedPairs pairs(world);
    world.add_body(dynamic_box({0, 1.5f, 0}, 1));
    run_steps(world, 1);
    for (int i = 0; i < count; ++i) {
        BodyDesc desc = test::body_of_shape(box_shape({1, 1, 1}), {0, 0, 0}, static_cast<uint64_t>(100 + i));
        desc.trigger = i % 4 == 3;
        world.add_body(desc);
    }
    const BodyId dropped = world.add_body(dynamic_box({0.3f, 3, 0}, 2));
    run_steps(world, 50);
    Pile pile;
    pile.offered = pairs.offered;
    pile.between_statics = pairs.between_statics;
    pile.first_box_held = world.position(1).y > 1.3f;
    pile.dropped_box_held = world.position(dropped).y > 1.3f;
    pile.ray_hits_pile = world.raycast({5, 0, 0}, {-5, 0, 0}).user_id >= 100;
    return pile;
}

TEST(PhysicsStaticPile, StaticCollidersAreNeverOfferedToEachOther) {
    const Pile small = pile_of(200);
    const Pile twice = pile_of(400);
    EXPECT_EQ(small.between_statics, 0);
    EXPECT_EQ(twice.between_statics, 0);
    // Each moving box may meet each static one: the work grows with the pile, not its square.
    EXPECT_LE(twice.offered, 2 * small.offered + 8)
        << small.offered << " pairs for 200, " << twice.offered << " for 400";
}

TEST(PhysicsStaticPile, BoxesStillRestOnThePileAndRaysStillFindIt) {
    for (const int count : {1, 2, 100, 400}) {
        const Pile pile = pile_of(count);
        EXPECT_TRUE(pile.first_box_held) << count << " statics: the box that was there first fell through";
        EXPECT_TRUE(pile.dropped_box_held) << count << " statics: the box dropped on them fell through";
        EXPECT_TRUE(pile.ray_hits_pile) << count;
    }
}

}  // namespace
}  // namespace velkaro
