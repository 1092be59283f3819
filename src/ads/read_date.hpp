// The release-date gate, on an object of the boot scene: gated ads and the
// buttons that wait for the release stay away until the release date (UTC)
// has come on this device outside the country rule; from then on the gate is
// open for good ("dev_rel" 1), even if the clock is set back.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class read_date final : public Component {
public:
    static bool dev_release;  // the gate is open for this run

    int date = 0;   // today's day of the month (UTC)
    int month = 0;  // 1..12
    int year = 0;
    int expected_date = 28;
    int expected_month = 5;
    int expected_year = 2016;

    void on_start() override;

    // Today on or after the release date.
    bool released() const;

    static void describe(Description<read_date>& d);
};

}  // namespace velkaro
