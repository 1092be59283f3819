/*
 * Turns the command line into one run of the game and returns the process's exit status. run_game
 * takes the store lock first, then layers the settings, opens the player's store, and sets up
 * sound, physics and scenes before choosing a mode. The race benchmark, console or script, plain
 * headless run and windowed game share that one engine. Later steps rely on earlier ones: key
 * bindings are read from the store just installed, and the benchmark needs the physics system to
 * exist.
 */
#include "app/run.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "ads/rate_us_check.hpp"
#include "app/ad_console.hpp"
#include "app/console.hpp"
#include "app/frame_stats_console.hpp"
#include "app/headless_race.hpp"
#include "app/input_console.hpp"
#include "app/race_bench.hpp"
#include "app/record_console.hpp"
#include "app/register_types.hpp"
#include "audio/voice_line_words.hpp"
#include "platform/accessibility.hpp"
#include "platform/application.hpp"
#include "platform/audio/camera_listener.hpp"
#include "platform/audio/openal_output.hpp"
#include "platform/captions.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/control_bindings.hpp"
#include "platform/engine.hpp"
#include "platform/key_value_file.hpp"
#include "platform/log.hpp"
#include "platform/render/focus_navigator.hpp"
#include "platform/render/window.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services/ad_consent.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/utc_clock.hpp"
#include "platform/store/prefs.hpp"
#include "platform/store/store_lock.hpp"
#include "platform/store/stored_accessibility.hpp"
#include "platform/store/stored_bindings.hpp"
#include "platform/web_requests.hpp"
#include "platform/xdg_folders.hpp"
#include "presentation/language_changer_manager.hpp"
#include "state/statics.hpp"

namespace velkaro {
namespace {

struct Options {
    bool headless = false;
    bool console = false;
    std::string script;
    std::string data_dir;
    std::string game_data;
    std::string scene;
    std::string screenshot;
    float after = 2.f;
    // -1 means no seed was given; the option itself refuses negative numbers, so --seed 0 still
    // counts as a choice.
    int seed = -1;
    std::vector<std::string> overrides;
    bool dev = false;
    bool race_bench = false;
    int bench_cars = 4;
    int bench_laps = 3;
    bool offline = false;
    bool fullscreen = false;
    bool windowed = false;
};

constexpr int another_copy_runs = 4;  // exit status: the store is in use

// The game's own data: where the install put it beside the program, in the
// source tree of a build folder, or in the working folder.
std::filesystem::path find_game_data(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    // canonical follows links, so a link to the program still leads to the folder it really lives
    // in. With the error code it yields an empty path on failure instead of throwing.
    const auto program_folder = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    for (auto dir : {program_folder / VELKARO_DATA_FROM_PROGRAM, program_folder.parent_path() / "data",
                     std::filesystem::path("data")})
        if (std::filesystem::exists(dir / "scenes")) return dir.lexically_normal();
    // Returned even when no such folder exists; run_game then stops because it finds no scenes.
    return "data";
}

// The player's settings file: the same keys as --set, one "key = value" a line.
void apply_settings_file(Settings& settings, const std::filesystem::path& file) {
    for (const auto& [key, value] : read_key_values(file)) settings.set(key, value);
}

// Nothing goes out before the player has answered the first-run question,
// nothing after a "no", and nothing at all offline.
void ask_before_sending(WebRequests& web, bool offline) {
    // The gate answers why a request must not go out, and an empty text lets it through. Offline
    // is fixed for the run, but consent is looked up at each call, so an answer given during play
    // counts from then on.
    web.set_gate([offline]() -> std::string {
        if (offline) return "offline";
        if (!consent_answered()) return "the first-run question is not answered yet";
        if (!consent_given()) return "the player said no";
        return "";
    });
}

// The game's icon: installed beside its data, or in the source tree.
std::filesystem::path window_icon(const std::filesystem::path& game_data) {
    const auto icon = std::filesystem::path("hicolor/64x64/apps/io.velkaro.Velkaro.png");
    for (auto dir : {game_data / ".." / "icons", game_data / ".." / "desktop" / "icons"})
        if (std::filesystem::exists(dir / icon)) return (dir / icon).lexically_normal();
    // An empty path stands for no icon found.
    return {};
}

render::WindowedOptions player_window(const Options& o, const Settings& settings, const UserFolders& folders,
                                      const std::filesystem::path& game_data) {
    render::WindowedOptions w;
    w.start_scene = o.scene;
    w.screenshot = o.screenshot;
    w.screenshot_after = o.after;
    w.layout.vsync = settings.get_bool("vsync", true);
    w.layout.icon = window_icon(game_data);
    // A negative cap in the settings becomes 0.
    w.frame_cap = std::max(0, settings.get_int("frame_cap", 0));
    // The command line beats the settings. The two flags exclude each other, so --windowed alone
    // leaves o.fullscreen false, which is the value wanted; with neither flag nor setting, the
    // default of WindowedOptions stays.
    if (o.fullscreen || o.windowed) w.fullscreen = o.fullscreen;
    else if (settings.has("fullscreen")) w.fullscreen = settings.get_bool("fullscreen");
    // A picture is always of the same window; only the player's runs keep their place.
    if (o.screenshot.empty()) {
        w.layout.place.reset();
        w.window_file = folders.state / "window.conf";
    }
    return w;
}

// Sound advances with the frame, is heard from the camera and pauses with the game.
class SoundSystem final : public EngineSystem {
public:
    SoundSystem(Engine& engine, AudioBackend& output) : engine_(engine), output_(output) {}
    void frame_end(float real_dt) override {
        // Pause state and listener are brought up to date before the output advances, so the sound
        // of this frame is mixed with this frame's values. The step is real time, not time scaled
        // by the game.
        output_.set_paused(engine_.time().time_scale == 0.f || engine_.time().held);
        listen_from_main_camera(engine_, output_);
        output_.advance(real_dt);
    }

private:
    Engine& engine_;
    AudioBackend& output_;
};

// While alive, what the sound and window libraries print on their own
// (ALSA's and OpenAL's complaints on a machine without a sound card) goes
// to the log file instead of the player's terminal.
class LibraryChatterToLog {
public:
    explicit LibraryChatterToLog(const std::filesystem::path& log_file) {
        // Text still buffered is written before the descriptor changes hands, so it reaches the
        // place it was meant for.
        std::fflush(stderr);
        // The game's own log goes to the same file; appending keeps the libraries' output from
        // overwriting what is already there.
        const int file = ::open(log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file < 0) return;
        // The copy of the old descriptor is what the destructor puts back. If it cannot be made,
        // stderr stays as it is and saved_ remains -1, which tells the destructor to do nothing.
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0) ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~LibraryChatterToLog() {
        if (saved_ < 0) return;
        // Flushed before the switch back, so that buffered library output still lands in the log.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    LibraryChatterToLog(const LibraryChatterToLog&) = delete;
    LibraryChatterToLog& operator=(const LibraryChatterToLog&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

int run_game(int argc, char** argv) {
    CLI::App cli{"Velkaro: a driving game of career races, taxi fares and level races"};
    Options o;
    cli.add_flag("--headless", o.headless, "run without a window");
    cli.add_flag("--console", o.console, "read console commands from standard input");
    cli.add_option("--script", o.script, "run console commands from a file")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", o.data_dir, "folder of the player's store and log");
    cli.add_option("--game-data", o.game_data, "folder of the game's scenes and assets")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "start on this scene instead of the first");
    cli.add_option("--screenshot", o.screenshot, "windowed: write a PNG of the screen, then quit");
    cli.add_option("--after", o.after, "seconds of play before the screenshot")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "seed of the random source")->check(CLI::NonNegativeNumber);
    cli.add_option("--set", o.overrides, "override a setting: key=value");
    cli.add_flag("--dev", o.dev, "development build: debug defaults");
    cli.add_flag("--race-bench", o.race_bench, "computer cars race the test track at full speed");
    cli.add_option("--cars", o.bench_cars, "race bench: cars on the grid")->check(CLI::Range(1, 64));
    cli.add_option("--laps", o.bench_laps, "race bench: laps to drive")->check(CLI::Range(1, 50));
    cli.add_flag("--offline", o.offline, "make no request to any outside address");
    auto* fullscreen = cli.add_flag("--fullscreen", o.fullscreen, "open on the full screen");
    cli.add_flag("--windowed", o.windowed, "open in a window")->excludes(fullscreen);
    cli.set_version_flag("--version", "velkaro " VELKARO_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here too: CLI11 throws for them as well, and exit prints the
        // text and returns 0 for those.
        return cli.exit(e);
    }

    const UserFolders folders = o.data_dir.empty() ? xdg_user_folders() : UserFolders::all_in(o.data_dir);
    folders.create();  // a folder that cannot be made shows when its file is opened
    // Held until run_game returns, and taken before the log and the store are opened, so a second
    // copy leaves without touching either.
    const std::unique_ptr<StoreLock> store_lock = StoreLock::take(folders.data);
    if (!store_lock) {
        std::cerr << "velkaro: another copy of the game is playing on the store in " << folders.data.string()
                  << "; close it first\n";
        return another_copy_runs;
    }
    const std::filesystem::path log_file = folders.state / "velkaro.log";
    log_to_file(log_file);

    register_game_types();
    Engine engine(find_game_data(o.game_data));
    Settings& settings = engine.settings();
    // Later sources win: settings.json, then the player's settings.conf, then --set, then --dev
    // and --seed. With random_seed = 5 in settings.conf and --seed 9, the run uses 9.
    settings.load(engine.assets().data_dir() / "settings.json");
    apply_settings_file(settings, folders.config / "settings.conf");
    for (auto& assignment : o.overrides)
        if (!settings.apply_override(assignment)) {
            std::cerr << "--set expects key=value, got \"" << assignment << "\"\n";
            return 2;
        }
    if (o.dev) settings.set("development_build", "true");
    if (o.seed >= 0) settings.set("random_seed", std::to_string(o.seed));
    // Without a seed from any source the run uses 1, so the random source starts the same way each
    // time.
    engine.random().seed(std::uint32_t(settings.get_int("random_seed", 1)));
    engine.app().set_platform(Application::platform_from_name(settings.get("platform", "desktop")));
    // Done before the hooks and switches below are assigned, so the reset cannot undo them.
    StaticsRegistry::instance().reset_all();
    rate_us_check::translate = translated;
    register_voice_line_words();
    set_caption_translation(translated);
    VehicleController::auto_reset_enabled = settings.get_bool("auto_reset_overturned_cars", true);
    // Must precede the two loads below, which read from prefs().
    install_prefs(std::make_unique<PrefsStore>(folders.data / "prefs.sqlite"));
    load_bindings(prefs(), control_bindings());
    load_accessibility(prefs(), accessibility());
    install_analytics(folders.data / "analytics.jsonl");
    // A missing or unreadable date leaves the clock alone.
    if (auto day = parse_utc_date(settings.get("utc_date"))) set_utc_today(day);
    const bool offline = o.offline || settings.get_bool("offline");
    // Set after the overrides, so offline wins even over --set ads_online=true.
    if (offline) settings.set("ads_online", "false");
    ask_before_sending(engine.web(), offline);

    // Headless runs mix into OpenAL's loopback device, so play state is the same.
    const bool windowed = !o.headless && !o.race_bench && !o.console && o.script.empty();
    // A player's run with no display plays a race on its own instead.
    bool has_display = false;
    if (windowed) {
        // The block ends the redirection right after the probe, so the game's own messages reach
        // the terminal again.
        LibraryChatterToLog quiet(log_file);
        has_display = render::Window::display_available();
    }
    // The race bench hears nothing and presses nothing: no sound device, no focus to move.
    std::unique_ptr<OpenAlOutput> sound;
    if (!o.race_bench) {
        LibraryChatterToLog quiet(log_file);
        // A console or script run without --headless opens the default device, even though it is
        // not counted as windowed.
        sound = o.headless || (windowed && !has_display) ? OpenAlOutput::open_loopback() : OpenAlOutput::open_default();
    }
    std::unique_ptr<SoundSystem> sound_system;
    // Sound may be null, in the benchmark or when no output opens; the game then runs without a
    // sound system.
    if (sound) {
        engine.set_audio(sound.get());
        sound_system = std::make_unique<SoundSystem>(engine, *sound);
        engine.add_system(sound_system.get());
    }

    // line_up_race refuses to start unless a physics system is current, so this comes before any
    // mode runs.
    PhysicsSystem physics(engine);
    std::optional<render::FocusNavigator> focus;
    if (!o.race_bench) focus.emplace(engine);
    engine.scenes().scan(engine.assets().data_dir() / "scenes");
    if (engine.scenes().scene_count() == 0) {
        std::cerr << "no scenes in " << (engine.assets().data_dir() / "scenes").string() << "\n";
        return 1;
    }

    int status = 0;
    // The order of these branches settles mixed flags: --race-bench wins over --console and
    // --script, and those win over plain --headless.
    if (o.race_bench) {
        status = run_race_bench(engine, o.bench_cars, o.bench_laps);
    } else if (o.console || !o.script.empty()) {
        Console console(engine);
        add_ad_commands(console);
        add_input_commands(console);
        add_record_command(console, sound.get());
        add_frame_stats_commands(console);
        // A console run with a display can take screenshots of what it plays.
        std::unique_ptr<render::WindowedGame> window;
        if (!o.headless) window = render::WindowedGame::open(engine);
        // The command refers to the local window, which therefore has to stay in place while the
        // console runs. It may be null, and the command checks for that at each call.
        console.add_command("screenshot", [&window](const std::vector<std::string>& args) -> std::vector<std::string> {
            if (args.size() != 2) return {"error: usage: screenshot FILE"};
            if (!window) return {"error: no window (run without --headless on a display)"};
            return {render::WindowedGame::save_screenshot(args[1]) ? "ok" : "error: could not write " + args[1]};
        });
        // Without --scene nothing is loaded here; the console starts with no scene chosen by this
        // function.
        if (!o.scene.empty() && !engine.scenes().load(o.scene)) return 1;
        // With both --script and --console given, the script is run and standard input is not
        // read.
        if (!o.script.empty()) {
            std::ifstream in(o.script);
            status = console.run(in, std::cout) ? 0 : 1;
        } else {
            status = console.run(std::cin, std::cout) ? 0 : 1;
        }
    } else if (o.headless) {
        const bool started = o.scene.empty() ? engine.scenes().load(0) : engine.scenes().load(o.scene);
        if (!started) return 1;
        std::cout << "velkaro: running scene \"" << engine.scenes().active_name()
                  << "\" headless for 5 seconds (use --console to drive it)\n";
        // 300 frames of 1/60 s make the 5 seconds announced above; a quit request ends the run
        // sooner.
        for (int frame = 0; frame < 300 && !engine.app().quit_requested(); ++frame) engine.tick(1.f / 60);
        std::cout << "velkaro: scene \"" << engine.scenes().active_name() << "\" ran " << engine.time().frame
                  << " frames\n";
    } else {
        const render::WindowedOptions w = player_window(o, settings, folders, engine.assets().data_dir());
        status = has_display ? render::WindowedGame::run(engine, w) : render::WindowedGame::no_display;
        // Finding no display is not a failure for a player, whose status becomes that of the
        // headless race. A screenshot run keeps the no_display status, since there is no picture
        // to write.
        if (status == render::WindowedGame::no_display && o.screenshot.empty()) {
            std::cout << "velkaro: no display here; the computer drives a race for you (--headless --console to "
                         "drive it yourself)\n";
            status = play_headless_race(engine, std::cout);
        }
    }
    // The sound objects are declared after the engine and so are destroyed before it; the engine
    // lets go of both while they still exist.
    if (sound_system) engine.remove_system(sound_system.get());
    engine.set_audio(nullptr);
    return status;
}

}  // namespace velkaro
