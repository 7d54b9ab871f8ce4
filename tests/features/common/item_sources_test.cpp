/*
 * Checks how item sources are read from the getway sheet and which of them an item ends up
 * listing. A test reads the shipped sheet as it stands or swaps in JSON of its own, then looks at
 * the rows through ConfigManager or asks ItemSources for an item's list. What matters most in a
 * row is its open_panel text, which names a window and optionally a tab and parameters, parted by
 * #. The order of loading counts, since a reload changes what later fetches return.
 */
#include <gmock/gmock.h>

#include "features/common/tips/item_sources.h"
#include "framework/tables/config_manager.h"
#include "player/unlock/route.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// Sources of the designers' sheet, with the default row that fills what an entry leaves out.
constexpr std::string_view kDesignersSources = R"({
  "get_way_default_table": {"id": 1, "discription": "寻宝", "icon": "btn_fuben",
                            "open_panel": "xunBao#equipxunbao_xunbao", "button_name": ""},
  "get_way": {
    "8": {"id": 8, "discription": "挑战羽翼材料副本可获得物品", "icon": "btn_shopfb",
          "button_name": "前往副本", "open_panel": "fuben#fb_shop#uin=fuben_select,uip=3"},
    "134": {"id": 134, "discription": "一战到底", "icon": "btn_yi_zhan_dao_di",
            "open_panel": "common_activity##op=9"},
    "142": {"id": 142, "discription": "精灵寻宝", "icon": "btn_hunt"},
    "144": {"id": 144, "discription": "经验闯关", "open_panel": "fubenpanel#fubenpanel_exp"},
    "146": {"id": 146, "discription": "vip副本", "open_panel": "fubenpanel#fubenpanel_vip"},
    "148": {"id": 148, "discription": "天命闯关", "open_panel": "fubenpanel#fubenpanel_tianming"}
  }
})";

class ItemSourcesTest : public ClientTest {
 protected:
  // Puts the sheet in place of getway_auto.json and reloads, so tables fetched after the call come
  // from it. A table fetched earlier must keep its old rows, which the comparison of the shipped
  // and designers' sheets relies on.
  void Sources(std::string_view sheet) {
    WriteContent("scripts/config/auto_new/getway_auto.json", sheet);
    ConfigManager::Instance().ReloadAll();
  }
  // Takes the ids as an item's get_way text, such as "7,1,2", and returns the ids of the rows that
  // SourcesOf keeps, in its order.
  static std::vector<int> Listed(const ItemSources& sources, std::string ids) {
    ItemConfig item;
    item.get_way = std::move(ids);
    std::vector<int> listed;
    for (const GetWayRow* row : sources.SourcesOf(item)) listed.push_back(row->id);
    return listed;
  }
};

TEST_F(ItemSourcesTest, EntriesFillFromTheDefaultRowAndRoutesKeepAnEmptyTab) {
  Sources(kDesignersSources);
  const auto table = ConfigManager::GetAutoConfig<GetWayTable>();
  EXPECT_EQ(table->get_way.at(142).open_panel, "xunBao#equipxunbao_xunbao");
  // These three entries give no icon, so they take btn_fuben from the default row. That row's
  // button name is itself empty, so a filled entry still has none.
  for (const int id : {144, 146, 148}) {
    EXPECT_EQ(table->get_way.at(id).icon, "btn_fuben") << id;
    EXPECT_EQ(table->get_way.at(id).button_name, "") << id;
  }
  EXPECT_FALSE(table->get_way.contains(999)) << "the default row makes no entry of its own";
  // Parted at each #, common_activity##op=9 gives a module, an empty middle and the parameters.
  // The empty middle must read as no tab, not as a tab with an empty name.
  const Route route = Route::Parse(table->get_way.at(134).open_panel);
  EXPECT_EQ(route.module_name, "common_activity");
  EXPECT_EQ(route.tab_value, std::nullopt);
  EXPECT_EQ(route.params.open_param, "9");
}

// Every source that the designers list opens in the shipped sheet, with its icon and window.
TEST_F(ItemSourcesTest, TheShippedSheetHoldsEachListedSourceWithItsIconAndWindow) {
  struct Case {
    int id;
    std::string_view icon;
    std::string_view open_panel;
    bool has_button;
  };
  const Case cases[] = {
      {2, "btn_weaponfb", "fuben#fb_weapon", true},
      {8, "btn_shopfb", "fuben#fb_shop#uin=fuben_select,uip=3", true},
      {9, "btn_shopfb", "fuben#fb_shop#uin=fuben_select,uip=2", true},
      {121, "btn_guild", "guild#guild_info#sub=guild_jianxian", true},
      {122, "btn_task", "task_0", true},
      {123, "btn_guajimap", "guajimap", false},
      {127, "btn_vip", "vip", false},
      {128, "btn_marryfb", "marry#marry_fb", false},
      {130, "btn_camptask", "common_activity##op=11", false},
      {132, "btn_guildshenshou", "guild#guild_activity", false},
      {134, "btn_yi_zhan_dao_di", "common_activity##op=9", false},
      {136, "btn_manytower", "manytowerfb", false},
      {138, "btn_moshenjianglin", "common_activity##op=10", false},
      {142, "btn_hunt", "xunBao#equipxunbao_xunbao", false},
      {144, "btn_fuben", "fubenpanel#fubenpanel_exp", false},
      {146, "btn_fuben", "fubenpanel#fubenpanel_vip", false},
      {148, "btn_fuben", "fubenpanel#fubenpanel_tianming", false},
      {150, "btn_shop", "shop#shop_moyu", false},
  };
  const auto shipped = ConfigManager::GetAutoConfig<GetWayTable>();
  for (const Case& c : cases) {
    ASSERT_TRUE(shipped->get_way.contains(c.id)) << c.id;
    const GetWayRow& row = shipped->get_way.at(c.id);
    EXPECT_EQ(row.icon, c.icon) << c.id;
    EXPECT_EQ(row.open_panel, c.open_panel) << c.id;
    EXPECT_EQ(row.button_name.empty(), !c.has_button) << c.id;
    EXPECT_FALSE(row.discription.empty()) << c.id;
  }
}

// The shipped sheet leads its sources where the designers' sheet does.
TEST_F(ItemSourcesTest, TheShippedSourcesOpenTheDesignersWindowsAndTabs) {
  constexpr int kIds[] = {8, 134, 142, 144, 146, 148};
  // Fetched before Sources replaces the sheet. The other way round, both names would hold the
  // designers' table and the comparison would prove nothing.
  const auto shipped = ConfigManager::GetAutoConfig<GetWayTable>();
  Sources(kDesignersSources);
  const auto designed = ConfigManager::GetAutoConfig<GetWayTable>();
  for (const int id : kIds) {
    ASSERT_TRUE(shipped->get_way.contains(id)) << id;
    EXPECT_EQ(shipped->get_way.at(id).open_panel, designed->get_way.at(id).open_panel) << id;
    EXPECT_EQ(shipped->get_way.at(id).icon, designed->get_way.at(id).icon) << id;
  }
}

// A source is listed only when its window is one that this client has, at a tab it knows. The
// designers' names for the main quest and the hunting maps are among them.
TEST_F(ItemSourcesTest, ASourceLeadingToNoKnownWindowOrTabIsLeftOutAndLoggedOnce) {
  Sources(R"({"get_way": {
    "1": {"id": 1, "open_panel": "fubenpanel#fubenpanel_exp"},
    "2": {"id": 2, "open_panel": "fubenpanel#fubenpanel_nowhere"},
    "3": {"id": 3, "open_panel": "task_9"},
    "4": {"id": 4, "open_panel": "fubenpanel#a#b#c"},
    "5": {"id": 5, "open_panel": "guild#guild_info#sub"},
    "6": {"id": 6, "open_panel": "../../settings"},
    "7": {"id": 7, "open_panel": "guild#guild_info#sub=guild_jianxian"},
    "8": {"id": 8, "open_panel": "task_0"},
    "9": {"id": 9, "open_panel": "guajimap"}
  }})");
  // Set up before ItemSources exists, so that lines logged by it or by the lookups are caught.
  // Sources 2 and 3 are well formed but lead nowhere known; 4, 5 and 6 fail as text already.
  const ExpectedLog tab("source 2 is left out: \"fubenpanel#fubenpanel_nowhere\": no tab");
  const ExpectedLog window("source 3 is left out: \"task_9\": no window is called task_9");
  const ExpectedLog parts("get_way.4: open_panel: \"fubenpanel#a#b#c\": more than three parts");
  const ExpectedLog pair("\"sub\" is no key=value");
  const ExpectedLog path("\"../../settings\": no module name");
  const ItemSources sources;
  for (int twice = 0; twice < 2; ++twice) {
    // 7 stands first in the item's text and first in the result: the item's order is kept, not the
    // sheet's.
    EXPECT_THAT(Listed(sources, "7,1,2,3,4,5,6,8,9"), ElementsAre(7, 1, 8, 9));
  }
  // Two rounds meet both bad sources twice; a total of 2 rather than 4 shows that the second round
  // logs nothing new.
  EXPECT_EQ(tab.Count() + window.Count(), 2);
}

}  // namespace
}  // namespace corvanth
