// Shows a floor of tiles while the server, the disk and the process fail in turn, and checks every few frames that no
// tile shows a wrong or partial image, and that the floor heals once the fault has gone.
//
// Usage: cache_faults [--rounds N] [--seed N] [gtest options...]

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drills/CacheDisk.h"
#include "drills/Frames.h"
#include "drills/TileBoard.h"
#include "drills/TileServer.h"
#include "stage/services/Files.h"
#include "stage/services/HttpClient.h"
#include "support/LogRecorder.h"
#include "support/stage/Jobs.h"
#include "support/view/Phone.h"
#include "support/view/RecordingMapHost.h"

namespace LUM::drill {
namespace {

using namespace testing;
using test::Phone;

enum class DiskFault { None, TruncatedFiles, DamagedSettings, Full, ReadOnly };

struct Fault {
    const char* name;
    ServerFault server;
    DiskFault disk;

    /// Only a new version goes to the server, or writes to the disk and so finds damaged settings.
    bool needsNewVersion() const { return server != ServerFault::None || disk != DiskFault::TruncatedFiles; }
    /// An odd-sized image is no fault: a tile keeps the first that it gets, and asks no more.
    bool isKeptAtFirstRequest() const { return server == ServerFault::WrongSize; }
};

constexpr Fault kFaults[] = {
    {"server failure", ServerFault::Failure, DiskFault::None},
    {"cut off", ServerFault::CutOff, DiskFault::None},
    {"silence", ServerFault::Silence, DiskFault::None},
    {"slow bytes", ServerFault::SlowBytes, DiskFault::None},
    {"garbage", ServerFault::Garbage, DiskFault::None},
    {"truncated PNG", ServerFault::TruncatedPng, DiskFault::None},
    {"wrong size", ServerFault::WrongSize, DiskFault::None},
    {"truncated files", ServerFault::None, DiskFault::TruncatedFiles},
    {"damaged store", ServerFault::None, DiskFault::DamagedSettings},
    {"full disk", ServerFault::None, DiskFault::Full},
    {"read-only disk", ServerFault::None, DiskFault::ReadOnly},
};
constexpr int kFaultCount = std::size(kFaults);

/// A request that hangs is given up after this, so that rounds stay short. A busy machine, or one that runs the
/// sanitizers, still answers in time.
constexpr std::chrono::milliseconds kStallTimeout{2000};
constexpr float kFaultSeconds = 2;
/// A tile that has nothing to show asks again after this.
constexpr float kSecondsBetweenRequests = 5;
/// Long enough for a tile that has nothing to show to ask again several times. A round that heals ends early.
constexpr float kHealSeconds = 30;
constexpr float kWholeSeconds = 15;
constexpr int kFramesPerPicture = 6;
/// How many versions a writer may go through before it is killed.
constexpr int kVersionsPerWriter = 300;
constexpr int kFramesPerVersion = 9;
constexpr int kShortestLifeMs = 150, kLongestLifeMs = 900;
constexpr int kMinKills = 2, kRoundsPerKill = 4;
constexpr std::chrono::milliseconds kSweepPoll{20};
constexpr std::chrono::milliseconds kWriterPoll{1};
constexpr int kSweepPolls = 100;

struct Options {
    int rounds = kFaultCount;
    unsigned seed = 1;
    bool canMount = false;
    std::string program;
};

Options& options() {
    static Options instance;
    return instance;
}

/// What the faults did, for the table at the end.
struct Tally {
    int rounds = 0;
    int tilesWaiting = 0;   ///< With nothing to show when the fault ended,
    int healedInPlace = 0;  ///< and of those, showing the newest version without a switch of floor.
    int wrongPictures = 0;
};

/// Its exit status, or -1 if a signal ended it.
int runToEnd(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{options().program.data()};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    return posix_spawn(&child, options().program.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

/// Everything a process of the app needs to show the board on the cache.
struct App {
    explicit App(const std::string& cacheFolder, const std::string& urlPrefix) : board(urlPrefix) {
        stage::files().setWritablePath(cacheFolder);
        stage::http().options().stallTimeout = kStallTimeout;
    }

    test::LogRecorder log;
    test::RecordingMapHost host;
    Phone phone;
    TileBoard board;
    stage::Scene& scene = phone.show();
};

/// A child that shows one version after another until it is killed, so that it is always downloading or writing.
int writeForever(const std::string& cacheFolder, const std::string& urlPrefix, int firstVersion) {
    App app(cacheFolder, urlPrefix);
    for (int version = firstVersion;; ++version) {
        app.board.show(app.scene, version);
        for (int frame = 0; frame < kFramesPerVersion; ++frame) frameWithoutWaiting();
    }
}

/// A child that starts on the cache afresh. It fails if a tile ever shows other than `version`, if the tiles are not
/// all shown in time, or if the leftovers of a killed write stay.
int checkFresh(const std::string& cacheFolder, const std::string& urlPrefix, int version) {
    App app(cacheFolder, urlPrefix);
    app.board.show(app.scene, version);
    const auto fail = [&](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
        return EXIT_FAILURE;
    };
    const int frames = static_cast<int>(kWholeSeconds / Phone::kFrameSeconds);
    for (int frame = 0;; ++frame) {
        frameWithoutWaiting();
        if (frame % kFramesPerPicture) continue;
        const test::Screenshot picture = app.phone.picture();
        if (auto faults = TileBoard::faultsIn(picture, version, version); !faults.empty()) return fail(faults);
        if (TileBoard::gapsIn(picture, version).empty()) break;
        if (frame > frames) return fail(TileBoard::gapsIn(picture, version));
    }
    // The sweep runs beside the first loads.
    for (int wait = 0; CacheDisk::leftoverCountIn(cacheFolder) > 0; ++wait) {
        if (wait == kSweepPolls) return fail({"the leftovers of a killed write stay"});
        std::this_thread::sleep_for(kSweepPoll);
    }
    return EXIT_SUCCESS;
}

class CacheUnderFaults : public Test {
protected:
    CacheUnderFaults() { server.serveVersions(1, kVersionsPerWriter); }

    ~CacheUnderFaults() override {
        if (std::all_of(tallies.begin(), tallies.end(), [](const Tally& tally) { return tally.rounds == 0; })) return;
        std::printf("\n%-16s %7s %14s %16s %15s\n", "fault", "rounds", "tiles waiting", "healed in place",
                    "wrong pictures");
        for (int fault = 0; fault < kFaultCount; ++fault) {
            const Tally& tally = tallies[fault];
            std::printf("%-16s %7d %14d %16d %15d\n", kFaults[fault].name, tally.rounds, tally.tilesWaiting,
                        tally.healedInPlace, tally.wrongPictures);
        }
    }

    /// Plays frames for up to `seconds` or until `isDone`, and checks the pictures. False if it ran out of time.
    bool play(float seconds, Tally& tally, const std::function<bool(const test::Screenshot&)>& isDone = {}) {
        const int frames = static_cast<int>(seconds / Phone::kFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            frameWithoutWaiting();
            if (frame % kFramesPerPicture) continue;
            const test::Screenshot picture = app.phone.picture();
            if (const auto faults = TileBoard::faultsIn(picture, 1, version); !faults.empty()) {
                ++tally.wrongPictures;
                ADD_FAILURE() << testing::PrintToString(faults);
                picture.save("wrong-tile");
            }
            if (isDone && isDone(picture)) return true;
        }
        return !isDone;
    }

    long freshStartsOfSettings() const {
        const auto errors = app.log.errors();
        return std::count_if(errors.begin(), errors.end(),
                             [](const std::string& line) { return line.find("start afresh") != std::string::npos; });
    }

    void inject(const Fault& fault) {
        server.setFault(fault.server);
        switch (fault.disk) {
            case DiskFault::None: return;
            case DiskFault::TruncatedFiles: return disk.truncateImages();
            case DiskFault::DamagedSettings: return disk.damageSettings();
            case DiskFault::Full: return disk.fill();
            case DiskFault::ReadOnly: return disk.setReadOnly(true);
        }
    }

    void heal() {
        server.setFault(ServerFault::None);
        disk.heal();
    }

    void playRound(int faultIndex, bool isNewVersion) {
        const Fault& fault = kFaults[faultIndex];
        SCOPED_TRACE(fault.name);
        Tally& tally = tallies[faultIndex];
        ++tally.rounds;
        EXPECT_THAT(TileBoard::faultsOnDisk(disk.path()), IsEmpty()) << "before the fault";
        const long freshStarts = freshStartsOfSettings();
        version += isNewVersion;
        inject(fault);
        app.board.show(app.scene, version);
        // Long enough, for an image that is kept, to see that it is not asked for again.
        play(fault.isKeptAtFirstRequest() ? kFaultSeconds + kSecondsBetweenRequests : kFaultSeconds, tally);
        heal();
        expectHealedInPlace(tally);
        expectWholeOnTheNextFloorSwitch(tally);
        if (fault.isKeptAtFirstRequest()) expectAskedOnceEach();
        EXPECT_THAT(TileBoard::faultsOnDisk(disk.path()), IsEmpty()) << "after the fault";
        if (fault.disk != DiskFault::DamagedSettings) {
            EXPECT_EQ(freshStartsOfSettings(), freshStarts) << "settings that were only out of reach were dropped";
        }
    }

    /// A tile that has nothing to show asks again. One that shows an older version keeps it while it is in view.
    void expectHealedInPlace(Tally& tally) {
        std::vector<int> waiting;
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            if (!app.board.isShown(tile)) waiting.push_back(tile);
        }
        const auto allShown = [&] {
            return std::all_of(waiting.begin(), waiting.end(), [&](int tile) { return app.board.isShown(tile); });
        };
        EXPECT_TRUE(play(kHealSeconds, tally, [&](const test::Screenshot&) { return allShown(); }))
            << "a tile that had nothing to show stays empty";
        tally.tilesWaiting += static_cast<int>(waiting.size());
        tally.healedInPlace += allShown() ? static_cast<int>(waiting.size()) : 0;
    }

    void expectAskedOnceEach() const {
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            EXPECT_EQ(server.requestCountOf(tile, version), 1) << "requests of " << TileBoard::keyOf(tile);
        }
    }

    void expectWholeOnTheNextFloorSwitch(Tally& tally) {
        app.board.show(app.scene, version);
        const auto isWhole = [&](const test::Screenshot& picture) {
            return TileBoard::gapsIn(picture, version).empty();
        };
        EXPECT_TRUE(play(kWholeSeconds, tally, isWhole))
            << testing::PrintToString(TileBoard::gapsIn(app.phone.picture("not-healed"), version));
        test::finishJobs();
    }

    CacheDisk disk{options().canMount};
    TileServer server;
    App app{disk.path(), server.urlPrefix()};
    int version = 0;
    std::array<Tally, kFaultCount> tallies{};
};

TEST_F(CacheUnderFaults, NoTileEverShowsAWrongImageAndTheFloorHeals) {
    std::mt19937 random(options().seed);
    for (int round = 0; round < options().rounds; ++round) {
        const int index = round < kFaultCount ? round : static_cast<int>(random() % kFaultCount);
        const Fault& fault = kFaults[index];
        if (fault.disk == DiskFault::ReadOnly && !disk.canBeReadOnly()) continue;
        // A truncated file is seen only if its version is still wanted.
        playRound(index, round == 0 || fault.needsNewVersion());
    }
}

/// Kills a writer as soon as it has a temporary file, or at the end of its life.
void killWhileWriting(pid_t writer, const std::string& cacheFolder, std::chrono::milliseconds life) {
    const auto end = std::chrono::steady_clock::now() + life;
    while (std::chrono::steady_clock::now() < end && CacheDisk::leftoverCountIn(cacheFolder) == 0) {
        std::this_thread::sleep_for(kWriterPoll);
    }
    ::kill(writer, SIGKILL);
}

/// Starts a writer on the cache and kills it. The newest version that it stored, or its first.
int killAWriter(TileServer& server, const std::string& cacheFolder, int firstVersion, bool isMidDownload,
                std::chrono::milliseconds life) {
    server.serveVersions(firstVersion, firstVersion + kVersionsPerWriter);
    server.setFault(isMidDownload ? ServerFault::SlowBytes : ServerFault::None);
    const pid_t writer = start({"--write-forever", cacheFolder, server.urlPrefix(), std::to_string(firstVersion)});
    EXPECT_GT(writer, 0);
    if (isMidDownload) {
        std::this_thread::sleep_for(life);
        ::kill(writer, SIGKILL);
    } else {
        killWhileWriting(writer, cacheFolder, life);
    }
    EXPECT_EQ(runToEnd(writer), -1);
    server.setFault(ServerFault::None);
    return std::max(firstVersion, TileBoard::newestOnDisk(cacheFolder));
}

TEST_F(CacheUnderFaults, AFreshProcessShowsRightlyWhatAKilledOneLeft) {
    // A real disk, where writing and syncing a file take long enough to be cut short.
    const test::TempFolder cache;
    std::mt19937 random(options().seed);
    const int kills = std::max(kMinKills, options().rounds / kRoundsPerKill);
    int firstVersion = 1, leftovers = 0;
    for (int round = 0; round < kills; ++round) {
        const bool isMidDownload = round % 2 == 1;
        SCOPED_TRACE(isMidDownload ? "killed while downloading" : "killed while writing");
        const std::chrono::milliseconds life(std::uniform_int_distribution(kShortestLifeMs, kLongestLifeMs)(random));
        const int newest = killAWriter(server, cache.path(), firstVersion, isMidDownload, life);

        leftovers += CacheDisk::leftoverCountIn(cache.path());
        EXPECT_THAT(TileBoard::faultsOnDisk(cache.path()), IsEmpty());
        EXPECT_EQ(runToEnd(start({"--check-fresh", cache.path(), server.urlPrefix(), std::to_string(newest)})), 0);
        EXPECT_EQ(CacheDisk::leftoverCountIn(cache.path()), 0);
        firstVersion = newest + 1;
    }
    std::printf("%d kills left %d temporary files, which the next process swept\n", kills, leftovers);
}

bool parseOptions(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--rounds") {
            options().rounds = std::atoi(argv[i + 1]);
        } else if (name == "--seed") {
            options().seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace
}  // namespace LUM::drill

int main(int argc, char** argv) {
    using namespace LUM::drill;
    constexpr int kChildArguments = 5;
    if (argc == kChildArguments && std::strcmp(argv[1], "--write-forever") == 0) {
        return writeForever(argv[2], argv[3], std::atoi(argv[4]));
    }
    if (argc == kChildArguments && std::strcmp(argv[1], "--check-fresh") == 0) {
        return checkFresh(argv[2], argv[3], std::atoi(argv[4]));
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    options().program = "/proc/self/exe";
    char path[PATH_MAX] = {};
    if (readlink("/proc/self/exe", path, sizeof path - 1) > 0) options().program = path;
    options().canMount = CacheDisk::enterMountNamespace();
    testing::InitGoogleTest(&argc, argv);
    if (!parseOptions(argc, argv)) {
        std::fprintf(stderr, "Usage: %s [--rounds N] [--seed N] [gtest options...]\n", argv[0]);
        return EXIT_FAILURE;
    }
    if (!options().canMount) std::printf("Without the right to mount, the disk is never read-only here\n");
    return RUN_ALL_TESTS();
}
