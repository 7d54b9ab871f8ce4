/*
 * The two-rider mount is tested in two ways: by pushing messages into a scene with two other
 * players, and by playing scripts against the practice server. Server messages reach the model,
 * which decides the mount to draw and passes it on to the hero. An invitation opens a question
 * whose answer, tapped or forced by time, leaves as a request that the tests read back from the
 * sent messages. Waiting times add up within a test, so moving a wait can change which invitation
 * has run out.
 */
#include "protocol/multi_mount.h"
#include "base/event_bus.h"
#include "features/growth/multi_mount/multi_mount_ctrl.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Notify = MULTI_MOUNT_CHANGE_NOTIFY_TYPE;
using testing::ElementsAre;

// The second parameter of an answer; the first is the role id of the inviter.
constexpr int kAccept = 1;
constexpr int kRefuse = 0;

// Places in the mount list are mount ids. Place 0 is filler, mount 1 is active at grade 4 with the
// given blessing, mount 2 is at grade 0, and mounts 3 to 5 have no record at all, which is a
// different case from grade 0.
SCMultiMountAllInfo AllInfo(int mount_in_use, int special_image, int64_t first_bless) {
  SCMultiMountAllInfo info;
  info.cur_use_mount_id = mount_in_use;
  info.mount_list = {{}, {.grade = 4, .grade_bless = first_bless, .is_mount_active = 1}, {}};
  info.cur_use_special_image_id = special_image;
  return info;
}

// What the parameters mean depends on the type: an upgrade carries mount, grade and blessing, a
// selection just the mount, and an invitation a role id, which is why the first one is 64 bits
// wide.
SCMultiMountChangeNotify Notice(int type, int64_t param_1, int param_2 = 0, int param_3 = 0) {
  return {.notify_type = type, .param_1 = param_1, .param_2 = param_2, .param_3 = param_3};
}

class MultiMountTest : public SceneTest {
 protected:
  // The scene knows a player by object id, while invitations and answers use the role id. Mixing
  // them up makes an inviter a stranger, and the question then stays blank.
  static constexpr int kInviterObj = 7;
  static constexpr int64_t kInviter = 2007;  // Its role id.
  static constexpr int kOtherObj = 8;
  static constexpr int64_t kOther = 2008;

  // The sent messages are cleared last, after the scene has been entered and both players have
  // come into view, so that the answers counted later stem from the test itself.
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Push(PlayerAt(kInviterObj, {41, 32}));
    Push(PlayerAt(kOtherObj, {42, 32}));
    Step(2);
    Sent().Clear();
  }

  static MultiMountData& Data() { return MultiMountCtrl::Instance().Data(); }

  // Lets a frame pass after the message, before the test looks at the question.
  void Invite(int64_t inviter) {
    Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_INVITE_RIDE, inviter));
    Step();
  }

  // Each answer sent so far, as {inviter, answer}.
  std::vector<std::pair<int64_t, int>> Answers() {
    // Counts from the last Clear. A request of this type with another operation fails the test
    // here, so a test that sends one cannot use this helper.
    std::vector<std::pair<int64_t, int>> answers;
    for (const CSMultiMountOperaReq& sent : Sent().All<CSMultiMountOperaReq>()) {
      EXPECT_EQ(sent.opera_type, MULTI_MOUNT_REQ_TYPE::MULTI_MOUNT_REQ_TYPE_INVITE_RIDE_ACK);
      answers.emplace_back(sent.param_1, sent.param_2);
    }
    return answers;
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(MultiMountTest, TheMountDrawnIsTheSpecialImageElseTheMountInUseElseNone) {
  struct Case {
    const char* what;
    int mount_in_use;
    int special_image;
    int res_id;
  };
  // Having no mount outranks a special image, so an image alone draws nothing. An image without a
  // row falls back to the mount's own resource, and a mount without a row gives 0.
  const Case cases[] = {
      {"no mount, whatever the image", 0, 1, 0},
      {"mount 1 with no image", 1, 0, 201},
      {"mount 1 with image 1", 1, 1, 206},
      {"mount 1 with an image that has no row", 1, 9, 201},
      {"a mount that has no row", 9, 0, 0},
  };
  for (const Case& c : cases) {
    Push(AllInfo(c.mount_in_use, c.special_image, 0));
    EXPECT_EQ(Data().GetCurMulitMountResId(), c.res_id) << c.what;
  }
}

TEST_F(MultiMountTest, NoticesChangeTheirOwnFieldAndTheBlessingListKeepsTheFirstWord) {
  Push(AllInfo(1, 0, 300));
  // A second full message with 900 leaves the answer below at 300.
  Push(AllInfo(1, 0, 900));
  EXPECT_EQ(Data().GetMountBlessValByIndex(1), 300);
  EXPECT_EQ(Data().GetMountBlessValByIndex(3), 0);

  // Mount 1 goes to grade 6 with 450 blessing.
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE, 1, 6, 450));
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE, 5, 9, 9));  // No record: ignored.
  EXPECT_EQ(Data().GetMountLevelByIndex(1), 6);
  // Two blessing values now live side by side: the record follows the notice, while
  // GetMountBlessValByIndex still answers 300. Code that needs the present value has to read the
  // record.
  EXPECT_EQ(Data().GetMountInfo()[1].grade_bless, 450);
  EXPECT_EQ(Data().GetMountBlessValByIndex(1), 300);
  EXPECT_EQ(Data().GetMountLevelByIndex(5), std::nullopt);
  // The notice for mount 5 must not have lengthened the list either.
  EXPECT_EQ(Data().GetMountInfo().size(), 3u);

  // The number is a set of bits with the image id as bit position: 6 is 2 + 4, bits 1 and 2, so
  // images 1 and 2 are owned and the rest are not.
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_ACTIVE_SPECIAL_IMG, 6));
  const auto& flags = Data().GetMultiMountHuanhuaData().active_special_img_flag;
  for (int image = 1; image <= MultiMountHuanhua::kImages; ++image) {
    EXPECT_EQ(flags[image], image <= 2) << "image " << image;
  }

  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT, 2));
  EXPECT_EQ(Data().GetCurUseMountId(), 2);
  // The latest notice is also kept whole, whatever its type.
  EXPECT_EQ(Data().GetMultiMountChangeNotify()->notify_type,
            Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT);
}

TEST_F(MultiMountTest, TheTableTellsActiveGradesUnlocksAndTheHighestGrade) {
  EXPECT_EQ(Data().GetMaxLevel(), 10);
  const std::map<int, int> active = Data().GetMountActiveLevel();
  EXPECT_EQ(active, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));

  // The name given back is that of the mount asked about. Mount 5, the last one, answers with
  // grade 0 and an empty name.
  const MultiMountUnlock first = Data().GetCurMountActiveCfg(1);
  EXPECT_EQ(first.grade, 3);
  EXPECT_EQ(first.mount_name, Data().GetMountNameByIndex(1));
  EXPECT_FALSE(first.mount_name.empty());
  const MultiMountUnlock last = Data().GetCurMountActiveCfg(5);
  EXPECT_EQ(last.grade, 0);
  EXPECT_EQ(last.mount_name, "");

  Push(AllInfo(1, 0, 0));  // Mount 1 at grade 4, mount 2 at grade 0.
  EXPECT_TRUE(Data().GetMountIsActiveByIndex(1));
  EXPECT_FALSE(Data().GetMountIsActiveByIndex(2));
  // Mount 4 has no record, which counts as not active.
  EXPECT_FALSE(Data().GetMountIsActiveByIndex(4));
}

// ---- Invitations --------------------------------------------------------------------------------

TEST_F(MultiMountTest, AnAnswerInTimeIsTheOnlyOneAndSilenceRefusesOnceAtFiveSeconds) {
  Invite(kInviter);
  EXPECT_TRUE(IsShown("Alert/btn_ok"));
  Wait(4.8);  // The tap itself takes a few frames.
  Tap("Alert/btn_ok");
  // Goes past the fifth second, when the refusal by silence would have come; the accepted
  // invitation must not be answered twice.
  Wait(3);
  EXPECT_THAT(Answers(), ElementsAre(std::pair{kInviter, kAccept}));
  Sent().Clear();

  Invite(kInviter);
  // The two waits stand close on either side of five seconds: no answer at 4.9, a refusal at 5.1.
  Wait(4.9);
  EXPECT_THAT(Answers(), testing::IsEmpty());
  Wait(0.2);
  EXPECT_THAT(Answers(), ElementsAre(std::pair{kInviter, kRefuse}));
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  // Longer than another full term, to show that the timer does not repeat.
  Wait(6);
  EXPECT_EQ(Answers().size(), 1u);
}

TEST_F(MultiMountTest, ASecondInvitationRefusesTheFirstAndGetsFiveSecondsOfItsOwn) {
  Invite(kInviter);
  Wait(2);
  Invite(kOther);
  // The first inviter is refused as soon as the second one asks, not when its own time is up.
  EXPECT_THAT(Answers(), ElementsAre(std::pair{kInviter, kRefuse}));
  // The first invitation would be 6.5 seconds old now and the second is 4.5, so a timer carried
  // over from the first would already have closed the question.
  Wait(4.5);  // Past the first invitation's five seconds.
  EXPECT_EQ(Answers().size(), 1u);
  EXPECT_TRUE(IsShown("Alert/btn_ok"));
  Wait(0.7);
  EXPECT_THAT(Answers(), ElementsAre(std::pair{kInviter, kRefuse}, std::pair{kOther, kRefuse}));
}

TEST_F(MultiMountTest, TheAnswerGoesToTheInviterWhateverNoticeCameLast) {
  Invite(kInviter);
  // This notice and the next carry 3 and 1 as first parameter. An answer that took its address
  // from the latest notice would go to one of those instead of the inviter.
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT, 3));
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE, 1, 5, 10));
  Tap("Alert/btn_cancel");
  EXPECT_THAT(Answers(), ElementsAre(std::pair{kInviter, kRefuse}));
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  Wait(6);
  EXPECT_EQ(Answers().size(), 1u);
}

TEST_F(MultiMountTest, TheInvitersNameEntersEscapedAndAStrangerLeavesTheQuestionBlank) {
  // Braces and semicolons belong to the text markup. Without escaping, the name would be read as a
  // link and not shown as written.
  const std::string crafted = "Rook{link;x;y}";
  SCVisibleObjEnterRole role = PlayerAt(9, {43, 32});
  role.role_name = crafted;
  Push(role);
  Step();
  Invite(2009);
  // The label holds plain text, so the expected sentence goes through the same conversion before
  // they are compared.
  EXPECT_EQ(TextOf("Alert/rich_dialog"),
            PlainTextOf(Lang("MultiMount", "InviteToSitMount", EscapeMarkup(crafted))));
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(crafted));
  // Answered before the next invitation comes, which would otherwise refuse this one.
  Tap("Alert/btn_ok");

  Invite(555);  // Not in view.
  EXPECT_EQ(TextOf("Alert/rich_dialog"), "");
  // The question has no text, but it can still be accepted and the answer still carries the
  // stranger's id.
  Tap("Alert/btn_ok");
  EXPECT_THAT(Answers(),
              ElementsAre(std::pair{int64_t{2009}, kAccept}, std::pair{int64_t{555}, kAccept}));
}

// The hero's own mount and the resource held by ActorServices have to change together; image 1
// turns 201 into 206 in both, and image 0 brings the hero back to 201.
TEST_F(MultiMountTest, TheSpecialImageInUseRedrawsTheHerosTwoRiderMountAndItsLeap) {
  Hero().SetMultiMountIdAndOnwerFlag(201, 1, kInviter);
  Push(AllInfo(1, 0, 0));
  EXPECT_EQ(Hero().GetMountResId(), 201);
  EXPECT_EQ(ActorServices::Instance().two_rider_mount_res(), 201);
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG, 1));
  EXPECT_EQ(Hero().GetMountResId(), 206);
  EXPECT_EQ(ActorServices::Instance().two_rider_mount_res(), 206);
  Push(Notice(Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG, 0));
  EXPECT_EQ(Hero().GetMountResId(), 201);
}

// Against the practice server: the passenger's seat comes in its own role record, which changes
// the role in the world it is in and starts nothing anew.
class TwoRiderJourney : public PracticeTest {};

TEST_F(TwoRiderJourney, APassengerBoardsAndAlightsByItsRoleRecordAlone) {
  Play("enter veteran");
  // Kept as an address, to be compared at the end: a hero built anew would most likely lie
  // elsewhere.
  const MainRole* hero = &Scene::Instance().GetMainRole();
  int entries = 0;
  // Bound after the role has entered, so that its own login is not counted.
  const Token entered =
      GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] { ++entries; });
  int hud_openings = 0;
  const Token opened =
      GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [&] { ++hud_openings; });

  Play(
      "/gm rideinvite:\nuntil Alert/rich_dialog share a two-rider mount\ntap Alert/btn_ok\nwait 1");
  // A reference to the live record, so the checks after alighting see the new values without
  // fetching it again.
  const RoleVo& me = RoleData::Vo();
  EXPECT_NE(me.multi_mount_other_uid, 0);
  // Zero marks the passenger; the other rider owns the mount.
  EXPECT_EQ(me.multi_mount_is_owner, 0);
  EXPECT_GT(me.multi_mount_res_id, 0);
  EXPECT_TRUE(Scene::Instance().GetMainRole().IsMultiMountPartner());

  Play("/gm ridealight:\nwait 1");
  EXPECT_EQ(me.multi_mount_other_uid, 0);
  EXPECT_FALSE(Scene::Instance().GetMainRole().IsMultiMountPartner());

  EXPECT_EQ(&Scene::Instance().GetMainRole(), hero) << "the role is not made anew";
  EXPECT_EQ(entries, 0);
  EXPECT_EQ(hud_openings, 0);
  EXPECT_FALSE(IsShown("WelcomeView"));
}

// The practice server lets a player meet the special image and a stranger's question too.
TEST_F(TwoRiderJourney, TheSpecialImageGoesOnOnlyWhenOwnedAndAStrangerIsRefusedBySilence) {
  Play("enter veteran\n/gm ridelook:1\nwait 1");
  const MultiMountData& data = MultiMountCtrl::Instance().Data();
  EXPECT_EQ(data.GetMultiMountHuanhuaData().used_special_img_id, 1);
  EXPECT_EQ(data.GetCurMulitMountResId(), 206);

  Play("/gm ridelook:2\nwait 1");  // Not owned.
  // The refused choice leaves image 1 on; it does not take it off.
  EXPECT_EQ(data.GetMultiMountHuanhuaData().used_special_img_id, 1);
  Play("/gm ridelook:0\nwait 1");
  // Without an image the resource is again that of mount 1.
  EXPECT_EQ(data.GetCurMulitMountResId(), 201);

  Play("/gm rideinvite:far\nwait 1");
  EXPECT_TRUE(IsShown("Alert"));
  EXPECT_EQ(TextOf("Alert/rich_dialog"), "");
  // With the second waited above, the five seconds of the invitation have passed. Nobody touched
  // the question, yet no inviter may remain pending.
  Play("wait 5");
  EXPECT_FALSE(MultiMountCtrl::Instance().PendingInviter().has_value());
}

// The server's own notices: a mount taken into use, a grade gained and an image granted.
TEST_F(TwoRiderJourney, TheServersNoticesChooseRaiseAndGrantWhatTheRoleOwns) {
  Play("enter veteran\n/gm rideselect:2\nwait 1");
  const MultiMountData& data = MultiMountCtrl::Instance().Data();
  EXPECT_EQ(data.GetCurUseMountId(), 2);
  EXPECT_EQ(data.GetCurMulitMountResId(), 202);
  Play("/gm rideselect:3\nwait 1");  // Never activated.
  // The request for mount 3 is refused and mount 2 stays in use.
  EXPECT_EQ(data.GetCurUseMountId(), 2);

  Play("/gm rideraise:2\nwait 1");
  EXPECT_EQ(data.GetMountLevelByIndex(2), 5);
  EXPECT_TRUE(data.GetMountIsActiveByIndex(2));
  EXPECT_EQ(data.GetMountBlessValByIndex(2), 80) << "the blessing list keeps the first word";

  Play("/gm ridelook:2\nwait 1");  // Not yet owned.
  EXPECT_EQ(data.GetMultiMountHuanhuaData().used_special_img_id, 0);
  // The grant has to come first in the script, since the same choice was turned down a moment ago.
  Play("/gm rideown:2\n/gm ridelook:2\nwait 1");
  EXPECT_EQ(data.GetMultiMountHuanhuaData().used_special_img_id, 2);
  const auto& owned = data.GetMultiMountHuanhuaData().active_special_img_flag;
  EXPECT_TRUE(owned.at(1));
  EXPECT_TRUE(owned.at(2));
  // Granting image 2 adds it to image 1 and leaves the others alone.
  EXPECT_FALSE(owned.at(3));
}

}  // namespace
}  // namespace corvanth
