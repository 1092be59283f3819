// The country lookup's reply: any bytes give a short printable name or nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/geo_data.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto country = GeoData::country_in_reply(std::string_view(reinterpret_cast<const char*>(data), size));
    if (country && (country->empty() || country->size() > 64)) __builtin_trap();
    return 0;
}
