// Stand-in for the platform's game service: a local player who signs in at once when the host
// enables it, and achievements kept in a small local file instead of a server.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

class GameCenter {
public:
    static GameCenter& Shared();

    // Whether the service exists on this host (the host's option).
    bool Available() const;
    void SetAvailable(bool available);

    // The file the earned achievements are kept in; empty keeps them in memory only.
    void SetStoreFile(const std::string& path);

    // Completion runs before the call returns: true when signed in.
    void AuthenticateLocalPlayer(const std::function<void(bool ok)>& completion);
    bool IsAuthenticated() const;

    // Identifier -> percent complete of every achievement earned so far.
    void
    LoadAchievements(const std::function<void(const std::map<std::string, double>&)>& completion);
    // Fails (false) when the player is not signed in or the store cannot be written.
    bool ReportAchievement(const std::string& identifier, double percent);
    bool ResetAchievements();

    void ResetForTests();

private:
    bool Load();
    bool Save() const;

    bool mAvailable = false;
    bool mAuthenticated = false;
    std::string mStoreFile;
    std::map<std::string, double> mEarned;
};

} // namespace platform
