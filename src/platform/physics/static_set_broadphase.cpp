#include "platform/physics/static_set_broadphase.hpp"

#include <algorithm>
#include <new>

namespace velkaro {

namespace {

// Fewer waiting proxies than this go into the fixed tree one at a time.
constexpr std::size_t tree_batch = 16;

// Below this many leaves the tree builder merges the closest pairs (cubic in
// the count, so kept small); above it, it splits by place.
constexpr int bottom_up_leaves = 8;

// Nodes are allocated as btDbvt allocates its own, since the tree frees them.
btDbvtNode* new_node() { return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode(); }

btDbvtNode* new_leaf(btDbvtProxy& proxy) {
    btDbvtNode* leaf = new_node();
    leaf->volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    leaf->parent = nullptr;
    leaf->data = &proxy;
    leaf->childs[1] = nullptr;
    return leaf;
}

btDbvtNode* join(btDbvtNode* a, btDbvtNode* b) {
    btDbvtNode* node = new_node();
    node->parent = nullptr;
    node->childs[0] = a;
    node->childs[1] = b;
    a->parent = node;
    b->parent = node;
    Merge(a->volume, b->volume, node->volume);
    return node;
}

// As Bullet keeps its stage lists.
void link(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list) list->links[0] = proxy;
    list = proxy;
}

// Offers each static leaf met to the pair cache with one moving proxy.
struct PairWithMoving final : btDbvt::ICollide {
    PairWithMoving(btDbvtBroadphase& broadphase, btDbvtProxy& moving) : broadphase_(broadphase), moving_(moving) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        broadphase_.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(leaf->data), &moving_);
        ++broadphase_.m_newpairs;
    }

private:
    btDbvtBroadphase& broadphase_;
    btDbvtProxy& moving_;
};

// Hands each leaf met to the callback, static ones only: the fixed set also
// takes bodies that have stood still a while.
struct StaticLeaves final : btDbvt::ICollide {
    explicit StaticLeaves(btBroadphaseAabbCallback& callback) : callback_(callback) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        if (static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject()) callback_.process(proxy);
    }

private:
    btBroadphaseAabbCallback& callback_;
};

}  // namespace

StaticSetBroadphase::~StaticSetBroadphase() {
    for (btDbvtProxy* proxy : waiting_) btAlignedFree(proxy);
}

btBroadphaseProxy* StaticSetBroadphase::createProxy(const btVector3& aabb_min, const btVector3& aabb_max,
                                                    int shape_type, void* client, int group, int mask,
                                                    btDispatcher* dispatcher) {
    const auto* object = static_cast<const btCollisionObject*>(client);
    if (!object || !object->isStaticObject()) {
        auto* proxy = static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(aabb_min, aabb_max, shape_type, client, group, mask, dispatcher));
        moving_.push_back(proxy);
        return proxy;
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabb_min, aabb_max, client, group, mask);
    proxy->leaf = nullptr;
    proxy->stage = STAGECOUNT;
    proxy->m_uniqueId = ++m_gid;
    waiting_.push_back(proxy);
    return proxy;
}

void StaticSetBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto* dbvt_proxy = static_cast<btDbvtProxy*>(proxy);
    if (!dbvt_proxy->leaf) place_waiting();
    std::erase(moving_, dbvt_proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void StaticSetBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
                                  btDispatcher* dispatcher) {
    if (!static_cast<btDbvtProxy*>(proxy)->leaf) place_waiting();
    btDbvtBroadphase::setAabb(proxy, aabb_min, aabb_max, dispatcher);
}

void StaticSetBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                                  const btVector3& aabb_min, const btVector3& aabb_max) {
    place_waiting();
    btDbvtBroadphase::rayTest(from, to, callback, aabb_min, aabb_max);
}

void StaticSetBroadphase::aabbTest(const btVector3& aabb_min, const btVector3& aabb_max,
                                   btBroadphaseAabbCallback& callback) {
    place_waiting();
    btDbvtBroadphase::aabbTest(aabb_min, aabb_max, callback);
}

void StaticSetBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    place_waiting();
    // Bullet would re-insert a share of the fixed set every step to improve
    // it; among many equal volumes each re-insert lengthens one branch, and
    // the steps slow down without end. The fixed set is built well as it comes.
    m_fixedleft = 0;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void StaticSetBroadphase::resetPool(btDispatcher* dispatcher) {
    place_waiting();
    btDbvtBroadphase::resetPool(dispatcher);
}

void StaticSetBroadphase::moving_in_box(const btVector3& aabb_min, const btVector3& aabb_max,
                                        btBroadphaseAabbCallback& callback) {
    const btDbvtVolume box = btDbvtVolume::FromMM(aabb_min, aabb_max);
    for (btDbvtProxy* moving : moving_)
        if (Intersect(moving->leaf->volume, box)) callback.process(moving);
}

void StaticSetBroadphase::static_in_box(const btVector3& aabb_min, const btVector3& aabb_max,
                                        btBroadphaseAabbCallback& callback) {
    place_waiting();
    StaticLeaves leaves(callback);
    m_sets[FIXED_SET].collideTV(m_sets[FIXED_SET].m_root, btDbvtVolume::FromMM(aabb_min, aabb_max), leaves);
}

void StaticSetBroadphase::place_waiting() {
    if (waiting_.empty()) return;
    if (waiting_.size() < tree_batch) place_one_by_one();
    else place_as_one_tree();
    for (btDbvtProxy* proxy : waiting_) link(proxy, m_stageRoots[STAGECOUNT]);
    waiting_.clear();
}

// A few statics: each goes into the fixed tree and meets the moving proxies it overlaps.
void StaticSetBroadphase::place_one_by_one() {
    for (btDbvtProxy* proxy : waiting_) {
        const btDbvtVolume volume = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
        proxy->leaf = m_sets[FIXED_SET].insert(volume, proxy);
        for (btDbvtProxy* moving : moving_) {
            if (!Intersect(moving->leaf->volume, volume)) continue;
            m_paircache->addOverlappingPair(proxy, moving);
            ++m_newpairs;
        }
    }
}

// Many statics (a scene loading): one tree of them, built by place and hung
// beside the fixed set's, then each moving proxy asks it once for overlaps.
void StaticSetBroadphase::place_as_one_tree() {
    std::vector<btDbvtNode*> nodes;
    nodes.reserve(waiting_.size());
    for (btDbvtProxy* proxy : waiting_) {
        proxy->leaf = new_leaf(*proxy);
        nodes.push_back(proxy->leaf);
    }
    // Any tree will do to start from: the builder sorts the leaves by place.
    while (nodes.size() > 1) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i + 1 < nodes.size(); i += 2) nodes[kept++] = join(nodes[i], nodes[i + 1]);
        if (nodes.size() % 2) nodes[kept++] = nodes.back();
        nodes.resize(kept);
    }
    btDbvt batch;
    batch.m_root = nodes.front();
    batch.m_leaves = static_cast<int>(waiting_.size());
    batch.optimizeTopDown(bottom_up_leaves);
    btDbvtNode* const batch_root = batch.m_root;

    btDbvt& fixed = m_sets[FIXED_SET];
    fixed.m_root = fixed.m_root ? join(fixed.m_root, batch_root) : batch_root;
    fixed.m_leaves += batch.m_leaves;
    batch.m_root = nullptr;  // the fixed set owns the nodes now
    batch.m_leaves = 0;

    for (btDbvtProxy* moving : moving_) {
        PairWithMoving pairs(*this, *moving);
        fixed.collideTV(batch_root, moving->leaf->volume, pairs);
    }
}

}  // namespace velkaro
