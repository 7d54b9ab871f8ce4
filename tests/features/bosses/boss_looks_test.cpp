#include <gtest/gtest.h>

#include <map>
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
