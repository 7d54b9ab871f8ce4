/*
 * Registers each window of GuildPopWindows twice, as a tour stop and as a route under its name,
 * with one opening function serving both. A table pairs the windows with their openers, and some
 * openers first pick a guild, a member or a merge request to show. The registrations last until
 * the returned token ends. The openers hold the guild data and the windows by reference, so both
 * must outlive that token.
 */
#include "features/social/guild/popups/guild_pop_stops.h"

#include <functional>
#include <memory>
#include <vector>

#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_he_bing_show.h"
#include "features/social/guild/popups/guild_list_he_bing.h"
#include "features/social/guild/popups/guild_pop_applyfor.h"
#include "features/social/guild/popups/guild_pop_appoint.h"
#include "features/social/guild/popups/guild_pop_create.h"
#include "features/social/guild/popups/guild_pop_enlist.h"
#include "features/social/guild/popups/guild_pop_info.h"
#include "features/social/guild/popups/guild_pop_setting.h"
#include "features/social/guild/popups/guild_pop_temp_bag.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Another guild than the role's: the first of the guild list, or a sample.
GuildInfoRecord OtherGuild(const GuildData& data) {
  for (const GuildListEntry& entry : data.GUILD_INFO_LIST.list) {
    if (entry.guild_id == data.GUILDVO.guild_id) continue;
    return {.guild_id = entry.guild_id,
            .guild_name = entry.guild_name,
            .guild_level = entry.guild_level,
            .cur_member_count = entry.cur_member_count,
            .max_member_count = entry.max_member_count,
            .tuanzhang_name = entry.tuanzhang_name,
            .camp = entry.camp,
            .applyfor_setup = entry.applyfor_setup,
            .guild_notice = Lang("Guild", "EmptyNotice"),
            .applyfor_need_capability = entry.applyfor_need_capability,
            .applyfor_need_level = entry.applyfor_need_level};
  }
  // Reached when the list is empty or holds only the role's own guild. Id 0 marks the sample, and
  // the info opener tests for it.
  return {.guild_id = 0,
          .guild_name = "Jade Lotus",
          .guild_level = 3,
          .guild_exp = 420,
          .guild_max_exp = 1000,
          .cur_member_count = 18,
          .max_member_count = 40,
          .tuanzhang_name = "Mei Lan",
          .guild_notice = Lang("Guild", "EmptyNotice")};
}

// A member to appoint: the first of the list who is not the role, or a sample.
GuildMemberEntry SomeMember(const GuildData& data) {
  for (const GuildMemberEntry& member : data.GUILD_MEMBER_LIST.list) {
    if (member.uid != RoleData::Vo().role_id) return member;
  }
  return {.uid = 0, .role_name = "Bai Yun", .level = 62, .post = GUILD_POST::CHENG_YUAN};
}

// The view is held by reference and the opener by value, so the opener can be copied out of the
// table.
struct Stop {
  XuiBaseView& view;
  std::function<void()> open;
};

}  // namespace

Token RegisterGuildPopStops(GuildData& data, const GuildPopWindows& windows) {
  // Each capture binds to the window itself, not to the struct that names it, so the struct need
  // not outlive this call.
  const std::vector<Stop> stops{
      {windows.create, [&view = windows.create] { view.Open(); }},
      {windows.info,
       [&data, &view = windows.info] {
         const GuildInfoRecord guild = OtherGuild(data);
         // A listed guild is opened by id through the controller; the return keeps the lines below
         // for the sample, whose record is handed to the window directly.
         if (guild.guild_id != 0) return GuildCtrl::Instance().IOpenGuildInfoView(guild.guild_id);
         view.SetData(guild);
         view.Open();
       }},
      {windows.applyfor,
       [&data, &view = windows.applyfor] {
         view.Open();
         guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_APPLY_FOR_INFO,
                                    data.GUILDVO.guild_id);
       }},
      {windows.appoint,
       [&data, &view = windows.appoint] {
         // The member is set first, so the window already has one when it opens.
         view.SetData(SomeMember(data));
         view.Open();
       }},
      {windows.setting, [&view = windows.setting] { view.Open(); }},
      {windows.temp_bag, [&view = windows.temp_bag] { view.OpenBag(GuildPopTempBag::gongxian); }},
      {windows.enlist, [&view = windows.enlist] { view.Open(); }},
      {windows.mail, [&view = windows.mail] { view.Open(); }},
      {windows.merge_list, [&view = windows.merge_list] { view.Open(); }},
      {windows.merge_show, [&data, &view = windows.merge_show] {
         // A merge request already held is kept; only without one is another guild entered as the
         // asking side.
         if (!data.GetGuildCombineReq()) {
           const GuildInfoRecord asking = OtherGuild(data);
           data.SetGuildCombineReq(asking.guild_id, asking.guild_name);
         }
         view.Open();
       }}};
  // The token's end function shares ownership of the scope, so the registrations survive this call
  // and are cleared with the token.
  auto scope = std::make_shared<Scope>();
  // The table is local, so the route's lambda takes a copy of the opener. It ignores the index and
  // parameters that a route passes.
  for (const Stop& stop : stops) {
    *scope += Tour::Add(stop.view, stop.open);
    *scope += FunOpen::Instance().RegisterRoute(
        stop.view.Name(), [open = stop.open](std::optional<int>, const RouteParams&) { open(); });
  }
  return Token::OnEnd([scope] { scope->Clear(); });
}

}  // namespace corvanth
