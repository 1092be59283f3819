/*
 * Checks what stands at the path, then gathers its bytes unchanged in blocks of 64 KiB; a failure
 * leaves through one lambda that fills the reason if the caller wants it.
 */
#include "platform/file_read.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velkaro {

std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return fail("not found");
    if (std::filesystem::is_directory(status)) return fail("is a folder, not a file");
    // Pipes and devices are turned away before opening, which for a pipe could block.
    if (!std::filesystem::is_regular_file(status)) return fail("is not a plain file");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    std::string text;
    char block[1 << 16];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) text.append(block, got);
    // fread gives 0 at the end and on an error alike; only this check tells them apart.
    if (std::ferror(in.get())) return fail(std::string("read error: ") + std::strerror(errno));
    return text;
}

}  // namespace velkaro
