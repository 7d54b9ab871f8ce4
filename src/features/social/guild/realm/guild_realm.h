#pragma once

#include <memory>
#include <vector>

#include "base/token.h"
#include "protocol/guild_activity.h"

namespace corvanth {

class GuildActivities;
class GuildData;
class GuildJiuSheDaoFBFollow;
class GuildRealmState;

// The guild's own dungeons as the client shows them: the secret realm's page and task panel, the
// forbidden ground's follow panel, and the logics of the realm, the station and the quiz scenes.
// The guild controller owns it; everything it plugs in ends with it.
class GuildRealm {
 public:
  GuildRealm(GuildData& data, GuildActivities& activities);
  ~GuildRealm();

  const GuildRealmState& State() const { return *state_; }
  GuildJiuSheDaoFBFollow& Follow() { return *follow_; }

  void OpenGuildJiuSheDaoFBFollowView();
  void CloseGuildJiuSheDaoFBFollowView();

 private:
  void RegisterPage(GuildData& data);
  void RegisterScenes();
  // Once the dungeon runtime exists: the realm's task panel and the forbidden ground's panel.
  void PlugIntoDungeons();
  void WatchTheGround(bool on_ground);

  std::unique_ptr<GuildRealmState> state_;
  std::unique_ptr<GuildJiuSheDaoFBFollow> follow_;
  GuildActivities& activities_;
  Scope scope_;
  Scope dungeon_plugs_;
  Token ground_watch_;
  // What the role's tile reported last.
  std::vector<CSJiuSheDaoFBHandler> last_reports_;
};

}  // namespace corvanth
