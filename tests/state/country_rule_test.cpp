/*
 * Runs a table of cases through player_in_pakistan, which answers from the text stored under
 * "which_country" and from the build's flag to ignore the country.
 */
#include "state/country_rule.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/store/prefs.hpp"
#include "state_fixture.hpp"

namespace velkaro {
namespace {

struct CountryCase {
    std::optional<std::string> stored_country;
    bool ignore_country;
    bool in_pakistan;
};

class CountryRuleTest : public test::StateTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryRuleTest, PakistanUnlessTheBuildIgnoresTheCountry) {
    // A nullopt case leaves the key unwritten, so a store that never held a country is covered
    // too.
    if (GetParam().stored_country) prefs().set_string("which_country", *GetParam().stored_country);
    EXPECT_EQ(player_in_pakistan(GetParam().ignore_country), GetParam().in_pakistan);
}

// The match is exact: "pakistan" and "Pakistan " with a trailing space both give false.
INSTANTIATE_TEST_SUITE_P(Countries, CountryRuleTest,
                         ::testing::Values(CountryCase{"Pakistan", false, true}, CountryCase{"Pakistan", true, false},
                                           CountryCase{std::nullopt, false, false}, CountryCase{"", false, false},
                                           CountryCase{"India", false, false}, CountryCase{"pakistan", false, false},
                                           CountryCase{"Pakistan ", false, false}));

}  // namespace
}  // namespace velkaro
