// A template's root placement, read when the template file is read: any bytes
// give a template or a reason, never a throw.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/assets.hpp"
#include "platform/log.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        log_to_stderr(false);
        auto d = std::filesystem::temp_directory_path() / ("velkaro-fuzz-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "templates");
        return d;
    }();
    {
        std::ofstream out(dir / "templates" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    AssetLibrary assets(dir);  // fresh: nothing cached from the last input
    std::string error;
    const TemplateRef t = assets.template_named("Fuzz", &error);
    if (!t && error.empty()) __builtin_trap();  // a refusal always says why
    take_log_lines();
    return 0;
}
