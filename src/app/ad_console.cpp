/*
 * Adds console commands that steer the test ad mediation and the date, and read back what the
 * services recorded. Each handler gets the words of the command line, with the command itself
 * first, and returns the lines to print. Problems come back as a line starting with "error:". The
 * log listings end with "ok", so a reader knows where a list of unknown length stops, while the
 * lookups answer with one line, "none" when there is nothing.
 */
#include "app/ad_console.hpp"

#include <cmath>
#include <cstdlib>

#include "app/console.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/share_sheet.hpp"
#include "platform/services/test_ad_mediation.hpp"
#include "platform/services/utc_clock.hpp"
#include "platform/value.hpp"

namespace velkaro {
namespace {

using Lines = std::vector<std::string>;

// Gives a single line for the ad and the banner together, for example "video NAME 5s left; banner
// off".
std::string on_screen(const TestAdMediation& ads) {
    std::string state;
    switch (ads.showing()) {
        case TestAdMediation::Showing::Nothing: state = "nothing"; break;
        case TestAdMediation::Showing::Interstitial:
            state = "interstitial " + ads.showing_network() + (ads.interstitial_closable() ? " closable" : " waiting");
            break;
        case TestAdMediation::Showing::RewardedVideo:
            // Rounded up, so 4.2 seconds reads as 5 and a last fraction of a second still reads as
            // 1.
            state = "video " + ads.showing_network() + " " + std::to_string(int(std::ceil(ads.video_seconds_left()))) +
                    "s left";
            break;
    }
    return state + "; banner " + (ads.is_banner_on_screen() ? ads.banner_network() : "off");
}

// The result says whether the word was valid, not which one it was; out is written only for a
// valid word. This lets callers put it last in a condition.
bool on_off(const std::string& word, bool& out) {
    if (word != "on" && word != "off") return false;
    out = word == "on";
    return true;
}

Lines ads_command(const std::vector<std::string>& args) {
    TestAdMediation* ads = test_ad_mediation();
    // The pointer is null when another ad network is in use, and then every form of the command
    // fails, even the plain query.
    if (!ads) return {"error: the ad network is not our test mediation"};
    bool on = false;
    // Returning here for a lone command word is what allows args[1] to be read below. Further
    // down, the size test stands before each longer index for the same reason.
    if (args.size() == 1) return {on_screen(*ads)};
    if (args[1] == "close" && args.size() == 2) {
        ads->close();
        return {on_screen(*ads)};
    }
    if (args[1] == "online" && args.size() == 3 && on_off(args[2], on)) {
        ads->set_online(on);
        return {"ok"};
    }
    if (args[1] == "network" && args.size() == 4 && on_off(args[3], on)) {
        if (!ads->set_loaded(args[2], on)) return {"error: no network " + args[2]};
        return {"ok"};
    }
    if (args[1] == "pacing" && args.size() == 4) {
        char* end_first = nullptr;
        char* end_gap = nullptr;
        const float first = std::strtof(args[2].c_str(), &end_first);
        const float gap = std::strtof(args[3].c_str(), &end_gap);
        // strtof leaves its end pointer at the first character it did not use, so "5s" is refused
        // for the leftover "s". The negated comparisons also refuse NaN, which a plain "first < 0"
        // would let through.
        if (*end_first || *end_gap || !(first >= 0.f) || !(gap >= 0.f))
            return {"error: usage: ads pacing FIRST_PLAY_SECONDS GAP_SECONDS"};
        ads->set_pacing(InterstitialPacing(first, gap));
        return {"ok"};
    }
    return {"error: usage: ads | ads close | ads online on|off | ads network NAME on|off | ads pacing FIRST GAP"};
}

// An empty list still gets its closing line, so it prints as "ok" alone.
Lines with_ok(Lines lines) {
    lines.push_back("ok");
    return lines;
}

}  // namespace

void add_ad_commands(Console& console) {
    console.add_command("ads", ads_command);
    console.add_command("adlog", [](const std::vector<std::string>&) {
        Lines lines;
        for (const AdRecord& r : ad_network().records()) lines.push_back(r.request + " -> " + r.answer);
        return with_ok(lines);
    });
    console.add_command("analytics", [](const std::vector<std::string>&) {
        const AnalyticsService& service = analytics();
        return with_ok(service.file().empty() ? service.lines() : service.file_lines());
    });
    console.add_command("event", [](const std::vector<std::string>& args) -> Lines {
        if (args.size() != 2) return {"error: usage: event NAME"};
        // Quotes let a name keep a space at its end: "ScreenResolution " is 19 characters with its
        // quotes, and substr(1, 17) gives the name with the space.
        const std::string name =
            args[1].size() >= 2 && args[1].front() == '"' ? args[1].substr(1, args[1].size() - 2) : args[1];
        // An event that was not recorded gives an empty optional, answered as "none".
        const auto line = analytics().last_event(name);
        return {line ? *line : "none"};
    });
    console.add_command("clipboard", [](const std::vector<std::string>&) -> Lines {
        const auto& shared = share_sheet().shared();
        return {shared.empty() ? "none" : format_value(shared.back().text)};
    });
    console.add_command("opened", [](const std::vector<std::string>&) -> Lines {
        const auto& opened = engine().app().opened_urls();
        return {opened.empty() ? "none" : format_value(opened.back())};
    });
    // Sets the day that utc_today() reports, so read_date can be tried with any date if this runs
    // before its on_start. An unreadable date leaves the day in force unchanged. The accepted
    // forms, including the bare command, all go on to print the resulting date.
    console.add_command("clock", [](const std::vector<std::string>& args) -> Lines {
        if (args.size() == 2 && args[1] == "real") {
            set_utc_today(std::nullopt);
        } else if (args.size() == 2) {
            const auto day = parse_utc_date(args[1]);
            if (!day) return {"error: usage: clock YYYY-MM-DD | clock real"};
            set_utc_today(day);
        } else if (args.size() != 1) {
            return {"error: usage: clock [YYYY-MM-DD | real]"};
        }
        const UtcDate today = utc_today();
        // A date such as 2016-05-28 needs 10 characters and the terminator; snprintf would cut a
        // longer text rather than write past the end.
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
        return {text};
    });
}

}  // namespace velkaro
