// Components the engine tests put on their objects: a probe that writes every
// hook into the journal and can be given an action per hook, and a component
// with a field of every kind the scene files use.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_test_support.hpp"
#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

// Journals "<label>.<hook>" for every hook; `act[hook]` runs after the entry.
class TestProbe : public Component {
public:
    std::string label;  // the object's name when empty
    std::map<std::string, std::function<void(TestProbe&)>> act;

    std::string name() const { return label.empty() ? object().name() : label; }

    void on_create() override { hook("on_create"); }
    void on_enable() override { hook("on_enable"); }
    void on_start() override { hook("on_start"); }
    void on_update() override { hook("on_update"); }
    void on_late_update() override { hook("on_late_update"); }
    void on_fixed_update() override { hook("on_fixed_update"); }
    void on_disable() override { hook("on_disable"); }
    void on_destroy() override { hook("on_destroy"); }

    // An operation for messages by name.
    void ping() { Journal::add(name() + ".ping"); }

    static void describe(Description<TestProbe>& d) {
        d.field("label", &TestProbe::label);
        d.operation("ping", &TestProbe::ping);
    }

private:
    void hook(const char* which) {
        Journal::add(name() + "." + which);
        if (auto it = act.find(which); it != act.end() && it->second) it->second(*this);
    }
};

enum class TestGear { Reverse, Neutral, Drive };

// One field of every kind a scene file can set.
class TestFields : public Component {
public:
    int count = 0;
    float speed = 0.f;
    bool armed = false;
    std::string title;
    Vec3 offset{0};
    Vec2 size{0};
    Quat turn{1, 0, 0, 0};
    Color tint{0, 0, 0, 0};
    TestGear gear = TestGear::Neutral;
    Ref<GameObject> target;
    Ref<TestFields> partner;
    std::vector<int> lanes;
    std::vector<Ref<GameObject>> stops;
    std::shared_ptr<Material> paint;
    std::shared_ptr<Picture> icon;
    std::shared_ptr<const TextAsset> note;
    TemplateRef spawn;
    Vec3 position_at_create{-1};  // where the object stood when it woke

    void on_create() override { position_at_create = object().position(); }

    static void describe(Description<TestFields>& d) {
        d.field("count", &TestFields::count)
            .field("speed", &TestFields::speed)
            .field("armed", &TestFields::armed)
            .field("title", &TestFields::title)
            .field("offset", &TestFields::offset)
            .field("size", &TestFields::size)
            .field("turn", &TestFields::turn)
            .field("tint", &TestFields::tint)
            .field("gear", &TestFields::gear)
            .field("target", &TestFields::target)
            .field("partner", &TestFields::partner)
            .field("lanes", &TestFields::lanes)
            .field("stops", &TestFields::stops)
            .field("paint", &TestFields::paint)
            .field("icon", &TestFields::icon)
            .field("note", &TestFields::note)
            .field("spawn", &TestFields::spawn);
    }
};

// Journals in on_create whether the object at `seek` can be found yet.
class TestSeeker : public Component {
public:
    std::string seek;
    void on_create() override {
        Journal::add(object().name() + ".seek(" + seek + ")=" + (engine().find_any(seek) ? "found" : "missing"));
    }
    static void describe(Description<TestSeeker>& d) { d.field("seek", &TestSeeker::seek); }
};

// Builds an object with its components before it joins the world, so the
// first hooks already see labels and actions.
class Draft {
public:
    explicit Draft(const std::string& name) : object_(std::make_unique<GameObject>(name)) {}
    TestProbe* probe(const std::string& label = "") {
        auto* p = object_->add_component<TestProbe>();
        p->label = label;
        return p;
    }
    GameObject& object() { return *object_; }
    GameObject* attach(Engine& engine, GameObject* parent = nullptr) {
        return engine.attach(std::move(object_), parent);
    }

private:
    std::unique_ptr<GameObject> object_;
};

// A new object with one probe named after it.
inline TestProbe* probed(Engine& engine, const std::string& name, GameObject* parent = nullptr) {
    Draft d(name);
    TestProbe* p = d.probe();
    d.attach(engine, parent);
    return p;
}

}  // namespace velkaro::test

VELKARO_ENUM(velkaro::test::TestGear, "Reverse", "Neutral", "Drive")
