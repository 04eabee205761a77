#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// What one level played by the bot from a fresh data folder must leave in analytics.jsonl, built
// from the table of moments in AnalyticsTable.cpp and checked line for line, in order.
struct LevelAnalytics {
    int Level = 1;
    // The arenas' analytics names (number from one, or the custom id) in the order the rider stops.
    std::vector<std::string> Platforms;
    // A level with a fork: the road taken renames the stops after it, so only the mission of each arrival is held.
    bool RoadMayChange = false;
    int Revives = 0;
    bool AdvertPayout = false;
    // The power-up roulette over the start screen spun through its advert.
    bool RouletteAdvert = false;
    int CoinsAtStart = 0;
    // The game's first run logs its own line before the level starts; later levels of a run do not.
    bool FirstRun = true;
};

// The lines the local SDK wrote, without their clock stamps.
std::vector<nlohmann::json> ReadAnalytics(const std::filesystem::path& file);

// A run of several levels' lines cut where each new mission starts; the first part keeps what the run
// wrote before its first mission.
std::vector<std::vector<nlohmann::json>> SplitByMission(const std::vector<nlohmann::json>& written);

// Every expected line and no other, in order; arena arrivals are a stream of their own, since a
// revive falls between two of them wherever the rider died.
void ExpectLevelAnalytics(const std::vector<nlohmann::json>& written, const LevelAnalytics& level);

}
