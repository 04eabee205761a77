/*
 * Builds the analytics lines a played level should leave and compares them with those read back
 * from the log. A table holds JSON patterns for each moment of a level; ExpectLevelAnalytics picks
 * the moments that apply, in playing order, and AddMoment fills in their values. ReadAnalytics
 * supplies the written lines, and SplitByMission cuts a longer run so that each part can be
 * checked against its own level. Arena arrivals and the remaining lines are compared as two
 * separate streams, so their order relative to each other is not checked.
 */
#include "support/AnalyticsTable.h"

#include <fstream>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// The moments of a level and the lines each writes. $N is the mission (saved level + 1) being
// played, $NEXT the one after, $COINS the balance before the payout, $TYPE "new" or "retry" (a
// revive starts the mission again, so the win reports a retry); $PLACE an arena's name.
struct AnalyticsMoment {
    // Travels with each expected line under the key "when" to name the moment in a failure
    // message, and is removed before the comparison.
    const char* When;
    // Each pattern must be valid JSON once its names are replaced: $N, $NEXT and $COINS stand bare
    // as numbers, while $TYPE and $PLACE sit inside quotes.
    std::vector<const char*> Lines;
};

const AnalyticsMoment kFirstRun = {"the first run of the game, before the level loads", {R"({"type": "levelUp", "level": $N, "params": {}})"}};
const AnalyticsMoment kLevelStart = {
    "the level starts",
    {R"({"type": "missionStarted", "mission": $N, "params": {"missionStartedType": "new", "CoinBalance": $COINS}})"}};
const AnalyticsMoment kArenaReached = {
    "the rider reaches an arena",
    {R"({"type": "event", "name": "PlatformStarted", "params": {"missionID": $N, "platformIndex": "$PLACE"}})"}};
const AnalyticsMoment kRouletteAdvert = {
    "the power-up roulette over the start screen is spun through its advert",
    {R"({"type": "event", "name": "rvClicked", "params": {"lastMissionID": $N, "adReady": 1, "location": "PowerUp"}})",
     R"({"type": "event", "name": "rvWatched", "params": {"lastMissionID": $N, "location": "PowerUp"}})"}};
// The order matters: the retry's missionStarted is expected between the advert's click and its
// rvWatched line.
const AnalyticsMoment kDeathAndRevive = {
    "the player dies and takes the revive advert",
    {R"({"type": "missionFailed", "params": {"missionID": $N, "CoinBalance": $COINS}})",
     R"({"type": "event", "name": "rvClicked", "params": {"lastMissionID": $N, "adReady": 1, "location": "Revive"}})",
     R"({"type": "missionStarted", "mission": $N, "params": {"missionStartedType": "retry", "CoinBalance": $COINS}})",
     R"({"type": "event", "name": "rvWatched", "params": {"lastMissionID": $N, "location": "Revive"}})"}};
// For a win on level 1, levelUp carries 2 while missionComplete still carries 1.
const AnalyticsMoment kWin = {
    "the level is won (the saved level has advanced)",
    {R"({"type": "levelUp", "level": $NEXT, "params": {"CoinBalance": $COINS, "missionStartedType": "$TYPE"}})",
     R"({"type": "missionComplete", "params": {"CoinBalance": $COINS, "missionStartedType": "$TYPE", "missionID": $N}})"}};
// The win screen logs the level just played, not the advanced one.
const AnalyticsMoment kAdvertPayout = {
    "the win screen's payout through the advert",
    {R"({"type": "event", "name": "rvClicked", "params": {"lastMissionID": $N, "adReady": 1, "location": "WinMultiplier"}})",
     R"({"type": "event", "name": "rvWatched", "params": {"lastMissionID": $N, "location": "WinMultiplier"}})"}};

// Replaces each occurrence of name. The search resumes after the inserted value, so a value that
// contains the name is not expanded again.
std::string Substitute(std::string text, const std::string& name, const std::string& value)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

void AddMoment(std::vector<nlohmann::json>& lines, const AnalyticsMoment& moment, const LevelAnalytics& level, const std::string& place = "")
{
    for (const char* pattern : moment.Lines) {
        // $NEXT has to go before $N, which is its prefix: on level 1 the other order would turn
        // $NEXT into 1EXT and the parse would throw.
        std::string text = Substitute(pattern, "$NEXT", std::to_string(level.Level + 1));
        text = Substitute(text, "$N", std::to_string(level.Level));
        // Every moment of a level gets the same balance, so the table expects no change in coins
        // between the start and the win.
        text = Substitute(text, "$COINS", std::to_string(level.CoinsAtStart));
        text = Substitute(text, "$TYPE", level.Revives > 0 ? "retry" : "new");
        text = Substitute(text, "$PLACE", place);
        nlohmann::json line = nlohmann::json::parse(text);
        // Named events always go to target 4 with both flags off.
        if (line["type"] == "event") {
            line["target"] = 4;
            line["flags"] = {false, false};
        }
        line["when"] = moment.When;
        lines.push_back(std::move(line));
    }
}

// Lines without a name, such as missionStarted, fall back to an empty string and count as no
// arrival.
bool IsArrival(const nlohmann::json& line) { return line.value("name", "") == "PlatformStarted"; }

// Keeps the written lines of one stream, arrivals or the rest, and compares them with the expected
// ones by position.
void ExpectStream(const std::vector<nlohmann::json>& written, const std::vector<nlohmann::json>& expected, bool arrivals)
{
    std::vector<nlohmann::json> seen;
    for (const nlohmann::json& line : written)
        if (IsArrival(line) == arrivals)
            seen.push_back(line);
    // Runs to the longer of the two lists, with null standing in for the shorter. With five lines
    // seen and four expected, the last is compared with null and reported as "(nothing more)". One
    // missing line shifts those after it, so the first failure is the one to read.
    for (std::size_t i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        nlohmann::json want = i < expected.size() ? expected[i] : nlohmann::json();
        const std::string when = want.is_object() ? want["when"].get<std::string>() : "(nothing more)";
        if (want.is_object())
            want.erase("when");
        EXPECT_EQ(i < seen.size() ? seen[i] : nlohmann::json(), want) << "analytics line " << i << ": " << when;
    }
}

}

std::vector<nlohmann::json> ReadAnalytics(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        // With exceptions off, a broken line comes back as discarded: the test fails but the
        // remaining lines are still read. A file that cannot be opened gives an empty list.
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        EXPECT_FALSE(line.is_discarded()) << "a cut analytics line: " << text;
        if (line.is_discarded())
            continue;
        line.erase("time");
        line.erase("realtime");
        lines.push_back(std::move(line));
    }
    return lines;
}

// Only a "new" missionStarted cuts, so retries stay with their mission. The lines levelUp, new,
// retry, new give parts of three and one. Empty input still gives one empty part.
std::vector<std::vector<nlohmann::json>> SplitByMission(const std::vector<nlohmann::json>& written)
{
    std::vector<std::vector<nlohmann::json>> missions(1);
    bool started = false;
    for (const nlohmann::json& line : written) {
        const nlohmann::json params = line.value("params", nlohmann::json::object());
        const bool fresh = line.value("type", "") == "missionStarted" && params.value("missionStartedType", "") == "new";
        // The first new mission opens no part, which leaves the lines before it in the same part
        // as that mission.
        if (fresh && started)
            missions.emplace_back();
        started = started || fresh;
        missions.back().push_back(line);
    }
    return missions;
}

void ExpectLevelAnalytics(const std::vector<nlohmann::json>& written, const LevelAnalytics& level)
{
    std::vector<nlohmann::json> expected;
    if (level.FirstRun)
        AddMoment(expected, kFirstRun, level);
    AddMoment(expected, kLevelStart, level);
    if (level.RouletteAdvert)
        AddMoment(expected, kRouletteAdvert, level);
    // Each revive repeats the whole moment, so two revives add eight lines.
    for (int revive = 0; revive < level.Revives; ++revive)
        AddMoment(expected, kDeathAndRevive, level);
    AddMoment(expected, kWin, level);
    if (level.AdvertPayout)
        AddMoment(expected, kAdvertPayout, level);
    ExpectStream(written, expected, false);
    // With a fork, neither the number of arrivals nor their names are checked, but at least one
    // must be there and each must carry this level.
    if (level.RoadMayChange) {
        int seen = 0;
        for (const nlohmann::json& line : written)
            if (IsArrival(line)) {
                ++seen;
                EXPECT_EQ(line["params"]["missionID"], level.Level) << line.dump();
            }
        EXPECT_GT(seen, 0) << "no arena arrival was logged";
        return;
    }
    // An empty Platforms list means that no arrival may have been logged.
    std::vector<nlohmann::json> arrivals;
    for (const std::string& place : level.Platforms)
        AddMoment(arrivals, kArenaReached, level, place);
    ExpectStream(written, arrivals, true);
}

}
