/*
 * Draws the steal news and the catch tallies of the fishing lists. Both row types read the shared
 * fishing data for what their entry does not carry: the fish's row for a news line, the targets
 * and score for a tally. The tally is written by a free function, so any layout with the same
 * label names can show one.
 */
#include "features/arenas/kuafu_fishing/fishing_render.h"

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// The angler's name as the team knows it; the player's own name when the team does not list it.
std::string HarvestName(int64_t role_id, bool own) {
  for (const TeamMember& member : SocietyData::Instance().GetTeamMemberList()) {
    if (member.role_id == role_id) return member.name;
  }
  // An angler who is neither in the team list nor the player gets an empty name.
  return own ? RoleData::Vo().role_name : std::string();
}

}  // namespace

void FishingRender::OnFlush() {
  RichText& content = Rich("rich_content");
  if (!HasData()) {
    // Rows are reused, so the old sentence is wiped when there is no news or its fish has no row.
    content.Set("");
    return;
  }
  const FishingNews& news = GetData();
  const FishRow* row = FishingData::Instance().GetFishTypeCfg(news.be_steal_fish_type);
  if (row == nullptr) {
    content.Set("");
    return;
  }
  const char* key = news.is_be_stolen > 0 ? "FishNewsTxt" : "FishNewsTxt2";
  // The line is set as rich text, so names are escaped to keep characters in them from being read
  // as markup.
  content.Set(Lang("Fishing", key, EscapeMarkup(news.steal_user_name), news.this_stole_fish_count,
                   EscapeMarkup(row->name)));
}

void ShowFishTally(const LayoutNodes& nodes, const FishTally& tally) {
  for (size_t i = 0; i < tally.lines.size(); ++i) {
    const FishTallyLine& line = tally.lines[i];
    // Labels are numbered from 1: the line at index 0 fills label_type_1, as "3/5" for three
    // caught of five.
    const int number = static_cast<int>(i) + 1;
    nodes.Text(Format("label_type_%d", number)).Set(Format("%d/%d", line.caught, line.target));
    nodes.Text(Format("label_type_name_%d", number))
        .Set(line.name, line.reached ? COLOR3B::GLOD : COLOR3B::WHITE);
  }
  nodes.Text("label_total_score").Set(Format("%d", tally.score));
}

void FishingInfoItemRender::OnFlush() {
  if (!HasData()) return;
  const FishInfoEntry& entry = GetData();
  const FishingData& data = FishingData::Instance();
  ShowFishTally(*this, data.Tally(entry));
  const bool own = entry.role_id == FishingData::MainRoleId();
  Text("label_harvest").Set(HarvestName(entry.role_id, own), own ? COLOR3B::GLOD : COLOR3B::GREEN);
}

}  // namespace corvanth
