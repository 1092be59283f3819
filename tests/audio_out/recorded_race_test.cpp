// A level race recorded from its start through the game's own console and
// sound output (the loopback device), then judged from the WAV file alone:
// the engine's note climbs as the car gathers speed, and a crash is heard.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/audio_backend.hpp"
#include "sound_test_support.hpp"

namespace velkaro {
namespace {

// The game on the console, one command and one answer at a time.
class ConsoleGame {
public:
    explicit ConsoleGame(const std::filesystem::path& store) {
        int to_game[2], from_game[2];
        if (pipe(to_game) != 0 || pipe(from_game) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(to_game[0], STDIN_FILENO);
            dup2(from_game[1], STDOUT_FILENO);
            close(to_game[1]);
            close(from_game[0]);
            execl(VELKARO_BINARY, VELKARO_BINARY, "--headless", "--console", "--data-dir", store.c_str(), "--seed", "1",
                  "--set", "country_lookup_url=http://127.0.0.1:9", "--set", "ad_networks_loaded=none", "--set",
                  "ads_online=false", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(to_game[0]);
        close(from_game[1]);
        in_ = fdopen(to_game[1], "w");
        out_ = fdopen(from_game[0], "r");
    }
    ~ConsoleGame() {
        if (in_) fclose(in_);
        if (out_) fclose(out_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool running() const { return in_ && out_; }

    std::string ask(const std::string& command) {
        std::fprintf(in_, "%s\n", command.c_str());
        std::fflush(in_);
        char line[4096];
        if (!std::fgets(line, sizeof line, out_)) return "(the game ended)";
        std::string answer(line);
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        return answer;
    }
    // Closes the console and waits for the game, so its files are complete.
    void quit() {
        ask("quit");
        fclose(in_);
        in_ = nullptr;
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

struct Place {
    float x = 0, y = 0, z = 0;
};

Place parse_place(const std::string& answer) {
    Place p;
    char comma;
    std::istringstream(answer) >> p.x >> comma >> p.y >> comma >> p.z;
    return p;
}

// The recording, both channels summed, cut into short windows.
struct Recording {
    int rate = 0;
    std::vector<float> mono;

    std::vector<float> window(float from, float seconds) const {
        const auto first = size_t(std::max(0.f, from) * float(rate));
        const auto last = std::min(mono.size(), first + size_t(seconds * float(rate)));
        return first < last ? std::vector<float>(mono.begin() + long(first), mono.begin() + long(last))
                            : std::vector<float>{};
    }

    // The engine's firing note (Hz) over a window: the strongest repeat of a
    // low-passed copy between 20 and 400 Hz. The voices and effects above
    // that are filtered out before the search.
    float engine_note(float from, float seconds = 0.25f) const {
        constexpr int step = 10;  // 4410 samples a second is plenty for the engine's note
        const std::vector<float> raw = window(from, seconds);
        std::vector<float> low;
        for (size_t i = 0; i + step <= raw.size(); i += step) {
            float sum = 0.f;
            for (int k = 0; k < step; ++k) sum += raw[i + size_t(k)];
            low.push_back(sum / step);
        }
        if (low.empty()) return 0.f;
        const float mean = std::accumulate(low.begin(), low.end(), 0.f) / float(low.size());
        for (float& v : low) v -= mean;
        const float low_rate = float(rate) / step;
        double energy = 0.0;
        for (float v : low) energy += double(v) * v;
        int best_lag = 0;
        double best = 0.0;
        for (int lag = int(low_rate / 400.f); lag < int(low_rate / 20.f) && size_t(lag) < low.size(); ++lag) {
            double c = 0.0;
            for (size_t i = 0; i + size_t(lag) < low.size(); ++i) c += double(low[i]) * low[i + size_t(lag)];
            if (c > best) {
                best = c;
                best_lag = lag;
            }
        }
        return best_lag > 0 && best > 0.3 * energy ? low_rate / float(best_lag) : 0.f;
    }

    // Energy of the sample-to-sample change (the top of the spectrum) in windows
    // of 0.3 s, a quarter of that apart: a crash rings on for longer than a
    // gear's clunk or a kerb's knock.
    std::vector<float> brightness(float from, float seconds) const {
        const std::vector<float> part = window(from, seconds);
        const size_t width = size_t(rate) * 3 / 10;
        std::vector<float> out;
        for (size_t at = 1; at + width <= part.size(); at += width / 4) {
            float sum = 0.f;
            for (size_t i = at; i < at + width; ++i) sum += (part[i] - part[i - 1]) * (part[i] - part[i - 1]);
            out.push_back(sum / float(width));
        }
        return out;
    }
};

Recording read_recording(const std::filesystem::path& file, int& channels) {
    Recording r;
    const auto clip = load_audio_clip(file);
    if (!clip) return r;
    channels = clip->channels;
    r.rate = clip->sample_rate;
    for (size_t i = 0; i + size_t(clip->channels) <= clip->samples.size(); i += size_t(clip->channels)) {
        float sum = 0.f;
        for (int c = 0; c < clip->channels; ++c) sum += clip->sample(i + size_t(c));
        r.mono.push_back(sum);
    }
    return r;
}

float median(std::vector<float> values) {
    if (values.empty()) return 0.f;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

TEST(RecordedRace, TheEngineClimbsAsTheCarGathersSpeedAndTheCrashIsHeard) {
    const auto folder = test::temp_folder() / "recorded_race";
    std::filesystem::create_directories(folder / "store");
    const auto file = folder / "race.wav";
    constexpr float length = 14.f;
    constexpr float crash_at = 9.f;  // seconds into the recording the other car is put in the way
    {
        ConsoleGame game(folder / "store");
        ASSERT_TRUE(game.running());
        // The music off: the engine and the road are what is listened for.
        for (const char* setup : {"static GameManager.level_no 1", "prefs set int weapon_sel_1 3",
                                  "prefs set float music_value 0", "prefs set float sound_value 1"})
            game.ask(setup);
        ASSERT_EQ(game.ask("load 1"), "ok 1");
        game.ask("frames 3");
        ASSERT_EQ(game.ask("press \"Canvas/Start Panel/Start Button\""), "ok");
        ASSERT_EQ(game.ask("record " + file.string() + " " + std::to_string(length)).rfind("ok", 0), 0u);
        ASSERT_EQ(game.ask("autodrive on"), "ok Player Car");
        game.ask("seconds " + std::to_string(crash_at));
        const Place before = parse_place(game.ask("where \"Player Car\""));
        game.ask("frames 2");
        const Place now = parse_place(game.ask("where \"Player Car\""));
        // The computer car across the road, a little way ahead of the player's.
        const float dx = now.x - before.x, dz = now.z - before.z;
        const float travelled = std::hypot(dx, dz);
        ASSERT_GT(travelled, 0.3f) << "the player's car is not moving";
        const float ahead = 10.f / travelled;
        const float heading = std::atan2(dx, dz) * 180.f / 3.14159265f + 90.f;
        std::ostringstream move;
        move << "move \"Computer Car 1\" " << now.x + dx * ahead << " " << now.y + 0.2f << " " << now.z + dz * ahead
             << " " << heading;
        ASSERT_EQ(game.ask(move.str()), "ok");
        game.ask("seconds " + std::to_string(length - crash_at));
        game.quit();
    }

    int channels = 0;
    const Recording race = read_recording(file, channels);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(race.rate, 44100);
    ASSERT_NEAR(float(race.mono.size()) / float(race.rate), length, 0.05f);

    // On the grid, through the countdown, the engine idles.
    std::vector<float> idle;
    for (float t = 0.25f; t < 2.5f; t += 0.25f) idle.push_back(race.engine_note(t));
    const float idle_note = median(idle);
    ASSERT_GT(idle_note, 15.f) << "no engine heard on the grid";
    ASSERT_LT(idle_note, 60.f);

    // Released, the car pulls away: the note leaves the idle and keeps climbing.
    float released = -1.f;
    for (float t = 2.5f; t < crash_at && released < 0.f; t += 0.25f)
        if (race.engine_note(t) > 1.6f * idle_note) released = t;
    ASSERT_GT(released, 0.f) << "the engine never left its idle";
    const float pulling_away = race.engine_note(released);
    float highest = 0.f;
    for (float t = released + 0.25f; t < released + 2.5f; t += 0.25f) highest = std::max(highest, race.engine_note(t));
    EXPECT_GT(highest, 1.25f * pulling_away) << "pulling away at " << pulling_away << " Hz";
    EXPECT_GT(highest, 3.f * idle_note) << "idle " << idle_note << " Hz";

    // The crash: the top of the spectrum leaps over the road noise just before it
    // (some twenty times; the clunks of gear changes reach three).
    const float road = median(race.brightness(crash_at - 2.f, 2.f));
    const std::vector<float> after = race.brightness(crash_at, 2.f);
    ASSERT_FALSE(after.empty());
    const float loudest = *std::max_element(after.begin(), after.end());
    EXPECT_GT(loudest, 8.f * road) << "road " << road << ", loudest after " << loudest;
}

}  // namespace
}  // namespace velkaro
