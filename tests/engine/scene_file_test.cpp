// Scene files: every kind of field read by name, and every kind of mistake
// refused with one message naming file, object and field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_support.hpp"
#include "platform/audio_source.hpp"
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

// Loads one scene that holds every kind of field and keeps pointers to its three objects. A
// constructor cannot use the ASSERT macros, so a failed load is only recorded here, and the tests
// check the pointers they need before using them.
class SceneFile : public ::testing::Test {
protected:
    SceneFile() {
        // The journal is shared between tests. Clearing it ahead of the load leaves exactly the
        // hooks that this load sets off.
        Journal::clear();
        engine.scenes().scan(fixture_data() / "scenes");
        EXPECT_TRUE(engine.scenes().load("Field_Test"));
        depot = engine.find("Depot");
        yard = engine.find("Yard");
        // Gate is inactive, so find() would give null. find_any() also returns sleeping objects.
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
    // The path is right and the object exists, but it is inactive, so this lookup must fail while
    // the parent link below still holds.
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
    // The quotes belong to the text itself, so the escapes of the file must be resolved on
    // reading.
    EXPECT_EQ(f->title, "Main \"depot\"");
    expect_near(f->offset, {1, -2, 3.5f});
    EXPECT_EQ(f->size, Vec2(4, 5));
    expect_near(f->turn * Vec3(0, 1, 0), {-1, 0, 0});  // rolled 90 degrees about z
    // Colour parts given as bytes are divided by 255: 128 becomes about 0.502 and 64 about 0.251.
    EXPECT_EQ(f->tint, Color(1.f, 128 / 255.f, 0.f, 64 / 255.f));
    EXPECT_EQ(f->gear, TestGear::Drive);
    // A reference resolves to an inactive object too, although find() would not return it.
    EXPECT_EQ(f->target.get(), gate);
    // The field holds the component on Yard, not the object, so the load has to look up the right
    // type on the object named.
    EXPECT_EQ(f->partner.get(), yard->get_component<TestFields>());
    EXPECT_THAT(f->lanes, ElementsAre(3, 1, 2));
    ASSERT_EQ(f->stops.size(), 3u);
    EXPECT_EQ(f->stops[0].get(), yard);
    EXPECT_EQ(f->stops[1].get(), gate);
    // An empty entry keeps its place in the list as a null reference, so the positions of the
    // others do not shift.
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
    // The probe is switched off itself as well as through its object. That is why waking the
    // object below adds on_create but no on_enable.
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
    // The text form depends on the kind: text and assets appear in quotes, an object as its path,
    // an enum as its number (Drive reads as 2), and a vector without brackets where a list has
    // them.
    const Read reads[] = {
        {"count", "7"},         {"speed", "2.5"}, {"armed", "true"},        {"title", R"("Main \"depot\"")"},
        {"offset", "1,-2,3.5"}, {"gear", "2"},    {"target", "Depot/Gate"}, {"lanes", "[3, 1, 2]"},
        {"paint", "\"paint\""},
    };
    for (const Read& r : reads) {
        const FieldInfo* field = type.find_field(r.field);
        ASSERT_NE(field, nullptr) << r.field;
        EXPECT_EQ(format_value(field->get(*f)), r.shown) << r.field;
    }

    // A value offered to a field, and whether the field must take it.
    struct Write {
        const char* field;
        Value value;
        bool fits;
    };
    // The cases run in order on one component, so each finds what the earlier ones left. A whole
    // number fits a float but a fraction does not fit a whole number, an enum takes a known name,
    // and a colour takes three numbers.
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
        // A refused value must leave the field as it was. For the list {1, "x"} this means not
        // even the good first item may be stored.
        const std::string before = format_value(field->get(*f));
        EXPECT_EQ(field->set(*f, w.value), w.fits);
        if (!w.fits) {
            EXPECT_EQ(format_value(field->get(*f)), before);
        }
    }
    // These are the last values that fitted. The gear is still Reverse after 7 and "Park" were
    // refused, and the lanes are still 1, 2 after the mixed list.
    EXPECT_EQ(f->count, 12);
    EXPECT_EQ(f->speed, 3.f);
    EXPECT_EQ(f->gear, TestGear::Reverse);
    EXPECT_EQ(f->target.get(), yard);
    EXPECT_THAT(f->lanes, ElementsAre(1, 2));
}

// A scene with one object "Car" (a probe, then TestFields with `fields`) and its child "Wheel".
std::string car_scene(const std::string& fields) {
    // The text in `fields` is set between the braces of TestFields, so it must be written as JSON
    // members such as "count": 1. The probe on each object would journal its hooks if any part of
    // a refused scene came to life.
    return R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}, {"TestFields": {)" + fields +
           R"(}}], "children": [{"name": "Wheel", "components": [{"TestProbe": {}}]}]}]})";
}

// "Car" with `depth` objects nested below it.
std::string nested_scene(int depth) {
    // Opens one list and one object for each level, then closes them in reverse. A depth of 1
    // gives Car with a single child, so the deepest chain is `depth` + 1 objects long.
    std::string text = R"({"objects": [{"name": "Car")";
    for (int i = 0; i < depth; ++i) text += R"(, "children": [{"name": "Part")";
    for (int i = 0; i < depth; ++i) text += "}]";
    return text + "}]}";
}

// One broken scene and what its message must contain. An empty object or field skips that check,
// and `field` may also hold a piece of the message's wording when no single field is to blame.
struct Mistake {
    std::string what;
    std::string file_text;
    std::string object;  // empty when the file is not JSON at all
    std::string field;
};

// A running scene "Home", and a file "Bad" beside it to be refused.
class SceneFileMistakes : public ::testing::Test {
protected:
    SceneFileMistakes() {
        dir.write("scenes/Home.json", R"({"objects": [{"name": "Home", "components": [{"TestProbe": {}}]}]})");
        // The scan only needs the file to be there under its name. Each case writes its own text
        // into it later, and the load then reads what the file holds at that moment.
        dir.write("scenes/Bad.json", "{}");
        engine.scenes().scan(dir / "scenes");
        EXPECT_TRUE(engine.scenes().load("Home"));
        home = engine.find("Home");
        // Gets Home's start over with, so that a later tick brings nothing but its updates and any
        // other hook stands out.
        engine.tick(1.f / 60);
    }

    // Writes the broken text, tries to load it, and checks three things: the load fails, it logs
    // exactly one line with the names asked for, and the running scene goes on as before. A failed
    // ASSERT leaves only this helper, so the remaining cases of the calling test still run.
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
        // A frame is run after the refusal, so the journal can show that Home still updates and
        // nothing from the bad file does.
        engine.tick(1.f / 60);
        const auto lines = log.take();
        // One mistake must give one line. A second one, from the load or from the frame after it,
        // would fail here with all the lines printed.
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr("Bad.json"));
        if (!m.object.empty()) {
            EXPECT_THAT(lines[0], HasSubstr("\"" + m.object + "\""));
        }
        if (!m.field.empty()) {
            EXPECT_THAT(lines[0], HasSubstr(m.field));
        }
        // Nothing of the file was loaded, nothing of the running scene touched.
        EXPECT_EQ(engine.scenes().active_name(), "Home");
        EXPECT_TRUE(home);
        EXPECT_EQ(engine.roots().size(), 1u);
        // find_any() is used because a leftover Car that is merely inactive would escape find().
        EXPECT_EQ(engine.find_any("Car"), nullptr);
        // Physics steps fall into some frames and not into others, so their entries are left out.
        // What remains must be one ordinary frame of Home, without on_disable, on_create or
        // on_start.
        EXPECT_EQ(Journal::without_fixed(""), (std::vector<std::string>{"Home.on_update", "Home.on_late_update"}));
    }

    TempDir dir;
    Engine engine{dir.path()};
    Ref<GameObject> home;
};

TEST_F(SceneFileMistakes, EachIsOneMessageAndTheSceneStays) {
    // Some cases lie just past a limit: 3000000000 is above 2147483647, the largest signed 32-bit
    // number, and 1e39 is above a float's 3.4e38 though a double holds it. Wheel carries only a
    // probe, so it cannot be the partner. Where the second root is broken, the sound first root
    // must not wake either. 300 nested objects open about 603 brackets and braces, so they pass
    // the 1024 limit on plain nesting and meet the 256 limit on objects.
    const Mistake mistakes[] = {
        {"unknown component type",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}, {"TestNope": {}}]}]})", "Car", "TestNope"},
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
        {"reference to an object lacking the component", car_scene(R"("partner": "Car/Wheel")"), "Car", "partner"},
        {"one bad item in a list", car_scene(R"("lanes": [1, "x"])"), "Car", "lanes"},
        {"unknown reference in a list", car_scene(R"("stops": ["Car", "Car/Tyre"])"), "Car", "stops"},
        {"unknown template", car_scene(R"("spawn": "NoTemplate")"), "Car", "spawn"},
        {"mistake in a child",
         R"({"objects": [{"name": "Car", "children": [{"name": "Wheel", "components": [{"TestFields": {"speed": "fast"}}]}]}]})",
         "Car/Wheel", "speed"},
        {"unknown object entry", R"({"objects": [{"name": "Car", "colour": 1}]})", "Car", "colour"},
        {"position of the wrong kind", R"({"objects": [{"name": "Car", "position": "here"}]})", "Car", "position"},
        {"layer out of range", R"({"objects": [{"name": "Car", "layer": 40}]})", "Car", "layer"},
        {"enabled of the wrong kind",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}, "enabled": "yes"}]}]})", "Car", "enabled"},
        {"the second root is broken",
         R"({"objects": [{"name": "Car", "components": [{"TestProbe": {}}]},
                         {"name": "Truck", "components": [{"TestFields": {"cuont": 2}}]}]})",
         "Truck", "cuont"},
        {"malformed JSON", R"({"objects": [{"name": "Car", ]})", "", ""},
        {"a number past a float's range", car_scene(R"("speed": 1e39)"), "Car", "speed"},
        {"a vector past a float's range", R"({"objects": [{"name": "Car", "position": [0, -1e39, 0]}]})", "Car",
         "position"},
        {"objects nested too deep", nested_scene(300), "", "nested more than 256 deep"},
    };
    for (const Mistake& m : mistakes) expect_refused(m);
}

// Placement of a template's root is read with the same checks: a template whose
// root stands nowhere readable refuses the scene naming it, and the template.
TEST_F(SceneFileMistakes, ATemplateRootOfTheWrongKindRefusesTheScene) {
    // Numbers the templates, so that each position is read from a file of its own name.
    int n = 0;
    for (const char* position : {R"(["a", "b", "c"])", "[null, 0, 0]", "[{}, {}, {}]", "[1e39, 0, 0]"}) {
        SCOPED_TRACE(position);
        const std::string name = "Level_" + std::to_string(n++);
        dir.write("templates/" + name + ".json",
                  std::string(R"({"objects": [{"name": "Level", "position": )") + position + "}]}");
        // Car only names the template. The message must point at the object where the mistake
        // stands, which is the template's root "Level" and its position, and must still name the
        // scene file.
        expect_refused({"bad template root", car_scene(R"("spawn": ")" + name + R"(")"), "Level", "position"});
    }
}

// A template that reads as JSON but is no object refuses the scene naming it,
// as a truncated one does, instead of the scene loading without it.
TEST_F(SceneFileMistakes, ATemplateThatIsNoObjectRefusesTheScene) {
    int n = 0;
    // Each text is valid JSON, so the parser has nothing to object to and the shape has to be
    // checked separately. The last one holds a proper object, but inside a list.
    for (const char* text : {"[]", R"("Level")", "3", "null", R"([{"name": "Level"}])"}) {
        SCOPED_TRACE(text);
        const std::string name = "Shape_" + std::to_string(n++);
        dir.write("templates/" + name + ".json", text);
        // There is no object inside the template to blame here, so the message names the Car and
        // the field that asked for it.
        expect_refused({"template of the wrong shape", car_scene(R"("spawn": ")" + name + R"(")"), "Car", "spawn"});
        std::string why;
        // Asked for directly, the template comes back as null and the reason goes into the string
        // passed in.
        EXPECT_EQ(engine.assets().template_named(name, &why), nullptr);
        EXPECT_THAT(why, HasSubstr("a template must be a JSON object"));
    }
}

// A scene nested past any file of ours is refused before it is walked; a
// number past a double is refused as JSON it is not, not thrown past the reader.
TEST_F(SceneFileMistakes, AFileNestedTooDeepOrWithANumberPastADoubleIsRefused) {
    // 100000 lists inside one another would cost a reader that calls itself for each level a great
    // deal of stack, so the depth must be refused early. The message names no object, as the file
    // is turned down as a whole.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    expect_refused({"nested lists", car_scene(R"("lanes": )" + deep), "", "nested more than 1024 deep"});
    // A double ends near 1.8e308, so 1e400 cannot be read as a number at all. That differs from
    // the 1e39 cases, which parse and are then refused by the field they are meant for.
    expect_refused({"a number past a double", R"({"objects": [{"name": "Car", "position": [1e400, 0, 0]}]})", "",
                    "not valid JSON"});
}

TEST_F(SceneFileMistakes, AFolderWhereTheSceneBelongsIsRefused) {
    std::filesystem::remove(dir / "scenes/Bad.json");
    // The scene was scanned while Bad.json was still a file, so its name is known and the load
    // goes on to open a path that is now a folder.
    std::filesystem::create_directories(dir / "scenes/Bad.json");
    LogCapture log;
    EXPECT_FALSE(engine.scenes().load("Bad"));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("is a folder"));
    EXPECT_EQ(engine.scenes().active_name(), "Home");
}

// A folder where an asset file belongs is a read error of that file: one
// line and no asset, never an abort.
TEST(AssetFiles, AFolderWhereAFileBelongsIsARefusalOfThatFile) {
    TempDir dir;
    // One folder for each kind of asset, placed under the very path and ending where its file
    // would be looked for.
    for (const char* folder : {"materials/paint.json", "templates/Level.json", "languages/spanish.xml",
                               "animations/walk.json", "audio/click.wav"})
        std::filesystem::create_directories(dir / folder);
    Engine engine(dir.path());
    // Capturing begins once the engine stands, so that only lines from the requests below are
    // counted.
    LogCapture log;
    EXPECT_EQ(engine.assets().material("paint"), nullptr);
    // A template's refusal is handed back through this string and adds no line to the log.
    std::string why;
    EXPECT_EQ(engine.assets().template_named("Level", &why), nullptr);
    EXPECT_THAT(why, HasSubstr("is a folder"));
    EXPECT_EQ(engine.assets().text("spanish"), nullptr);
    EXPECT_EQ(engine.assets().animator("walk"), nullptr);
    EXPECT_EQ(engine.assets().audio_clip("click"), nullptr);
    const auto lines = log.take();
    // Five requests fail but only two lines are expected: the template, the text and the sound
    // come back as null without one.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);  // the material's and the animator's
    EXPECT_THAT(lines[0], HasSubstr("is a folder"));
}

// A missing sound, picture, material or language is one line each, however
// many objects name it, and the scene loads with stand-ins.
TEST_F(SceneFileMistakes, MissingSoftAssetsAreOneLineEachAndTheSceneLoads) {
    // Six uses of four missing names: both objects ask for the same material and the same sound.
    // Counting by use would give six lines where four are expected.
    dir.write("scenes/Sparse.json", R"({"objects": [
        {"name": "Car", "components": [{"TestFields": {"paint": "no_paint", "icon": "no_icon", "note": "no_note"}},
                                       {"AudioSource": {"clip": "no_clip"}}]},
        {"name": "Van", "components": [{"TestFields": {"paint": "no_paint"}}, {"AudioSource": {"clip": "no_clip"}}]}]})");
    // Sparse.json was written after the fixture's scan, so the folder must be scanned again before
    // the scene can be loaded by name.
    engine.scenes().scan(dir / "scenes");
    LogCapture log;
    ASSERT_TRUE(engine.scenes().load("Sparse"));
    GameObject* car = engine.find("Car");
    ASSERT_NE(car, nullptr);
    auto* fields = car->get_component<TestFields>();
    // The kinds differ in what they leave behind: the material, the picture and the sound give an
    // object that can be used, while the missing text leaves the field null, so code that reads a
    // note must check it.
    ASSERT_NE(fields->paint, nullptr);
    ASSERT_NE(fields->icon, nullptr);
    EXPECT_EQ(fields->note, nullptr);
    auto* source = car->get_component<AudioSource>();
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->data, nullptr);  // silence
    const auto lines = log.take();
    EXPECT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    // The total alone could hide one name told twice and another not at all, so each name must
    // appear in exactly one line.
    for (const char* name : {"no_paint", "no_icon", "no_note", "no_clip"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(name) != std::string::npos; }),
                  1)
            << name;
}

}  // namespace
}  // namespace velkaro::test
