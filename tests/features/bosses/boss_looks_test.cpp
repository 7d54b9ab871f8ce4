#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/content.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/skin/skin.h"

namespace corvanth {
namespace {

Json Table(const ContentRoot& content, std::string_view file) {
  const Result<std::string> text = content.Read(Format("scripts/config/auto_new/%s", file));
  EXPECT_TRUE(text) << text.Message();
  Result<Json> table = Json::Parse(text ? *text : "{}");
  EXPECT_TRUE(table) << table.Message();
  return table ? *table : Json();
}

// A boss of the lobby's lists stands in the world, poses in the lobby and shows in its portrait as
// one look of its own, which no other boss of those lists wears.
TEST(BossLooksTest, EachBossOfTheListsHasItsOwnLookAndPortrait) {
  const ContentRoot content;
  const Json monsters = Table(content, "monster_auto.json")["monster_list"];
  const Json bosses = Table(content, "worldboss_auto.json");
  std::map<int64_t, std::string> wearer_of_look;
  for (const char* sheet : {"world_boss_boss_info", "dabao_boss_boss_info", "vipBoss_boss_info"}) {
    for (const Json& row : bosses[sheet].Elements()) {
      const Json& monster = monsters[std::to_string(row["boss_id"].AsInteger())];
      const std::string name = monster["name"].AsString();
      const int64_t look = monster["resid"].AsInteger();
      ASSERT_FALSE(name.empty()) << row.Dump();
      EXPECT_EQ(row["big_icon"].AsInteger(), look) << name;
      EXPECT_EQ(row["view_resouce"].AsInteger(), look) << name;
      EXPECT_EQ(monster["small_icon"].AsInteger(), look) << name;
      const auto [wearer, first] = wearer_of_look.emplace(look, name);
      EXPECT_TRUE(first) << name << " wears the look of " << wearer->second;
    }
  }
  ASSERT_EQ(wearer_of_look.size(), 20U);

  const Skin skin{content};
  std::vector<std::pair<std::string, std::vector<Color>>> portraits;
  for (const auto& [look, name] : wearer_of_look) {
    const Result<SkinPicture> portrait =
        skin.Draw(Format("res/xui/boss/world_boss_%d.png", look), 0.5F);
    ASSERT_TRUE(portrait) << portrait.Message();
    for (const auto& [other, pixels] : portraits) {
      EXPECT_NE(pixels, portrait->bitmap.pixels) << name << " has the portrait of " << other;
    }
    portraits.emplace_back(name, portrait->bitmap.pixels);
  }
}

constexpr int64_t kBossType = 1;
constexpr float kFigureDensity = 0.25F;

// The tables whose rows name the bosses of dungeons, towers, hunts and lairs (and, by
// `monster_id`, a few of their guards, held to the same rule).
constexpr const char* kBossTables[] = {
    "equipfbconfig_auto.json",  "cross_liekun_auto.json", "gaozhanfbcfg_auto.json",
    "personboss_auto.json",     "worldboss_auto.json",    "campbossconfig_auto.json",
    "challengefbcfg_auto.json", "feixianboss_auto.json",  "guild_active_auto.json",
    "messbattlefb_auto.json",   "cross_boss_auto.json",   "sacred_boss_auto.json",
    "killgod_fb_cfg_auto.json"};

void CollectBossIds(const Json& node, const Json& monsters, std::set<int64_t>& ids) {
  if (node.IsArray()) {
    for (const Json& element : node.Elements()) CollectBossIds(element, monsters, ids);
  }
  if (!node.IsObject()) return;
  for (const auto& [key, member] : node.Members()) {
    const bool names_a_monster = member.IsInteger() && monsters.Find(member.Dump()) != nullptr;
    if ((key == "boss_id" || key == "monster_id") && names_a_monster) {
      ids.insert(member.AsInteger());
    }
    CollectBossIds(member, monsters, ids);
  }
}

// The standing figure's pixels, as bytes, so that equal figures make equal keys.
std::string StandingFigure(const Skin& skin, int64_t resid) {
  const Result<Bitmap> frame =
      skin.DrawFrame("sheet", Format("monster_%d_stand_2", resid), 0, kFigureDensity);
  EXPECT_TRUE(frame) << frame.Message();
  if (!frame) return {};
  std::string bytes(frame->pixels.size() * sizeof(Color), '\0');
  std::memcpy(bytes.data(), frame->pixels.data(), bytes.size());
  return bytes;
}

// The ranks one boss climbs through: "Elder Storm Roc" is the Storm Roc grown older, and "Soul
// Bell III" the Soul Bell of a higher floor. Every rank of one boss wears the same look.
std::string WithoutRank(std::string name) {
  for (const std::string_view rank : {"Young ", "Grown ", "Elder ", "Ancient ", "Primeval "}) {
    if (name.starts_with(rank)) name.erase(0, rank.size());
  }
  for (const std::string_view rank : {" II", " III"}) {
    if (name.ends_with(rank)) name.erase(name.size() - rank.size());
  }
  return name;
}

// Below this, the figures are the ordinary monsters and townsfolk, each a kind worn by many names
// (every boar, every bandit). From it on, a figure is drawn after the boss that wears it.
constexpr int64_t kFirstBossFigure = 151;

// The figures that one kind of boss wears under several names, and why they are alike.
struct SharedLook {
  int64_t resid;
  std::set<std::string> names;
  const char* why;
};
const SharedLook kSharedLooks[] = {
    {160, {"Sky Dragon", "Lacquer Dragon"}, "both red sky dragons"},
    {163,
     {"Warlord Garrick the Red", "Warlord of the Breach", "Overlord of the Siege",
      "Tyrant of the Siege", "Skyward Warlord"},
     "the siege's warlords, one armour"},
    {164,
     {"The Crimson Sovereign", "Peerless Sovereign", "The Crowned Warden", "Cloudsea Warden"},
     "the crowned sovereigns"},
    {165,
     {"Demon Lord Xuanmo", "Heart Demon", "Herald of the Advent", "Lord of the Advent"},
     "the winged demon lords of the advent"},
    {166, {"Heart of the Abyss", "Summoned Voidmaw", "The Pale Devourer"}, "the abyss's wisps"},
    {167, {"Gilded Idol", "Bronze Colossus", "Gold Jade Keeper"}, "the golden idols"},
    {1012, {"Ysrel the Violet Tyrant", "Morrow Bonecaller"}, "crowned skulls in violet"},
    {1013, {"Quench Wraith", "Goldshield Warden"}, "a wraith in a guard's gilt armour"},
    {9001, {"Thunder Spire", "Azure Tower", "Life Tower"}, "the blue-violet towers"},
    {9003, {"Frost Spire", "Dragon Pillar"}, "the icy pillars"},
    {9005, {"Flame Brazier", "Azure Hall"}, "the flame towers"},
    {9007, {"Soul Bell", "Phoenix Pillar"}, "the crimson pillars"},
};

bool MeantAlike(int64_t resid, const std::string& name, const std::string& other) {
  if (resid < kFirstBossFigure || WithoutRank(name) == WithoutRank(other)) return true;
  for (const SharedLook& shared : kSharedLooks) {
    if (shared.resid == resid) {
      return shared.names.contains(WithoutRank(name)) && shared.names.contains(WithoutRank(other));
    }
  }
  return false;
}

// A resource id without a figure row of its own borrows another's, so two monsters whose table
// gives them different looks could meet in one figure; and bosses that the table gives one
// resource id share one figure. So a boss is never drawn as a monster of another name, whether
// through a borrowed row or through the same resource id, unless the two are plainly one look: one
// boss at different ranks, or one kind of boss named in the shared looks above.
TEST(BossLooksTest, BossesOfDifferentLooksNeverShareAFigure) {
  const ContentRoot content;
  const Json monsters = Table(content, "monster_auto.json")["monster_list"];
  std::set<int64_t> bosses;
  for (const auto& [id, monster] : monsters.Members()) {
    if (monster["type"].AsInteger() == kBossType) bosses.insert(monster["id"].AsInteger());
  }
  for (const char* file : kBossTables) CollectBossIds(Table(content, file), monsters, bosses);
  ASSERT_GT(bosses.size(), 200U);

  const Skin skin{content};
  std::map<std::string, int> figure_numbers;  // Each different figure, numbered.
  std::map<int64_t, int> figure_of;           // By resource id.
  for (const auto& [id, monster] : monsters.Members()) {
    const int64_t resid = monster["resid"].AsInteger();
    if (figure_of.contains(resid)) continue;
    const int number = static_cast<int>(figure_numbers.size());
    figure_of[resid] = figure_numbers.emplace(StandingFigure(skin, resid), number).first->second;
  }

  for (const int64_t boss_id : bosses) {
    const Json& boss = monsters[std::to_string(boss_id)];
    const int64_t resid = boss["resid"].AsInteger();
    const std::string name = boss["name"].AsString();
    for (const auto& [id, other] : monsters.Members()) {
      const int64_t other_resid = other["resid"].AsInteger();
      const std::string other_name = other["name"].AsString();
      if (other_name == name) continue;
      if (other_resid == resid) {
        EXPECT_TRUE(MeantAlike(resid, name, other_name))
            << name << " (" << boss_id << ") shares resource " << resid << " with " << other_name
            << " (" << id << ")";
        continue;
      }
      EXPECT_NE(figure_of[resid], figure_of[other_resid])
          << name << " (" << boss_id << ", resource " << resid << ") is drawn as " << other_name
          << " (" << id << ", resource " << other_resid << ")";
    }
  }
}

// Emberfang's fiery beast is his alone: the other great bosses wear the look of their own kind.
TEST(BossLooksTest, NoOtherBossWearsEmberfangsLook) {
  const ContentRoot content;
  const Json monsters = Table(content, "monster_auto.json")["monster_list"];
  const Json& emberfang = monsters["1009"];
  ASSERT_EQ(emberfang["name"].AsString(), "Emberfang");
  const int64_t look = emberfang["resid"].AsInteger();
  int wearers = 0;
  for (const auto& [id, monster] : monsters.Members()) {
    if (monster["resid"].AsInteger() != look) continue;
    ++wearers;
    EXPECT_EQ(monster["name"].AsString(), "Emberfang") << id;
  }
  EXPECT_EQ(wearers, 1);
}

}  // namespace
}  // namespace corvanth
