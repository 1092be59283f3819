/*
 * Checks on which steps the schedule calls for each recalculation. It is stepped on its own with a
 * role and a race flag, without a car or a world, and returns what is due in that step. The
 * counters run in rounds of 240 steps, while the torque curves also depend on role and race. Each
 * test starts with a new schedule, as the expected numbers count from its first step.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/recalc_schedule.hpp"
#include "vehicle_track.hpp"

namespace velkaro {
namespace {

struct TorqueRebuildCase {
    const char* label;
    CarRole role;
    bool race_begun;
    // 480 steps are two rounds, so firing once a round gives 2, on steps 240 and 480. Before the
    // start this holds for each role; in the race the player gets 480 and a car that is neither
    // gets 0.
    int rebuilds_in_480_steps;
};

void PrintTo(const TorqueRebuildCase& c, std::ostream* os) { *os << c.label; }

class TorqueRebuilds : public testing::TestWithParam<TorqueRebuildCase> {};

TEST_P(TorqueRebuilds, CountsPerRoleOver480Steps) {
    const TorqueRebuildCase& c = GetParam();
    RecalcSchedule schedule;
    int rebuilds = 0;
    for (int step = 0; step < 480; ++step)
        if (schedule.step(c.role, c.race_begun).torque_curves) ++rebuilds;
    EXPECT_EQ(rebuilds, c.rebuilds_in_480_steps);
}

INSTANTIATE_TEST_SUITE_P(RecalcSchedule, TorqueRebuilds,
                         testing::Values(TorqueRebuildCase{"player_on_grid", CarRole::player, false, 2},
                                         TorqueRebuildCase{"computer_on_grid", CarRole::computer, false, 2},
                                         TorqueRebuildCase{"neither_on_grid", CarRole::none, false, 2},
                                         TorqueRebuildCase{"player_racing", CarRole::player, true, 480},
                                         TorqueRebuildCase{"computer_racing", CarRole::computer, true, 2},
                                         TorqueRebuildCase{"neither_racing", CarRole::none, true, 0}),
                         test::CaseLabel());

TEST(RecalcSchedule, EverythingFiresOnThe240thStepAndNotBefore) {
    RecalcSchedule schedule;
    // Runs from 1 to 239, so the call after the loop is the 240th.
    for (int step = 1; step < 240; ++step) {
        const RecalcDue due = schedule.step(CarRole::computer, true);
        ASSERT_FALSE(due.torque_curves || due.anti_roll || due.rev_limiter || due.turbo) << "step " << step;
    }
    const RecalcDue due = schedule.step(CarRole::computer, true);
    EXPECT_TRUE(due.torque_curves);
    EXPECT_TRUE(due.anti_roll);
    EXPECT_TRUE(due.rev_limiter);
    EXPECT_TRUE(due.turbo);
}

TEST(RecalcSchedule, AllSixCountersWrapBackToZeroAfterFiring) {
    RecalcSchedule schedule;
    const RecalcCounter all[] = {RecalcCounter::torque_curves, RecalcCounter::engine_sounds, RecalcCounter::anti_roll,
                                 RecalcCounter::rev_limiter,   RecalcCounter::drift,         RecalcCounter::turbo};
    // The count after 239 steps is 239, and the next step fires and leaves 0, so 240 is never seen
    // from outside. The torque counter keeps counting too, although a racing player's curves are
    // rebuilt on each step.
    for (int step = 0; step < 239; ++step) schedule.step(CarRole::player, true);
    for (RecalcCounter c : all) EXPECT_EQ(schedule.count(c), 239);
    schedule.step(CarRole::player, true);
    for (RecalcCounter c : all) EXPECT_EQ(schedule.count(c), 0);
    schedule.step(CarRole::player, true);
    for (RecalcCounter c : all) EXPECT_EQ(schedule.count(c), 1);
}

TEST(RecalcSchedule, PlayerCarRebuildsEveryStepOnlyOnceReleased) {
    RecalcSchedule schedule;
    std::vector<int> rebuild_steps;
    for (int step = 1; step <= 305; ++step) {
        // The flag turns true for step 301, when the counter, back at 0 since step 240, has
        // reached only 60. The rebuilds from 301 on therefore come from the player rule, not from
        // the round.
        const bool race_begun = step > 300;
        if (schedule.step(CarRole::player, race_begun).torque_curves) rebuild_steps.push_back(step);
    }
    EXPECT_EQ(rebuild_steps, (std::vector<int>{240, 301, 302, 303, 304, 305}));
}

}  // namespace
}  // namespace velkaro
