#include <optional>
#include <vector>

#include "base/log.h"
#include "base/maths.h"
#include "practice/features/character/roles.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/multi_mount.h"
#include "protocol/role.h"

// The two-rider mount: its state on entry, and invitations to ride along that a bot in view sends
// on a GM command ("rideinvite:far" has a role out of view ask). "ridelook:N" puts special image N
// on the mount in use, 0 takes it off; "rideselect:N" takes active mount N into use (0 for none),
// "rideraise:N" raises mount N one grade and "rideown:N" grants special image N, each told by its
// own change notice. The answer is logged; an acceptance seats the player behind the bot, and
// another GM command lets it down. A passenger learns of its seat from its own full
// role record, so that record goes to it each time it boards or alights.

namespace corvanth::practice {
namespace {

namespace Notify = MULTI_MOUNT_CHANGE_NOTIFY_TYPE;

constexpr int kMountsShown = 5;
constexpr int kVeteranMount = 1;
constexpr int kBotMountRes = 201;           // The first two-rider mount.
constexpr int kSpecialImagesActive = 0b10;  // Image 1.
constexpr int kFlagBits = 31;               // Of the mask of owned images.
constexpr int kSpecialImages = 10;          // Bits 1 to 10 of that mask.
constexpr int kTopGrade = 10;
constexpr int64_t kFarInviter = 77'000'001;  // Past every bot's role id: no scene shows it.

struct MultiMountState {
  static constexpr std::string_view kSaveName = "multi_mount";
  int cur_use_mount_id = 0;
  std::vector<MultiMountRecord> mount_list;  // Entry n is mount n.
  int used_special_image = 0;
  int special_image_flags = 0;
  FIELDS(cur_use_mount_id, mount_list, used_special_image, special_image_flags)

  // The veteran has raised the first two mounts and owns the first special image.
  void Init(Role& role) {
    mount_list.assign(kMountsShown + 1, {});
    if (!role.is_veteran) return;
    cur_use_mount_id = kVeteranMount;
    mount_list[1] = {.grade = 5, .grade_bless = 320, .is_mount_active = 1};
    mount_list[2] = {.grade = 4, .grade_bless = 80, .is_mount_active = 1};
    special_image_flags = kSpecialImagesActive;
  }
};

// The invitations that wait for this player's answer, oldest first.
struct PendingRides {
  std::vector<int64_t> inviters;
};

}  // namespace

class MultiMount : public Feature {
 public:
  explicit MultiMount(Server& server) : Feature(server) {
    On(&MultiMount::OnOpera);
    OnGm("rideinvite", [this](Player& player, const GmArguments& words) {
      Invite(player, words.Word(0) == "far");
    });
    OnGm("ridelook",
         [](Player& player, const GmArguments& words) { UseSpecialImage(player, words.Int(0)); });
    OnGm("ridealight", [this](Player& player, const GmArguments&) { Alight(player); });
    OnGm("rideselect",
         [](Player& player, const GmArguments& words) { SelectMount(player, words.Int(0)); });
    OnGm("rideraise",
         [](Player& player, const GmArguments& words) { RaiseMount(player, words.Int(0)); });
    OnGm("rideown",
         [](Player& player, const GmArguments& words) { GrantImage(player, words.Int(0)); });
  }

  void OnEnter(Player& player) override {
    const MultiMountState& state = player.State<MultiMountState>();
    player.Send(SCMultiMountAllInfo{.cur_use_mount_id = state.cur_use_mount_id,
                                    .mount_list = state.mount_list,
                                    .cur_use_special_image_id = state.used_special_image,
                                    .special_img_active_flag = state.special_image_flags});
  }

 private:
  void Invite(Player& player, bool from_afar) {
    WorldObject* bot = from_afar ? nullptr : BotInView(player);
    if (!bot && !from_afar) return player.Refuse("Nobody in view could ask you to ride.");
    const int64_t inviter = bot ? bot->As<RoleVo>()->role_id : kFarInviter;
    player.Temporary<PendingRides>().inviters.push_back(inviter);
    player.Send(SCMultiMountChangeNotify{
        .notify_type = Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_INVITE_RIDE, .param_1 = inviter});
  }

  // Only an image the role owns goes on.
  static void UseSpecialImage(Player& player, int image_id) {
    MultiMountState& state = player.State<MultiMountState>();
    const bool owned =
        image_id > 0 && image_id < kFlagBits && ((state.special_image_flags >> image_id) & 1);
    if (image_id != 0 && !owned) return player.Refuse("That special image is not yours.");
    state.used_special_image = image_id;
    player.Send(SCMultiMountChangeNotify{
        .notify_type = Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG,
        .param_1 = image_id});
  }

  // Only a mount the role has activated goes into use.
  static void SelectMount(Player& player, int mount_id) {
    MultiMountState& state = player.State<MultiMountState>();
    const MultiMountRecord* record = At(state.mount_list, mount_id);
    if (mount_id != 0 && (!record || record->is_mount_active == 0)) {
      return player.Refuse("That two-rider mount is not yours.");
    }
    state.cur_use_mount_id = mount_id;
    player.Send(SCMultiMountChangeNotify{
        .notify_type = Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT, .param_1 = mount_id});
  }

  // A grade gained starts its blessing afresh.
  static void RaiseMount(Player& player, int mount_id) {
    MultiMountState& state = player.State<MultiMountState>();
    MultiMountRecord* record = mount_id > 0 ? At(state.mount_list, mount_id) : nullptr;
    if (!record) return player.Refuse("There is no such two-rider mount.");
    if (record->grade >= kTopGrade) return player.Refuse("That mount is at its top grade.");
    ++record->grade;
    record->grade_bless = 0;
    record->is_mount_active = 1;
    player.Send(
        SCMultiMountChangeNotify{.notify_type = Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE,
                                 .param_1 = mount_id,
                                 .param_2 = record->grade,
                                 .param_3 = static_cast<int>(record->grade_bless)});
  }

  static void GrantImage(Player& player, int image_id) {
    if (image_id < 1 || image_id > kSpecialImages) {
      return player.Refuse("There is no such special image.");
    }
    MultiMountState& state = player.State<MultiMountState>();
    state.special_image_flags |= 1 << image_id;
    player.Send(SCMultiMountChangeNotify{
        .notify_type = Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_ACTIVE_SPECIAL_IMG,
        .param_1 = state.special_image_flags});
  }

  void OnOpera(Player& player, const CSMultiMountOperaReq& request) {
    if (request.opera_type != MULTI_MOUNT_REQ_TYPE::MULTI_MOUNT_REQ_TYPE_INVITE_RIDE_ACK) return;
    std::vector<int64_t>& pending = player.Temporary<PendingRides>().inviters;
    const auto found = std::ranges::find(pending, request.param_1);
    if (found == pending.end()) {
      Log("[Practice] a two-rider answer to %d, who never asked", request.param_1);
      return;
    }
    pending.erase(found);
    const bool accepted = request.param_2 == 1;
    Log("[Practice] %s %s the two-rider invitation of %d", player.role.role_name,
        accepted ? "accepted" : "refused", request.param_1);
    if (accepted) SeatBehind(player, request.param_1);
  }

  // The bot takes the two-rider mount with the player behind it, and everyone in view sees it.
  void SeatBehind(Player& player, int64_t owner_id) {
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      RoleVo* owner = object.As<RoleVo>();
      if (!owner || owner->role_id != owner_id) continue;
      RoleVo& rider = Use<Roles>().Vo(player);
      owner->mount_appeid = kBotMountRes;
      owner->multi_mount_res_id = kBotMountRes;
      owner->multi_mount_is_owner = 1;
      owner->multi_mount_other_uid = rider.role_id;
      rider.multi_mount_res_id = kBotMountRes;
      rider.multi_mount_is_owner = 0;
      rider.multi_mount_other_uid = owner_id;
      Use<World>().Announce(place, object);
      player.Send(SCRoleInfoAck{rider});
      return;
    }
  }

  // The passenger gets down and the bot rides on alone.
  void Alight(Player& player) {
    RoleVo& rider = Use<Roles>().Vo(player);
    if (rider.multi_mount_other_uid == 0 || rider.multi_mount_is_owner != 0) {
      return player.Refuse("You ride behind nobody.");
    }
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      RoleVo* owner = object.As<RoleVo>();
      if (!owner || owner->role_id != rider.multi_mount_other_uid) continue;
      owner->mount_appeid = 0;
      owner->multi_mount_res_id = 0;
      owner->multi_mount_is_owner = 0;
      owner->multi_mount_other_uid = 0;
      Use<World>().Announce(place, object);
      break;
    }
    rider.multi_mount_res_id = 0;
    rider.multi_mount_other_uid = 0;
    player.Send(SCRoleInfoAck{rider});
  }

  static WorldObject* BotInView(Player& player) {
    for (auto& [obj_id, object] : World::PlaceOf(player).Objects()) {
      if (object.As<RoleVo>()) return &object;
    }
    return nullptr;
  }
};

REGISTER_FEATURE(MultiMount);

}  // namespace corvanth::practice
