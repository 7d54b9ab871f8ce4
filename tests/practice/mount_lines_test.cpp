#include "features/character/window/character_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr int kGreaterSteedCharm = 26345;
constexpr int kSteedVigourPill = 23501;
constexpr int kPetRebirthStone = 23551;
constexpr int kPetTreat = 23560;
constexpr int kSnowLionSeal = 23611;      // Awakens the mount's special image 1.
constexpr int kRedHareSeal = 23612;       // Awakens the mount's special image 2.
constexpr int kPetLeapPill = 22730;       // Serves at star 50.
constexpr int kWarSteedLeapPill = 22854;  // Serves at star 30.

const MountLineRecord& Record(int line) {
  return *MountLingChongCtrl::Instance().GetData().GetMountLingChognData(line);
}

int64_t InBag(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

class MountLinesPracticeTest : public PracticeTest {
 protected:
  void Enter() {
    Play("enter veteran\nwait 1");
    const MountLingChongData& data = MountLingChongCtrl::Instance().GetData();
    for (int line = Line::kFirstLine; line <= Line::kLastLine; ++line) {
      ASSERT_NE(data.GetMountLingChognData(line), nullptr) << line;
    }
  }
};

// The veteran's mount is one star short of grade 10; two greater charms carry it over, the image
// follows the new grade, and the pills stop at the grade's limit.
TEST_F(MountLinesPracticeTest, StarItemsRaiseTheMountAndPillsStopAtTheLimit) {
  Enter();
  ASSERT_EQ(Record(Line::MOUNT).star_level, 90);
  const int64_t charms = InBag(kGreaterSteedCharm);
  const int64_t pills = InBag(kSteedVigourPill);
  const int used = Record(Line::MOUNT).PillsUsed(0);

  MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_SHUXINGDAN, 0, 99);
  ASSERT_TRUE(WaitFor([&] { return Record(Line::MOUNT).PillsUsed(0) != used; }));
  EXPECT_EQ(Record(Line::MOUNT).PillsUsed(0), 45);  // Grade 9 takes 45.
  EXPECT_EQ(InBag(kSteedVigourPill), pills - (45 - used));
  // One pill more is refused with the mount's own answer, which leads to the mount's tab.
  ASSERT_FALSE(CharacterCtrl::Instance().IsOpen());
  MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_SHUXINGDAN, 0, 1);
  EXPECT_TRUE(WaitFor([] { return IsShown("RoleView"); }));
  EXPECT_EQ(Record(Line::MOUNT).PillsUsed(0), 45);

  for (int i = 0; i < 2; ++i) {
    MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR, kGreaterSteedCharm);
  }
  ASSERT_TRUE(WaitFor([] { return Record(Line::MOUNT).star_level == 91; }));
  EXPECT_EQ(Record(Line::MOUNT).upstar_bless_val, 150 + 300 - 390);
  EXPECT_EQ(Record(Line::MOUNT).used_imageid, MountLingChongCtrl::Instance()
                                                  .GetData()
                                                  .GetBaseImageInfoByGrade(Line::MOUNT, 10)
                                                  ->appe_image_id);
  EXPECT_TRUE(Record(Line::MOUNT).IsImageActive(10));
  EXPECT_EQ(InBag(kGreaterSteedCharm), charms - 2);
}

// An image's skills stand open up to its grade from the first report: the war mount's first look
// is at its top with all three open, the mount's at grade 3 has none yet.
TEST_F(MountLinesPracticeTest, AnImagesSkillsStandOpenUpToItsGradeFromTheStart) {
  Enter();
  const SpecialImageInfo* top = Record(Line::PKMOUNT).SpecialImage(0);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->special_img_grade, 10);
  EXPECT_EQ(top->special_img_skill_active_flag, 0b111);
  const SpecialImageInfo* third = Record(Line::MOUNT).SpecialImage(0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->special_img_grade, 3);
  EXPECT_EQ(third->special_img_skill_active_flag, 0);
}

// A leap pill serves at the one star below its own number: the fight mount's at 30, and the pet's
// not at 100.
TEST_F(MountLinesPracticeTest, ALeapPillServesAtItsOneStarAndPutsOnTheNewGradesImage) {
  Enter();
  ASSERT_EQ(Record(Line::PKMOUNT).star_level, 30);
  const MountLingChongData& data = MountLingChongCtrl::Instance().GetData();
  EXPECT_EQ(data.GetMountLingChongLevelDanRemind(Line::PKMOUNT), 1);
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(kWarSteedLeapPill));
  ASSERT_TRUE(WaitFor([] { return Record(Line::PKMOUNT).star_level == 31; }));
  EXPECT_EQ(Record(Line::PKMOUNT).used_imageid,
            data.GetBaseImageInfoByGrade(Line::PKMOUNT, 4)->appe_image_id);
  EXPECT_EQ(InBag(kWarSteedLeapPill), 0);

  ASSERT_EQ(InBag(kPetLeapPill), 1);
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(kPetLeapPill));
  Wait(0.5);
  EXPECT_EQ(InBag(kPetLeapPill), 1);
  EXPECT_EQ(Record(Line::LINGCHONG).star_level, 100);
}

// The pet waits at star 100 for its rebirth; a seal awakens a special image, which may then be
// used; devouring food adds experience; the fight mount is mounted on request.
TEST_F(MountLinesPracticeTest, RebirthSealsDevourAndTheFightMountAnswerOnTheirLines) {
  Enter();
  ASSERT_EQ(Record(Line::LINGCHONG).star_level, 100);
  MountLingChongCtrl::SendLingChongReq(LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_UPSTAR, 26981);
  MountLingChongCtrl::SendLingChongReq(LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_ZHUAN_SHENG);
  ASSERT_TRUE(WaitFor([] { return Record(Line::LINGCHONG).star_level == 101; }));
  EXPECT_EQ(Record(Line::LINGCHONG).upstar_bless_val, 0);
  EXPECT_EQ(InBag(kPetRebirthStone), 0);

  MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG, 2,
                                   kSnowLionSeal);  // The wrong seal.
  MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG, 2,
                                   kRedHareSeal);
  ASSERT_TRUE(WaitFor([] {
    const SpecialImageInfo* image = Record(Line::MOUNT).SpecialImage(2);
    return image && image->special_img_grade == 1;
  }));
  const MountLineImageSheets images =
      MountLingChongCtrl::Instance().GetData().GetSpecialImageCfg(Line::MOUNT);
  const int red_hare = (*images.active)[2].appe_image_id;
  MountLingChongCtrl::SendMountReq(MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_IMAGE, red_hare);
  ASSERT_TRUE(WaitFor([&] { return Record(Line::MOUNT).used_imageid == red_hare; }));

  const int64_t exp = Record(Line::LINGCHONG).uplevel_exp_val;
  const int level = Record(Line::LINGCHONG).level;
  MountLingChongCtrl::SendLingChongDevourEquip(1, {ItemData::Instance().GetItemIndex(kPetTreat)});
  ASSERT_TRUE(WaitFor([&] { return InBag(kPetTreat) == 0; }));
  Wait(0.2);
  EXPECT_TRUE(Record(Line::LINGCHONG).level > level ||
              Record(Line::LINGCHONG).uplevel_exp_val > exp);

  MountLingChongCtrl::SendFightGoonMount(FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON);
  ASSERT_TRUE(WaitFor([] { return MountLingChongCtrl::Instance().GetData().GetFightMountFlag(); }));
}

}  // namespace
}  // namespace corvanth
