// The analytics reporters, each on the object whose appearance it reports:
// the start of a level, its completion (with the run's average frame rate),
// its failure, the item store opening and the screen's size.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_Start_analytics final : public Component {
public:
    void on_start() override;
    static void describe(Description<level_Start_analytics>&) {}
};

class level_complete_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<level_complete_analytics>&) {}
};

class level_fail_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<level_fail_analytics>&) {}
};

class store_open_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<store_open_analytics>&) {}
};

class screen_resolution_analytics final : public Component {
public:
    void on_start() override;
    static void describe(Description<screen_resolution_analytics>&) {}
};

}  // namespace velkaro
