/*
 * Checks the guild window's fortune page and blessing page, which both read the members' fortunes
 * pushed in SCGuildLuckyInfo. A push with NOTIFY_REASON_GET replaces the whole list, while one
 * with NOTIFY_REASON_CHANGE reports a single member. Buttons on the rows then send requests and
 * start count-downs, which the tests follow by row position as new lists arrive. Row 1 is the main
 * role's own, so other members start at row 2.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/guild/fortune/guild_zhufu_page.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/guild_storage.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
constexpr int64_t kMe = 1001;
// The content allows five blessings a day.
constexpr int kDailyBlessings = 5;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }

// Members are on line unless told otherwise, and zhufu_count keeps its default, so a test that
// needs someone without blessings left sets it afterwards.
GuildLuckyEntry Member(int64_t uid, std::string name, int color, int online = 1) {
  return {.uid = uid, .user_name = std::move(name), .lucky_color = color, .is_online = online};
}

class GuildFortuneTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kMe);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
  }

  void PushGuild(std::vector<GuildLuckyEntry> members) {
    // The size is taken before the vector is moved into the message; after the move it could no
    // longer be relied on.
    const int count = static_cast<int>(members.size());
    Push(SCGuildLuckyInfo{GameEnum::NOTIFY_REASON_GET, count, std::move(members)});
    Wait(0.1);
  }

  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Wait(1);
  }

  // Rows are numbered from 1, unlike the vector returned by RowsOf.
  static std::string Row(int index, std::string_view node) {
    return Format("GuildView/ph_yunshi_zhufu_list_%d/%s", index, node);
  }
  // A missing node reads as an empty string, the same as an empty label, so a check for "" holds
  // in both cases.
  static std::string TextOf(const std::string& path) {
    Node* node = FindNode(path);
    return node ? dynamic_cast<Label&>(*node).Text() : "";
  }
  // A missing button reads as disabled. A node that exists but is no PushButton throws
  // std::bad_cast.
  static bool Enabled(const std::string& path) {
    Node* node = FindNode(path);
    return node && dynamic_cast<PushButton&>(*node).IsEnabled();
  }
};

// With one of the five daily blessings used, the page must show 4. A role at colour 2 sees 3 as
// its next colour; one at the top colour 5 sees 5 again, not a sixth.
TEST_F(GuildFortuneTest, TheFortunePageShowsTheDaysBlessingsLeftAndTheNextColourUpToTheTop) {
  Ctrl().Data().SetGuildZhuFuNum(1);
  struct Case {
    int color;
    int next;
  };
  for (const Case& test : std::vector<Case>{{2, 3}, {5, 5}}) {
    SCOPED_TRACE(test.color);
    PushGuild({Member(kMe, "Me", test.color)});
    OpenAt(GuildViewIndex::YS);
    EXPECT_TRUE(Shows(Format("%d", kDailyBlessings - 1)));
    EXPECT_TRUE(IsShown(Format("GuildView/img_start_left_%d", test.color)));
    // The star after the next colour must be absent or hidden, which shows that the right side
    // stops at next.
    EXPECT_FALSE(IsShown(Format("GuildView/img_start_right_%d", test.next + 1)));
    EXPECT_TRUE(IsShown(Format("GuildView/img_start_right_%d", test.next)));
    const GuildMemberLuckyRow* next = Ctrl().Data().GetLuckyCfg(test.next);
    ASSERT_NE(next, nullptr);
    // The reward belongs to the next colour's row of the content, not to the colour the role has
    // now.
    EXPECT_EQ(TextOf("GuildView/layout_yunshi_right/lbl_yunshi_task_reward"),
              Format("%d%%", next->task_factor));
    // Closing makes the next case open the page anew with its own list.
    Ctrl().Close();
    Wait(0.2);
  }
}

// Given in the order 2, 1001, 3, 4, the rows come out as 1001, 3, 4, 2: the role itself, then
// those on line, then the one away. The role's own row is left out of the one-key invitation.
TEST_F(GuildFortuneTest, RowsPutTheMainRoleFirstThenThoseOnLineAndDisableWhoCannotTakePart) {
  const std::vector<YunShiZhuFuEntry> rows =
      GuildZhuFuPage::RowsOf({Member(2, "Away", 2, 0), Member(kMe, "Me", 2), Member(3, "Bright", 5),
                              Member(4, "Spent", 1)},
                             kMe, true, false);
  std::vector<int64_t> order;
  for (const YunShiZhuFuEntry& row : rows) order.push_back(row.uid);
  EXPECT_EQ(order, (std::vector<int64_t>{kMe, 3, 4, 2}));
  EXPECT_FALSE(rows.front().onekey_invite);
  EXPECT_TRUE(rows[1].onekey_invite);

  // In the window the rows are 1 Me, 2 Bright, 3 Spent, 4 Away. Blessing depends on the target
  // having a higher colour to reach, inviting on the target having a blessing left to give, and
  // both on the target being on line.
  GuildLuckyEntry spent = Member(4, "Spent", 1);
  spent.zhufu_count = kDailyBlessings;
  PushGuild(
      {Member(2, "Away", 2, 0), Member(kMe, "Me", 2), Member(3, "Bright", 5), std::move(spent)});
  OpenAt(GuildViewIndex::ZF);
  EXPECT_FALSE(IsShown(Row(1, "btn_yunshi_zhufu")));
  EXPECT_FALSE(Enabled(Row(2, "btn_yunshi_zhufu"))) << "already at the top colour";
  EXPECT_TRUE(Enabled(Row(2, "btn_yunshi_yaoqing")));
  EXPECT_FALSE(Enabled(Row(3, "btn_yunshi_yaoqing"))) << "no blessings left to give";
  EXPECT_FALSE(Enabled(Row(4, "btn_yunshi_yaoqing")));
  EXPECT_FALSE(Enabled(Row(4, "btn_yunshi_zhufu")));

  // At the top colour the role asks nobody, and may still bless.
  PushGuild({Member(kMe, "Me", 5), Member(2, "Ann", 2)});
  Wait(0.2);
  EXPECT_FALSE(Enabled(Row(2, "btn_yunshi_yaoqing")));
  EXPECT_TRUE(Enabled(Row(2, "btn_yunshi_zhufu")));
}

// Ann stands in row 2, so the invitation goes to uid 2. It shuts her row's button and the one-key
// button together, and the row counts down from 5.
TEST_F(GuildFortuneTest, AnInviteCoolsDownItsRowAndTheOneKeyButtonAndTheRowResumesByPosition) {
  PushGuild({Member(kMe, "Me", 2), Member(2, "Ann", 2), Member(3, "Bo", 3)});
  OpenAt(GuildViewIndex::ZF);
  Sent().Clear();
  Tap(Row(2, "btn_yunshi_yaoqing"));
  ASSERT_TRUE(Sent().Last<CSInviteLuckyZhufu>());
  EXPECT_EQ(Sent().Last<CSInviteLuckyZhufu>()->invite_uid, 2);
  EXPECT_FALSE(Enabled(Row(2, "btn_yunshi_yaoqing")));
  EXPECT_FALSE(Enabled("GuildView/btn_onekey_request"));
  // The first reading is taken straight after the tap and the others a second apart, which gives
  // 5, 4, 3.
  std::vector<std::string> shown{TextOf(Row(2, "lbl_yq_time"))};
  for (int second = 0; second < 2; ++second) {
    Wait(1);
    shown.push_back(TextOf(Row(2, "lbl_yq_time")));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3"}));

  // Rebuilt in another order, the count-down stays with the second row.
  PushGuild({Member(kMe, "Me", 2), Member(3, "Bo", 3), Member(2, "Ann", 2)});
  // Row 2 is Bo by now and carries on from 3, while Ann, who was invited, shows nothing in row 3.
  EXPECT_EQ(TextOf(Row(2, "lbl_yq_time")), "3");
  EXPECT_EQ(TextOf(Row(3, "lbl_yq_time")), "");
  // Three seconds remain at most, so 3.5 outlasts them.
  Wait(3.5);
  EXPECT_EQ(TextOf(Row(2, "lbl_yq_time")), "");
  EXPECT_TRUE(Enabled("GuildView/btn_onekey_request"));
  EXPECT_TRUE(Enabled(Row(2, "btn_yunshi_yaoqing")));
}

// Uid 99 is not in the pushed list and uid 2 is. The one-key blessing is asked for after the
// change, and the next full list shows whether it survived: row 3 counts from 10 if it was kept
// and shows no 10 if it was dropped.
TEST_F(GuildFortuneTest, AChangeForAStrangerDropsTheOneKeyRequestAndOneForAMemberKeepsIt) {
  for (const int64_t changed : {int64_t{99}, int64_t{2}}) {
    SCOPED_TRACE(changed);
    PushGuild({Member(kMe, "Me", 2), Member(2, "Ann", 2), Member(3, "Bo", 3)});
    OpenAt(GuildViewIndex::ZF);
    Push(SCGuildLuckyInfo{GameEnum::NOTIFY_REASON_CHANGE, 1, {Member(changed, "Who", 3)}});
    Wait(0.1);
    GuildZhuFuPage& page = *Ctrl().GetGuildView().FindPage<GuildZhuFuPage>(GuildViewIndex::ZF);
    // The handler is called directly, so the case does not hang on whether the button can be
    // tapped.
    page.OnBtnOnekeyZhuFu();
    PushGuild({Member(kMe, "Me", 2), Member(2, "Ann", 2), Member(3, "Bo", 3)});
    const bool kept = changed == 2;
    EXPECT_EQ(TextOf(Row(3, "lbl_zf_time")) == "10", kept);
    Ctrl().Close();
    // Eleven seconds outlast the count-down of ten, so the second case cannot inherit one from the
    // first.
    Wait(11);
  }
}

// The raise answers the player's ask on the blessing page, and is read there, over the window.
TEST_F(GuildFortuneTest, ARaiseIsAnnouncedOverTheOpenBlessingPage) {
  PushGuild({Member(kMe, "Me", 2), Member(2, "Lark", 2)});
  OpenAt(GuildViewIndex::ZF);
  Push(SCGuildLuckyChangeNotice{.bless_name = "Lark", .to_color = 3});
  Wait(0.3);
  const std::string notice = "gains/\"Lark blessed your fortune: it now stands at 3 of 5 stars.\"";
  ASSERT_TRUE(IsShown(notice));
  // The climb starts at the text and stops at the ancestor named SystemHintGains, or at the root
  // if there is none, in which case the name check fails. The layer is what must be compared,
  // since the text's own order counts only within its parent.
  const Node* layer = FindNode(notice);
  while (layer->Parent() && layer->Name() != "SystemHintGains") layer = layer->Parent();
  ASSERT_EQ(layer->Name(), "SystemHintGains");
  EXPECT_GT(layer->ZOrder(), FindNode("GuildView")->ZOrder());
}

}  // namespace
}  // namespace corvanth
