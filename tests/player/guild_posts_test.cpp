/*
 * Checks the table of guild posts and the name board that is built from it. The table tests go
 * from a post number to its row, name, rank and rights, and back from the shown name to the
 * number. The board test puts a guild name and a post into a role record and reads the text that
 * the current scene's logic makes of them.
 */
#include <set>

#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "protocol/role_vo.h"
#include "support/scene_fixture.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using GuildPostsTest = ClientTest;

TEST_F(GuildPostsTest, EachPostHasItsRankNameAndMenu) {
  struct Case {
    int post;
    int post_index;
    std::string_view name;
    int menu;
  };
  const Case cases[] = {
      {GUILD_POST::TUANGZHANG, 1, "Leader", 9}, {GUILD_POST::FU_TUANGZHANG, 2, "Vice Leader", 8},
      {GUILD_POST::ZHANG_LAO, 3, "Elder", 6},   {GUILD_POST::HUFA, 4, "Protector", 6},
      {GUILD_POST::JINGYING, 5, "Elite", 6},    {GUILD_POST::CHENG_YUAN, 6, "Member", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GuildPostRow* row = GuildPosts::GUILD_POST_AUTHORITY_LIST(c.post);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->post_index, c.post_index);
    EXPECT_EQ(row->post(), c.name);
    EXPECT_EQ(row->menu, c.menu);
    // post_index counts from 1 and is also the place in GUILD_POST_LIST, so the list must stay in
    // rank order: the Elder, with index 3, is entry 2.
    EXPECT_EQ(GuildPosts::GUILD_POST_LIST()[c.post_index - 1], row->post_key);
  }
}

TEST_F(GuildPostsTest, NumbersWithoutAPostHaveNoNameAndRankLast) {
  for (const int post : {0, -1, 7, 99}) {
    EXPECT_EQ(GuildPosts::GUILD_POST_AUTHORITY_LIST(post), nullptr) << post;
    EXPECT_EQ(GuildPosts::PostName(post), "") << post;
    EXPECT_TRUE(GuildPosts::RanksAbove(GUILD_POST::CHENG_YUAN, post));
    EXPECT_FALSE(GuildPosts::RanksAbove(post, GUILD_POST::CHENG_YUAN));
    // Two numbers without a post do not rank above each other either, so the comparison stays
    // strict.
    EXPECT_FALSE(GuildPosts::RanksAbove(post, 0));
  }
  EXPECT_TRUE(GuildPosts::RanksAbove(GUILD_POST::HUFA, GUILD_POST::JINGYING));
}

// A chosen post goes back to its number by its shown name, so no two names may be alike.
TEST_F(GuildPostsTest, TheSixNamesAreDistinctAndLeadBackToTheirPosts) {
  std::set<std::string> names;
  for (int post = 1; post <= 6; ++post) {
    const std::string name = GuildPosts::PostName(post);
    EXPECT_FALSE(name.empty());
    names.insert(name);
    EXPECT_EQ(GuildPosts::GUILD_POST_ENUM(name), post) << name;
  }
  EXPECT_EQ(names.size(), 6u);
  // An unknown name gives no value, which a caller must tell apart from a post number.
  EXPECT_EQ(GuildPosts::GUILD_POST_ENUM("Emperor"), std::nullopt);
}

TEST_F(GuildPostsTest, OnlyTheLeaderAndDeputyRunTheGuildAndTheLeaderCannotLeave) {
  using namespace GUILD_POST;
  for (int post = 1; post <= 6; ++post) {
    EXPECT_EQ(GuildPosts::IsLeaderOrDeputy(post), post == TUANGZHANG || post == FU_TUANGZHANG);
  }
  const GuildPostRow* leader = GuildPosts::GUILD_POST_AUTHORITY_LIST(TUANGZHANG);
  EXPECT_FALSE(leader->HasAuthority(GUILD_AUTHORITY_TYPE::EXITGUILD));
  EXPECT_FALSE(leader->HasAuthority(GUILD_AUTHORITY_TYPE::TANHE));
  EXPECT_TRUE(leader->HasAuthority(GUILD_AUTHORITY_TYPE::MODNOTICE));
  EXPECT_FALSE(GuildPosts::GUILD_POST_AUTHORITY_LIST(CHENG_YUAN)->HasAuthority(0));
}

using GuildNameBoardTest = SceneTest;

TEST_F(GuildNameBoardTest, ABoardShowsTheGuildInLenticularBracketsThenThePost) {
  EnterScene();
  RoleVo role;
  role.guild_name = "Jade Court";
  const auto board = [&](int post) {
    role.guild_post = post;
    const NameBoardText text = Scene::Instance().GetSceneLogic().GetGuildNameBoardText(role);
    return text.empty() ? std::string("<none>") : text.front().text;
  };
  EXPECT_EQ(board(GUILD_POST::TUANGZHANG), "【Jade Court】Leader");
  EXPECT_EQ(board(GUILD_POST::HUFA), "【Jade Court】Protector");
  EXPECT_EQ(board(0), "【Jade Court】");
  EXPECT_EQ(board(12), "【Jade Court】");
  // Without a guild name the whole board goes, even though the role still has a post.
  role.guild_name.clear();
  EXPECT_EQ(board(GUILD_POST::TUANGZHANG), "<none>");
}

}  // namespace
}  // namespace corvanth
