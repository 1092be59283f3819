// A fresh run for the ads' tests: an empty store, statics at their start,
// our test mediation with nothing loaded and no connection, fresh analytics
// and share sheet, a desktop platform whose outside addresses are only
// noted, and a few helpers to build objects.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/share_sheet.hpp"
#include "platform/services/test_ad_mediation.hpp"
#include "platform/services/utc_clock.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class AdWorld : public FreshRun {
protected:
    void SetUp() override {
        auto mediation = std::make_unique<TestAdMediation>();
        ads = mediation.get();
        install_ad_network(std::move(mediation));
        install_analytics();
        install_share_sheet();
        set_utc_today(std::nullopt);
        engine.app().set_url_opener([this](const std::string& address) { opened.push_back(address); });
        engine.settings().set("android_store_prefix", "https://play.example/details?id=");
        engine.settings().set("ios_store_prefix", "https://apps.example/app/id");
        engine.settings().set("ad_network_privacy_url", "https://ads.example/privacy");
    }
    void TearDown() override {
        set_utc_today(std::nullopt);
        install_ad_network(nullptr);
    }

    GameObject* object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
        GameObject* o = engine.create_object(name, parent);
        o->set_active(active);
        return o;
    }
    // `count` inactive objects under a new holder.
    std::vector<Ref<GameObject>> objects(const std::string& name, int count) {
        GameObject* holder = object(name + " holder");
        std::vector<Ref<GameObject>> list;
        for (int i = 0; i < count; ++i) list.emplace_back(object(name + " " + std::to_string(i), false, holder));
        return list;
    }
    // The indices of the active objects.
    static std::vector<int> shown(const std::vector<Ref<GameObject>>& list) {
        std::vector<int> on;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->active_self()) on.push_back(int(i));
        return on;
    }
    void frames(int count, float real_dt = 1.f / 60) {
        for (int i = 0; i < count; ++i) engine.tick(real_dt);
    }
    // Whole frames of `real_dt` adding up to `seconds`.
    void real_seconds(float seconds, float real_dt = 0.1f) {
        const int count = int(std::lround(seconds / real_dt));
        for (int i = 0; i < count; ++i) engine.tick(real_dt);
    }

    Engine engine{std::filesystem::temp_directory_path()};
    TestAdMediation* ads = nullptr;
    std::vector<std::string> opened;
};

}  // namespace velkaro::test
