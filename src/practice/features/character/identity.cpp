// Who a role is: its name, profession and head picture, and the name of the guild it leads; and
// finding a player by name.

#include <algorithm>
#include <deque>
#include <string>

#include "base/maths.h"
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/character/skills.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/login/login.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/guild.h"
#include "protocol/prof_change.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

constexpr int kNameScroll = 26916;
constexpr int kGuildNameScroll = 26917;
constexpr int kSeekersCompass = 26919;
constexpr int kMirrorOfRebirth = 26920;

constexpr int kProfessions = 4;
constexpr int kProfsPerTransfer = 10;
// The equipment table numbers a piece and its twin of the next profession this far apart.
constexpr int kEquipIdsPerProf = 100;

constexpr std::string_view kUploadFolder = "/upload";
constexpr std::string_view kAvatarFolder = "/upload/avatar/";
constexpr size_t kMostAvatarBytes = 4 << 20;
// All the pictures held at once; past it the oldest uploads go, whoever made them.
constexpr size_t kMostPictureBytes = 64 << 20;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;

struct AvatarState {
  static constexpr std::string_view kSaveName = "avatar";
  int64_t big_key = 0;
  int64_t small_key = 0;
  FIELDS(big_key, small_key)
};

class Identity : public Feature {
 public:
  explicit Identity(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26916, 2, 1}, {26917, 1}, {26919, 5}, {26920, 1}});
    On(&Identity::OnRename);
    On(&Identity::OnGuildRename);
    On(&Identity::OnSeek);
    On(&Identity::OnChangeProf);
    On(&Identity::OnSetAvatar);
    OnHttp(std::string(kAvatarFolder),
           [this](const HttpRequest& request) { return Serve(request); });
  }

  void FillSettings(ClientSettings& settings) override {
    settings.param_list.upload_url = server_.Url(kUploadFolder);
  }

  void OnEnter(Player& player) override {
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.avatar_key_big = player.State<AvatarState>().big_key;
    vo.avatar_key_small = player.State<AvatarState>().small_key;
  }

 private:
  // ---- Names ----

  void OnRename(Player& player, const CSRoleResetName& request) {
    if (!Login::IsGoodName(request.new_name)) return player.Refuse("That name will not do.");
    if (server_.Db().FindRoleByName(request.new_name)) return player.Refuse("That name is taken.");
    if (!Use<Bag>().Take(player, kNameScroll, 1)) return;
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.name = vo.role_name = player.role.role_name = request.new_name;
    World::PlaceOf(player).Broadcast(SCRoleResetName{vo.obj_id, request.new_name});
  }

  // Only the leader renames the guild, with a scroll, to a name that no guild bears; the members
  // on line hear it.
  void OnGuildRename(Player& player, const CSGuildResetName& request) {
    Guild& guilds = Use<Guild>();
    GuildRecord* guild = guilds.GuildOf(player.role.role_id);
    if (!guild || guilds.PostOf(player.role.role_id) != GuildPost::kLeader)
      return player.Refuse("Only the guild leader may rename the guild.");
    if (!Login::IsGoodName(request.new_name)) return player.Refuse("That name will not do.");
    const auto is_taken = [&](const GuildRecord& other) { return other.name == request.new_name; };
    if (std::ranges::any_of(guilds.Guilds().guilds, is_taken))
      return player.Refuse("That name is taken.");
    if (!Use<Bag>().Take(player, kGuildNameScroll, 1)) return;
    guild->name = request.new_name;
    const SCGuildResetName renamed{.guild_id = guild->guild_id, .new_name = guild->name};
    for (const GuildMemberEntry& member : guild->members)
      if (Player* online = server_.FindPlayer(member.uid)) online->Send(renamed);
  }

  // Only a search that finds someone uses the compass up.
  void OnSeek(Player& player, const CSSeekRoleWhere& request) {
    const SCSeekRoleInfo where = WhereIs(request.seek_name);
    if (where.scene_id > 0 && !Use<Bag>().Take(player, kSeekersCompass, 1)) return;
    player.Send(where);
  }

  // Bots count as players.
  SCSeekRoleInfo WhereIs(const std::string& name) const {
    for (Place* place : Use<World>().LivePlaces()) {
      for (auto& [obj_id, object] : place->Objects()) {
        const RoleVo* role = object.player ? &Use<Roles>().Vo(*object.player) : object.As<RoleVo>();
        if (role && role->name == name) return {place->SceneId(), object.Tile().x, object.Tile().y};
      }
    }
    return {};
  }

  // ---- Professions ----

  void OnChangeProf(Player& player, const CSChangeProfReq& request) {
    Role& role = player.role;
    const int base_prof = request.prof % kProfsPerTransfer;
    const bool keeps_transfers = request.prof / kProfsPerTransfer == role.prof / kProfsPerTransfer;
    if (base_prof < 1 || base_prof > kProfessions || !keeps_transfers ||
        request.prof == role.prof ||
        (request.sex != GameEnum::MALE && request.sex != GameEnum::FEMALE)) {
      return player.Refuse("You cannot take up that profession.");
    }
    if (!Use<Bag>().Take(player, kMirrorOfRebirth, 1)) return;

    const int old_base_prof = role.prof % kProfsPerTransfer;
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.prof = role.prof = request.prof;
    vo.sex = role.sex = request.sex;
    World::PlaceOf(player).Broadcast(SCChangeProfResult{vo.obj_id, vo.prof, vo.sex});
    RefitWorn(player, old_base_prof, base_prof);
    Use<Skills>().Resend(player);
    Use<Roles>().Recalculate(player);
    // The figure in view of others takes the new profession with the health that comes with it.
    World::PlaceOf(player).Broadcast(SCRoleChangeProf{vo.obj_id, vo.prof, vo.max_hp});
  }

  // What only the old profession could wear becomes its twin of the new one.
  void RefitWorn(Player& player, int old_prof, int new_prof) const {
    for (auto& [part, piece] : player.State<BagState>().worn) {
      const ItemConfig* config = Use<Bag>().FindItem(piece.item_id);
      const int twin_id = piece.item_id + (new_prof - old_prof) * kEquipIdsPerProf;
      if (!config || config->limit_prof != old_prof || !Use<Bag>().FindItem(twin_id)) continue;
      piece.item_id = twin_id;
      player.Send(SCEquipChange{.equip_data = piece});
    }
  }

  // ---- Head pictures ----

  void OnSetAvatar(Player& player, const CSSetAvatarTimeStamp& keys) {
    player.State<AvatarState>() = {keys.avatar_key_big, keys.avatar_key_small};
    OnEnter(player);
  }

  HttpResponse Serve(const HttpRequest& request) {
    const std::string name = request.path.substr(kAvatarFolder.size());
    if (request.method != "POST") {
      const std::string* picture = Find(pictures_, name);
      return picture ? HttpResponse{*picture} : HttpResponse{.status = kHttpNotFound};
    }
    // A role writes only its own pictures, and shows who it is by the key it entered with.
    const int64_t role_id = ParseInt64(name.substr(0, name.find('_'))).value_or(0);
    const bool is_avatar =
        name == Format("%d_big.jpg", role_id) || name == Format("%d_small.jpg", role_id);
    if (!is_avatar || request.Param("role_id") != std::to_string(role_id) ||
        !Use<Login>().HoldsGameKey(role_id, request.Param("key")) ||
        request.body.size() > kMostAvatarBytes) {
      return {.status = kHttpForbidden};
    }
    Keep(name, request.body);
    return {};
  }

  void Keep(const std::string& name, const std::string& picture) {
    Drop(name);
    while (!upload_order_.empty() && held_bytes_ + picture.size() > kMostPictureBytes)
      Drop(upload_order_.front());
    pictures_[name] = picture;
    upload_order_.push_back(name);
    held_bytes_ += picture.size();
  }

  void Drop(const std::string& name) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) return;
    held_bytes_ -= found->second.size();
    pictures_.erase(found);
    std::erase(upload_order_, name);
  }

  // By file name. They are not saved: after a restart only the clients' caches have them.
  std::map<std::string, std::string> pictures_;
  std::deque<std::string> upload_order_;  // Oldest first.
  size_t held_bytes_ = 0;
};

}  // namespace

REGISTER_FEATURE(Identity);

}  // namespace corvanth::practice
