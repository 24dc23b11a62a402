// Local game-service stand-in; the store is one "identifier percent" line per achievement.
#include "platform/GameCenter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/ReplacingFile.h"

namespace platform {
namespace {
// Keeps a player's achievements in memory and mirrors them to a small text file. Choosing a store
// file replaces the map with that file's contents, and signing in copies the availability flag.
// Reports and resets need a signed-in player and rewrite the whole file through Save.
constexpr size_t kMaxLine = 512;
constexpr size_t kMaxAchievements = 4096;
} // namespace

GameCenter& GameCenter::Shared()
{
    static GameCenter instance;
    return instance;
}

bool GameCenter::Available() const { return mAvailable; }
void GameCenter::SetAvailable(bool available) { mAvailable = available; }

void GameCenter::SetStoreFile(const std::string& path)
{
    mStoreFile = path;
    // Load only adds or overwrites entries, so the previous store's achievements must go first.
    mEarned.clear();
    Load();
}

void GameCenter::AuthenticateLocalPlayer(const std::function<void(bool)>& completion)
{
    // A snapshot: changing availability later does not alter the signed-in state until the next
    // call here.
    mAuthenticated = mAvailable;
    if (completion)
        completion(mAuthenticated);
}

bool GameCenter::IsAuthenticated() const { return mAuthenticated; }

void GameCenter::LoadAchievements(
    const std::function<void(const std::map<std::string, double>&)>& completion)
{
    if (!mAuthenticated)
        return; // the service delivers no list
    if (completion)
        completion(mEarned);
}

bool GameCenter::ReportAchievement(const std::string& identifier, double percent)
{
    // Load splits a line at whitespace, so an identifier containing any would not read back as one
    // field.
    if (!mAuthenticated || identifier.empty() || identifier.size() > kMaxLine ||
        identifier.find_first_of(" \t\r\n") != std::string::npos)
        return false;
    // The map is changed before saving, so the new value stays in memory even when false is
    // returned for a failed write.
    mEarned[identifier] = percent;
    return Save();
}

bool GameCenter::ResetAchievements()
{
    if (!mAuthenticated)
        return false;
    mEarned.clear();
    return Save();
}

void GameCenter::ResetForTests()
{
    mAvailable = false;
    mAuthenticated = false;
    mStoreFile.clear();
    mEarned.clear();
}

bool GameCenter::Load()
{
    if (mStoreFile.empty())
        return true;
    std::ifstream in(mStoreFile);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line) && mEarned.size() < kMaxAchievements) {
        if (line.size() > kMaxLine)
            continue;
        std::istringstream fields(line);
        std::string id;
        double percent = 0;
        // A line without both an identifier and a number is skipped; for a repeated identifier the
        // last line wins.
        if (fields >> id >> percent)
            mEarned[id] = percent;
    }
    return true;
}

bool GameCenter::Save() const
{
    if (mStoreFile.empty())
        return true;
    std::ostringstream out;
    for (const auto& [id, percent] : mEarned)
        out << id << ' ' << percent << '\n';
    const std::string text = out.str();
    return WriteFileReplacing(mStoreFile, text.data(), text.size());
}

} // namespace platform
