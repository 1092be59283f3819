// Scene and template files: any bytes either build or are refused with a
// SceneError; nothing else may escape, crash or hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine.hpp"
#include "platform/json_text.hpp"
#include "platform/log.hpp"
#include "platform/scene_file.hpp"
#include "platform/scene_json.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine* engine = [] {
        log_to_stderr(false);
        return new Engine(std::filesystem::temp_directory_path() / "velkaro-fuzz-no-data");
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto doc = parse_json(text, error);
    if (!doc) return 0;
    try {
        auto roots = build_objects(*doc, "fuzz.json", engine->assets());
    } catch (const SceneError&) {
    }
    take_log_lines();
    return 0;
}
