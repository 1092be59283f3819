// Scene files: every kind of field read by name, and every kind of mistake
// refused with one message naming file, object and field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "platform/scene_manager.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

void expect_near(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class SceneFile : public ::testing::Test {
protected:
    SceneFile() {
        Journal::clear();
        engine.scenes().scan(fixture_data() / "scenes");
        EXPECT_TRUE(engine.scenes().load("Field_Test"));
        depot = engine.find("Depot");
        yard = engine.find("Yard");
        gate = engine.find_any("Depot/Gate");
    }
    Engine engine{fixture_data()};
    GameObject* depot = nullptr;
    GameObject* yard = nullptr;
    GameObject* gate = nullptr;
};

TEST_F(SceneFile, ObjectsTakeTheirNameTagLayerAndTransform) {
    ASSERT_NE(depot, nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(depot->tag(), "Finish");
    EXPECT_EQ(depot->layer(), 8);
    EXPECT_EQ(yard->tag(), "Untagged");
    expect_near(depot->position(), {1, 2, 3});
    expect_near(depot->forward(), {1, 0, 0});  // turned 90 degrees about y
    expect_near(depot->local_scale(), {2, 2, 2});
    expect_near(depot->euler_angles(), {0, 90, 0});
    // The child stands 1 ahead of its parent, scaled by 2 and turned with it.
    expect_near(gate->position(), {3, 2, 3});
    EXPECT_FALSE(gate->active_self());
    EXPECT_EQ(engine.find("Depot/Gate"), nullptr);
    EXPECT_EQ(gate->parent(), depot);
}

TEST_F(SceneFile, FieldsOfEveryKind) {
    ASSERT_NE(depot, nullptr);
    auto* f = depot->get_component<TestFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 7);
    EXPECT_EQ(f->speed, 2.5f);
    EXPECT_TRUE(f->armed);
    EXPECT_EQ(f->title, "Main \"depot\"");
    expect_near(f->offset, {1, -2, 3.5f});
    EXPECT_EQ(f->size, Vec2(4, 5));
    expect_near(f->turn * Vec3(0, 1, 0), {-1, 0, 0});  // rolled 90 degrees about z
    EXPECT_EQ(f->tint, Color(1.f, 128 / 255.f, 0.f, 64 / 255.f));
    EXPECT_EQ(f->gear, TestGear::Drive);
    EXPECT_EQ(f->target.get(), gate);
    EXPECT_EQ(f->partner.get(), yard->get_component<TestFields>());
    EXPECT_THAT(f->lanes, ElementsAre(3, 1, 2));
    ASSERT_EQ(f->stops.size(), 3u);
    EXPECT_EQ(f->stops[0].get(), yard);
    EXPECT_EQ(f->stops[1].get(), gate);
    EXPECT_EQ(f->stops[2].get(), nullptr);
    ASSERT_TRUE(f->paint);
    EXPECT_EQ(f->paint->color, Color(1, 0, 0, 1));
    EXPECT_EQ(f->paint->get_float("_Transparency"), 0.5f);
    ASSERT_TRUE(f->icon);
    EXPECT_EQ(f->icon->name, "white");
    ASSERT_TRUE(f->note);
    EXPECT_EQ(f->note->text, "hello from the depot\n");
    ASSERT_TRUE(f->spawn);
    EXPECT_EQ(f->spawn->name, "Taxi");
    // The fields were all read, and the object placed, before it woke.
    expect_near(f->position_at_create, {1, 2, 3});

    auto* y = yard->get_component<TestFields>();
    EXPECT_EQ(y->tint, Color(0.25f, 0.5f, 1.f, 1.f));
    EXPECT_EQ(y->gear, TestGear::Reverse);
    ASSERT_TRUE(y->paint);
    EXPECT_EQ(y->paint->color, Color(0, 1, 0, 1));
}

TEST_F(SceneFile, DisabledComponentsAndInactiveObjects) {
    // Yard's probe is disabled: created, not enabled. Gate's object is inactive: nothing.
    EXPECT_THAT(Journal::entries(), ElementsAre("YardProbe.on_create"));
    auto* gate_probe = gate->get_component<TestProbe>();
    ASSERT_NE(gate_probe, nullptr);
    EXPECT_FALSE(gate_probe->enabled());
    EXPECT_EQ(gate_probe->label, "Gate");
    gate->set_active(true);
    EXPECT_THAT(Journal::entries(), ElementsAre("YardProbe.on_create", "Gate.on_create"));
}

TEST_F(SceneFile, FieldsReadAndWrittenByName) {
    auto* f = depot->get_component<TestFields>();
    const TypeInfo& type = f->type();
    EXPECT_EQ(type.name, "TestFields");
    struct Read {
        const char* field;
        const char* shown;
    };
    const Read reads[] = {
        {"count", "7"},          {"speed", "2.5"},           {"armed", "true"},
        {"title", R"("Main \"depot\"")"}, {"offset", "1,-2,3.5"}, {"gear", "2"},
        {"target", "Depot/Gate"}, {"lanes", "[3, 1, 2]"},     {"paint", "\"paint\""},
    };
    for (const Read& r : reads) {
        const FieldInfo* field = type.find_field(r.field);
        ASSERT_NE(field, nullptr) << r.field;
        EXPECT_EQ(format_value(field->get(*f)), r.shown) << r.field;
    }

    struct Write {
        const char* field;
        Value value;
        bool fits;
    };
    const Write writes[] = {
        {"count", 12, true},
        {"count", 2.5f, false},
        {"count", "twelve", false},
        {"speed", 3, true},
        {"title", 5, false},
        {"gear", 1.5f, false},  // as for a whole number, a fraction does not fit
        {"gear", "Reverse", true},
        {"gear", 7, false},
        {"gear", "Park", false},
        {"tint", Vec3(0, 1, 0), true},
        {"paint", "paint", true},
        {"paint", "no_such_paint", false},
        {"target", yard, true},
        {"partner", gate, false},  // Gate has no TestFields
        {"lanes", ValueList{1, 2}, true},
        {"lanes", ValueList{1, "x"}, false},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(std::string(w.field) + " = " + format_value(w.value));
        const FieldInfo* field = type.find_field(w.field);
        ASSERT_NE(field, nullptr);
        const std::string before = format_value(field->get(*f));
        EXPECT_EQ(field->set(*f, w.value), w.fits);
        if (!w.fits) {
            EXPECT_EQ(format_value(field->get(*f)), before);
        }
    }
    EXPECT_EQ(f->count, 12);
    EXPECT_EQ(f->speed, 3.f);
    EXPECT_EQ(f->gear, TestGear::Reverse);
    EXPECT_EQ(f->target.get(), yard);
    EXPECT_THAT(f->lanes, ElementsAre(1, 2));
}

// A scene with one object "Car" (a probe, then TestFields with `fields`) and its child "Wheel".
std::string car_scene(const std::string& fields) {
    return R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}, {"TestFields": {)" + fields +
           R"(}}], "children": [{"name": "Wheel", "components": [{"TestProbe": {}}]}]}]})";
}

struct Mistake {
    const char* what;
    std::string file_text;
    const char* object;  // empty when the file is not JSON at all
    const char* field;
};

// A running scene "Home", and a file "Bad" beside it to be refused.
class SceneFileMistakes : public ::testing::Test {
protected:
    SceneFileMistakes() {
        dir.write("scenes/Home.json", R"({"objects": [{"name": "Home", "components": [{"TestProbe": {}}]}]})");
        dir.write("scenes/Bad.json", "{}");
        engine.scenes().scan(dir / "scenes");
        EXPECT_TRUE(engine.scenes().load("Home"));
        home = engine.find("Home");
        engine.tick(1.f / 60);
    }

    void expect_refused(const Mistake& m) {
        SCOPED_TRACE(m.what);
        if (engine.scenes().active_name() != "Home") {  // an earlier case was wrongly taken
            engine.scenes().load("Home");
            home = engine.find("Home");
            engine.tick(1.f / 60);
        }
        dir.write("scenes/Bad.json", m.file_text);
        Journal::clear();
        LogCapture log;
        EXPECT_FALSE(engine.scenes().load("Bad"));
        engine.tick(1.f / 60);
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr("Bad.json"));
        if (*m.object) {
            EXPECT_THAT(lines[0], HasSubstr(std::string("\"") + m.object + "\""));
        }
        if (*m.field) {
            EXPECT_THAT(lines[0], HasSubstr(m.field));
        }
        // Nothing of the file was loaded, nothing of the running scene touched.
        EXPECT_EQ(engine.scenes().active_name(), "Home");
        EXPECT_TRUE(home);
        EXPECT_EQ(engine.roots().size(), 1u);
        EXPECT_EQ(engine.find_any("Car"), nullptr);
        EXPECT_EQ(Journal::without_fixed(""),
                  (std::vector<std::string>{"Home.on_update", "Home.on_late_update"}));
    }

    TempDir dir;
    Engine engine{dir.path()};
    Ref<GameObject> home;
};

TEST_F(SceneFileMistakes, EachIsOneMessageAndTheSceneStays) {
    const Mistake mistakes[] = {
        {"unknown component type",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}, {"TestNope": {}}]}]})", "Car",
         "TestNope"},
        {"unknown field", car_scene(R"("cuont": 1)"), "Car", "cuont"},
        {"text for a whole number", car_scene(R"("count": "seven")"), "Car", "count"},
        {"fraction for a whole number", car_scene(R"("count": 1.5)"), "Car", "count"},
        {"whole number out of range", car_scene(R"("count": 3000000000)"), "Car", "count"},
        {"number for true or false", car_scene(R"("armed": 1)"), "Car", "armed"},
        {"number for text", car_scene(R"("title": 5)"), "Car", "title"},
        {"text for a number", car_scene(R"("speed": "fast")"), "Car", "speed"},
        {"two numbers for a vector", car_scene(R"("offset": [1, 2])"), "Car", "offset"},
        {"text inside a vector", car_scene(R"("offset": [1, "a", 3])"), "Car", "offset"},
        {"colour of no hex digits", car_scene(R"("tint": "#12zz56")"), "Car", "tint"},
        {"colour with a stray letter", car_scene(R"("tint": "#1z2233")"), "Car", "tint"},
        {"unknown enum name", car_scene(R"("gear": "Park")"), "Car", "gear"},
        {"enum number out of range", car_scene(R"("gear": 5)"), "Car", "gear"},
        {"unknown reference path", car_scene(R"("target": "Nowhere/Gate")"), "Car", "target"},
        {"reference to an object lacking the component", car_scene(R"("partner": "Car/Wheel")"), "Car",
         "partner"},
        {"one bad item in a list", car_scene(R"("lanes": [1, "x"])"), "Car", "lanes"},
        {"unknown reference in a list", car_scene(R"("stops": ["Car", "Car/Tyre"])"), "Car", "stops"},
        {"unknown material", car_scene(R"("paint": "no_such_paint")"), "Car", "paint"},
        {"unknown template", car_scene(R"("spawn": "NoTemplate")"), "Car", "spawn"},
        {"mistake in a child",
         R"({"objects": [{"name": "Car", "children": [{"name": "Wheel", "components": [{"TestFields": {"speed": "fast"}}]}]}]})",
         "Car/Wheel", "speed"},
        {"unknown object entry", R"({"objects": [{"name": "Car", "colour": 1}]})", "Car", "colour"},
        {"position of the wrong kind", R"({"objects": [{"name": "Car", "position": "here"}]})", "Car",
         "position"},
        {"layer out of range", R"({"objects": [{"name": "Car", "layer": 40}]})", "Car", "layer"},
        {"enabled of the wrong kind",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}, "enabled": "yes"}]}]})", "Car",
         "enabled"},
        {"the second root is broken",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}]},
                         {"name": "Truck", "components": [{"TestFields": {"cuont": 2}}]}]})",
         "Truck", "cuont"},
        {"malformed JSON", R"({"objects": [{"name": "Car", ]})", "", ""},
    };
    for (const Mistake& m : mistakes) expect_refused(m);
}

}  // namespace
}  // namespace velkaro::test
