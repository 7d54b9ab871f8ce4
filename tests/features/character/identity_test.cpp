/*
 * Checks the windows that change who the role is: its name, its portrait and its profession. The
 * name tests open either of two windows that share one edit box and one confirm button. The
 * portrait tests start with a picture already picked from the album, then compare the key held by
 * the role, the key sent to the server and the file in the cache. Uploads and downloads take some
 * frames to answer, so those tests wait for a notice or step the client before they read any of
 * these. The profession tests enter a scene first and work from profession 23.
 */
#include <functional>

#include "base/files.h"
#include "engine/graphics/imaging.h"
#include "engine/input/input.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/character/identity/identity_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/login_seams.h"
#include "framework/resources/res_path.h"
#include "platform/device_bridge.h"
#include "platform/http_client.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/prof_change.h"
#include "protocol/society.h"
#include "support/expected_log.h"
#include "support/scene_fixture.h"
#include "ui/notices/avatar_manager.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

class NameWindowTest : public ClientTest {
 protected:
  // The window's name goes into the route's sub part: "rename" or "role_trace". The script ends
  // once the edit box is there, so Confirm can look it up at once.
  void Open(std::string_view window) {
    Play(Format("route role_view##sub=%s\nuntil edit_input_4_4", window));
  }

  // As if the player had not finished editing.
  void Confirm(std::string_view name) {
    // Sets the text directly instead of typing it, so a name that typing would cut short reaches
    // the confirm button whole.
    dynamic_cast<EditBox&>(*FindNode("edit_input_4_4")).SetText(name);
    Tap("btn_rename_confirm");
    Wait(0.5);
  }
};

TEST_F(NameWindowTest, RefusesANameThatBreaksARule) {
  // The replaced filter refuses just "Rude", so the complaints about the other names come from the
  // window's own rules.
  const Token filter = LoginSeams::Instance().is_illegal_name.Override(
      [](std::string_view name) { return name == "Rude"; });
  // Length is weighed, not counted: seven Chinese characters are too long while six pass in a
  // later test, and thirteen Latin letters are too long where twelve are kept. That fits two units
  // for a Chinese character and a limit of twelve: 7 x 2 = 14 is over, 6 x 2 = 12 is not.
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"", "Enter a name."},   {"ThirteenChars", "too long"}, {"一二三四五六七", "too long"},
      {"Rude", "not allowed"}, {"A*B", "not allowed"},        {"A B", "not allowed"}};
  Open("rename");
  for (const auto& [name, complaint] : kCases) {
    Confirm(name);
    EXPECT_TRUE(Shows(complaint)) << name;
    EXPECT_FALSE(IsShown("Alert")) << name;
    // Gives the notice time to go. Two cases in a row expect "too long", and the second must not
    // pass on the first one's notice.
    Wait(6);
  }
  EXPECT_FALSE(IsShown("RoleView"));
}

// The rename box writes in grey brown, the seeking box in light brown, though both windows share
// one layout.
TEST_F(NameWindowTest, EachBoxWritesTheNameInItsOwnColour) {
  const std::pair<std::string_view, Color> kCases[] = {{"rename", COLOR3B::GREY_BROWN},
                                                       {"role_trace", COLOR3B::LIGHT_BROWN}};
  for (const auto& [window, colour] : kCases) {
    Open(window);
    dynamic_cast<EditBox&>(*FindNode("edit_input_4_4")).SetText("Vex");
    // Stays null when no label under the box draws the word, and the assertion then stops the test
    // before the style is read.
    const Label* typed = nullptr;
    const std::function<void(const Node&)> find = [&](const Node& node) {
      const auto* label = dynamic_cast<const Label*>(&node);
      if (label && label->Text() == "Vex") typed = label;
      for (const auto& child : node.Children()) find(*child);
    };
    find(*FindNode("edit_input_4_4"));
    ASSERT_TRUE(typed) << window;
    EXPECT_EQ(typed->Style().color, colour) << window;
    SaveShot(Format("name_box_%s", window));
    // Confirming closes the name window and brings up the alert. Both have to be out of the way
    // before the next window opens, because the two use the same node names.
    Tap("btn_rename_confirm");
    Tap("Alert/btn_cancel");
  }
}

TEST_F(NameWindowTest, SendsANameOnlyOnceItIsConfirmed) {
  Open("rename");
  Confirm("一二三四五六");
  // The window closes as soon as the name is accepted, before the alert is answered; cancelling
  // the alert sends nothing.
  EXPECT_FALSE(IsShown("RoleRename"));
  Tap("Alert/btn_cancel");
  EXPECT_EQ(Sent().Count<CSRoleResetName>(), 0);

  Open("rename");
  // Here the name is typed, so the box filters it: the spaces are dropped and the rest stops at
  // twelve letters, which leaves "AshWindofthe".
  Play("tap edit_input_4_4\ntype Ash Wind of the North\ntap btn_rename_confirm\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSRoleResetName>()->new_name, "AshWindofthe");
  EXPECT_EQ(Sent().Last<CSRoleResetName>()->is_item_reset, 1);
}

TEST_F(NameWindowTest, SeeksAnEnemyWhateverItsName) {
  Open("role_trace");
  // In the seeking window this button does not cancel: it opens the list of enemies, or a notice
  // while there are none.
  Tap("btn_rename_cancel");
  EXPECT_TRUE(WaitFor([] { return Shows("no enemies"); }, 1));

  // A nameless enemy keeps its row in list order; picking it leaves the box as it was.
  Push(SCEnemyListAck{{{.user_id = 6, .gamename = ""},
                       {.user_id = 7, .gamename = "Vex"},
                       {.user_id = 8, .gamename = "M*rd"}}});
  // Menu buttons count from 1 in the order of the pushed list. Button 3 puts "M*rd" in the box,
  // and button 1, the nameless enemy, must leave it there.
  Play("tap btn_rename_cancel\ntap PopupMenu/btn_menu_3\ntap btn_rename_cancel");
  Play("tap PopupMenu/btn_menu_1");
  EXPECT_EQ(dynamic_cast<EditBox&>(*FindNode("edit_input_4_4")).GetText(), "M*rd");
  Play("tap btn_rename_confirm\ntap Alert/btn_ok");
  // The star that gets "A*B" refused as a new name is accepted here, since the name sought belongs
  // to somebody else.
  EXPECT_EQ(Sent().Last<CSSeekRoleWhere>()->seek_name, "M*rd");
}

class AvatarTest : public PracticeTest {
 protected:
  void SetUp() override {
    StartClient();
    // The album lies beside the cache folder, and the picture must be in it before the script taps
    // btn_album. If saving fails, the fatal assertion in SetUp keeps the test body from running.
    const auto album = DeviceBridge::Instance().CacheFolder().parent_path() / "album";
    std::filesystem::create_directories(album);
    ASSERT_TRUE(SavePng(Bitmap(8, 8, Color{255, 0, 0}), album / "avatar.jpg"));
    Play("enter veteran\nroute role_view##sub=re_role_icon\ntap btn_album\nwait 0.2");
  }

  static bool IsEnabled(std::string_view button) {
    return dynamic_cast<PushButton&>(*FindNode(Format("ChangeHeadView/%s", button))).IsEnabled();
  }

  // Waits for the failure notice, then runs on a little so that a late success would still be
  // caught. An assertion that fails in here leaves just this helper, and the calling test goes on.
  void ExpectFailure() {
    Tap("ChangeHeadView/btn_enter");
    ASSERT_TRUE(WaitFor([] { return Shows("could not be changed"); }, 5));
    Step(2);
    EXPECT_FALSE(Shows("new portrait"));
    EXPECT_EQ(Sent().Count<CSSetAvatarTimeStamp>(), 0);
    EXPECT_EQ(RoleData::Vo().avatar_key_big, 0);
  }
};

TEST_F(AvatarTest, APictureIsUploadedAndTheDefaultComesBack) {
  // The role starts with the default portrait, whose key is 0, so there is nothing to go back to
  // yet.
  EXPECT_FALSE(IsEnabled("btn_default_avatar"));
  Tap("ChangeHeadView/btn_enter");
  ASSERT_TRUE(WaitFor([] { return Shows("new portrait"); }, 5));
  // A reference to the live role, not a copy: the checks after the return to the default read the
  // new keys through it.
  const RoleVo& vo = RoleData::Vo();
  const std::filesystem::path cached = AvatarManager::GetFilePath(vo.role_id, true);
  EXPECT_NE(vo.avatar_key_big, 0);
  EXPECT_EQ(AvatarManager::getFileKey(cached), vo.avatar_key_big);
  EXPECT_EQ(Sent().Last<CSSetAvatarTimeStamp>()->avatar_key_big, vo.avatar_key_big);

  // Empty means that no answer has come. A failed reply is stored as "-", so the wait ends and the
  // comparison below fails instead of timing out.
  std::string served;
  const Token fetch =
      HttpClient::Get(AvatarManager::GetFileUrl(vo.role_id, true),
                      [&](const HttpReply& reply) { served = reply ? *reply : "-"; });
  ASSERT_TRUE(WaitFor([&] { return !served.empty(); }, 5));
  EXPECT_EQ(served, *ReadFile(cached));

  Play("wait 0.2\ntap btn_default_avatar\nwait 0.2\ntap ChangeHeadView/btn_enter\nwait 0.2");
  EXPECT_EQ(Sent().Last<CSSetAvatarTimeStamp>()->avatar_key_big, 0);
  EXPECT_EQ(vo.avatar_key_small, 0);
  // Once the default is in place, no choice is left to confirm.
  EXPECT_FALSE(IsEnabled("btn_enter"));
}

TEST_F(AvatarTest, ClosingDuringAnUploadCallsItOffAndReopensWithNothingToConfirm) {
  // Pressed within one frame, before the uploads can answer.
  const auto press = [](std::string_view button) {
    const Vec2 point = FindNode(Format("ChangeHeadView/%s", button))->BoundsOnScreen().Center();
    Input::Instance().TouchDown(point);
    Input::Instance().TouchUp(point);
  };
  press("btn_enter");
  press("btn_album");
  EXPECT_TRUE(Shows("still being sent"));
  press("btn_close_window");
  // Leaves two seconds for an upload that was not called off to finish and show itself in the
  // checks below.
  Wait(2);
  EXPECT_FALSE(Shows("new portrait"));
  EXPECT_EQ(Sent().Count<CSSetAvatarTimeStamp>(), 0);
  EXPECT_EQ(RoleData::Vo().avatar_key_big, 0);
  Play("route role_view##sub=re_role_icon\nwait 0.2");
  EXPECT_FALSE(IsEnabled("btn_enter"));
}

TEST_F(AvatarTest, ARefusedUploadCanBeTriedAgain) {
  // The address is changed before the button is pressed, so the upload goes to the wrong path and
  // fails. The picture stays chosen, which is why the button is still enabled afterwards.
  GLOBAL_CONFIG().param_list.upload_url += "/nowhere";
  ExpectFailure();
  EXPECT_TRUE(IsEnabled("btn_enter"));
}

// The pictures are uploaded, so the server hears their keys; the role keeps its old ones here.
TEST_F(AvatarTest, APictureThatCannotBeCachedIsStillAnnounced) {
  // A folder takes the place of the small picture's file. It is not empty, so a file can't be
  // moved over it.
  const std::filesystem::path in_the_way =
      AvatarManager::GetFilePath(RoleData::Vo().role_id, false);
  std::filesystem::create_directories(in_the_way / "folder");
  {
    const ExpectedLog move_failed("Move file fail:big, small 1 0");
    Tap("ChangeHeadView/btn_enter");
    ASSERT_TRUE(WaitFor([] { return Shows("new portrait"); }, 5));
    Step(2);
  }
  EXPECT_NE(Sent().Last<CSSetAvatarTimeStamp>()->avatar_key_small, 0);
  // The log reports the big picture as moved and the small one as not. The role still keeps its
  // old big key, so one failed move holds back both.
  EXPECT_EQ(RoleData::Vo().avatar_key_big, 0);
}

TEST_F(AvatarTest, ADownloadShowsOnlyUnderItsKeyAndTheCacheKeepsTheNewest) {
  constexpr int kOthersPictures = 250;
  constexpr size_t kMostCachedPictures = 200;
  Tap("ChangeHeadView/btn_enter");
  ASSERT_TRUE(WaitFor([] { return Shows("new portrait"); }, 5));
  const RoleVo& vo = RoleData::Vo();
  const std::filesystem::path cached = AvatarManager::GetFilePath(vo.role_id, true);
  const std::filesystem::path folder = cached.parent_path();
  // The other pictures are dated an hour back, which makes the role's own the newest and lets them
  // outlast a trim by age.
  const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (int index = 0; index < kOthersPictures; ++index) {
    const std::filesystem::path other = folder / Format("%d_small.jpg", 90'000 + index);
    ASSERT_TRUE(WriteFileAtomically(other, "another's picture"));
    std::filesystem::last_write_time(other, an_hour_ago);
  }
  // With the big picture gone from the cache, the portrait has to be downloaded again.
  std::filesystem::remove(cached);

  // As if the store had been given another picture than the one that the key names.
  const int64_t true_key = vo.avatar_key_big;
  auto image = std::make_unique<Sprite>();
  // The key is one off, so the served picture no longer matches it and must not be written to the
  // cache.
  AvatarManager::Instance().SetAvatarKey(vo.role_id, true_key + 1, vo.avatar_key_small);
  {
    const ExpectedLog mismatch("not the one its key names");
    AvatarManager::Instance().UpdateAvatarImg(*image, vo.role_id, vo.prof, true);
    Step(2);
  }
  EXPECT_FALSE(std::filesystem::exists(cached));

  // With the true key back, the same download is accepted and cached.
  AvatarManager::Instance().SetAvatarKey(vo.role_id, true_key, vo.avatar_key_small);
  AvatarManager::Instance().UpdateAvatarImg(*image, vo.role_id, vo.prof, true);
  Step(2);
  EXPECT_EQ(AvatarManager::getFileKey(cached), true_key);
  // The 250 others and the role's own two make at least 252 files, so a count of 200 proves that
  // the oldest were removed. The empty braces stand for the end iterator.
  const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
  EXPECT_EQ(files, static_cast<std::ptrdiff_t>(kMostCachedPictures));
}

using ProfessionTest = SceneTest;

TEST_F(ProfessionTest, AChangeKeepsTheTransferLevelAndSetsTheSex) {
  EnterScene();
  // The last digit is the profession and the tens are the transfer level. Choosing 3 again changes
  // nothing, so no alert comes up; choosing 1 asks for 20 + 1 = 21.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 23);
  Play("route role_change_pro\nuntil lbl_prof");
  EXPECT_NE(TextOf("lbl_prof"), "Enchantress");
  Play("tap ph_role_prof_3\ntap btn_confirm\nwait 0.5");
  EXPECT_FALSE(IsShown("Alert"));

  Play("tap ph_role_prof_1\ntap btn_confirm\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSChangeProfReq>()->prof, 21);
  EXPECT_EQ(Sent().Last<CSChangeProfReq>()->sex, GameEnum::MALE);

  // A result for another role changes that role in the scene and nothing of the player's own: no
  // new profession in RoleData and no notice. The same message with the main role's id does both.
  Push(PlayerAt(7, kMeadow));
  Push(SCChangeProfResult{7, 2, GameEnum::FEMALE});
  EXPECT_EQ(GetScene().GetRoleByObjId(7)->GetVo().prof, 2);
  EXPECT_EQ(RoleData::Vo().prof, 23);
  EXPECT_FALSE(Shows("new profession"));
  Push(SCChangeProfResult{kMainObjId, 21, GameEnum::MALE});
  EXPECT_EQ(RoleData::Vo().prof, 21);
  EXPECT_TRUE(WaitFor([] { return Shows("new profession"); }, 1));
}

// The chosen entry wears the turning ring with its arrows swaying toward it, and each profession's
// figure stands at its own offset from the placeholder's foot, a little smaller than life.
TEST_F(ProfessionTest, TheChosenEntryWearsTheRingAndEachFigureStandsAtItsOffset) {
  EnterScene();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 23);
  Play("route role_change_pro\nuntil lbl_prof");
  // Entry 3 has to stay last, because the ring checks after the loop look under ph_role_prof_3.
  const struct {
    int prof;
    Vec2 offset;
  } cases[] = {{1, {0, -90}}, {2, {20, 5}}, {4, {20, -10}}, {3, {15, 15}}};
  for (const auto& [prof, offset] : cases) {
    SCOPED_TRACE(prof);
    Tap(Format("ph_role_prof_%d", prof));
    Wait(0.3);
    auto* figure = dynamic_cast<AnimateSprite*>(FindNode("showcase"));
    ASSERT_NE(figure, nullptr);
    // The figures' pictures are numbered from 20000, so profession 1 uses 20000 and profession 4
    // uses 20003.
    EXPECT_EQ(figure->Path(), ResPath::GetEffectAnimPath(20000 + prof - 1));
    EXPECT_FLOAT_EQ(figure->Scale().x, 0.85F);
    const Rect stand = FindNode("ph_role_pos")->BoundsInParent();
    EXPECT_EQ(figure->Position(), (Vec2{stand.Center().x, stand.y} + offset));
    // Looks at all four entries, so a ring left behind on the previous choice fails as well.
    for (int other = 1; other <= 4; ++other) {
      EXPECT_EQ(IsShown(Format("ph_role_prof_%d/effect_select", other)), other == prof) << other;
    }
    SaveShot(Format("role_change_prof_%d", prof));
  }
  const std::string ring = "ph_role_prof_3/effect_select/";
  EXPECT_FLOAT_EQ(dynamic_cast<AnimateSprite&>(*FindNode("ph_role_prof_3/effect_select")).Scale().x,
                  0.8F);
  Node* left = FindNode(ring + "select_left");
  Node* right = FindNode(ring + "select_right");
  ASSERT_TRUE(left && right);
  EXPECT_LT(left->Position().x, 0);
  EXPECT_GT(right->Position().x, 0);
  // Mid-way through the first leg: the left arrow goes right, the right one left, 5 px a leg.
  auto [left_low, left_high] = std::pair(left->Position().x, left->Position().x);
  auto [right_low, right_high] = std::pair(right->Position().x, right->Position().x);
  // Copies are needed, since the lows and highs are widened in the loop below.
  const float left_before = left_low;
  const float right_before = right_low;
  // The directions hold just within the first leg, which the 0.3 seconds after the last tap have
  // already begun. A longer wait before this point could find the arrows on their way back.
  Wait(0.1);
  EXPECT_GT(left->Position().x, left_before);
  EXPECT_LT(right->Position().x, right_before);
  // Samples 30 times at 0.05 seconds, 1.5 seconds in all, and keeps the extremes. A sample can
  // miss the exact turning point, which the 0.4 px of tolerance allows for.
  for (int tick = 0; tick < 30; ++tick) {
    Wait(0.05);
    left_low = std::min(left_low, left->Position().x);
    left_high = std::max(left_high, left->Position().x);
    right_low = std::min(right_low, right->Position().x);
    right_high = std::max(right_high, right->Position().x);
  }
  EXPECT_NEAR(left_high - left_low, 5, 0.4);
  EXPECT_NEAR(right_high - right_low, 5, 0.4);
}

}  // namespace
}  // namespace corvanth
