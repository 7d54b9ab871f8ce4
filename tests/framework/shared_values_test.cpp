/*
 * Tests the small helpers that the rest of the program shares: colour texts, resource paths, tabs,
 * role fields, attribute arithmetic, number and time texts, geometry, stepped work and rate
 * limits. Most tests call static functions directly and compare their results with literal values.
 * A few go through shared state, such as written content files, a provided logo source, the
 * VoStore records or the step pool. Where time has to pass, the test moves the clock itself with
 * base_.Advance.
 */
#include "framework/constants/colors.h"
#include "framework/constants/tab_index.h"
#include "framework/framework_services.h"
#include "framework/resources/legacy_paths.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/game_math.h"
#include "framework/util/time_util.h"
#include "protocol/game_enum.h"
#include "support/engine_fixture.h"

namespace corvanth {
namespace {

using namespace CommonDataManager;

class SharedValuesTest : public EngineTest {
 protected:
  // Built after the EngineTest part and destroyed before it, so the framework can lean on the
  // engine services for its whole life.
  FrameworkServices framework_;
};

TEST_F(SharedValuesTest, ColourTextsSurviveAnythingThatMarkupHolds) {
  EXPECT_EQ(C3b2Str(Str2C3b("1EFF00")), "1eff00");
  // A pair that is not two hex digits reads as 255, even when its first digit is good, as with
  // "1z" below. A text of the wrong length gives white instead.
  EXPECT_EQ(Str2C3b("zz0000"), (Color{255, 0, 0}));
  EXPECT_EQ(Str2C3b("001z00"), (Color{0, 255, 0}));
  EXPECT_EQ(Str2C3b("0000000"), COLOR3B::WHITE);
  // The first eight digits count and the rest is ignored, so alpha is 0x80 = 128. In the next case
  // the lone last digit is the alpha, 8 and not 0x80.
  EXPECT_EQ(Str2C4b("ff000080ff"), (Color{255, 0, 0, 128}));
  EXPECT_EQ(Str2C4b("ff00008"), (Color{255, 0, 0, 8}));
  EXPECT_EQ(Str2C4b("000"), COLOR3B::WHITE);
}

TEST_F(SharedValuesTest, GradeColoursHoldOnlyTheirOwnGrades) {
  EXPECT_FALSE(EQUIP_TIP_COLOR.Find(0));
  EXPECT_EQ(EQUIP_TIP_COLOR[15], COLOR3B::RED);
  EXPECT_EQ(EQUIP_TIP_COLOR[16], COLOR3B::WHITE);
  EXPECT_EQ(PROF_COLOR3B[GameEnum::ROLE_PROF_53], COLOR3B::DARK_PURPLE);
  EXPECT_FALSE(PROF_COLOR3B.Find(61));
  EXPECT_EQ(GetSexSign(GameEnum::FEMALE)->color_text, "db70db");
  EXPECT_EQ(GetSexSign(GameEnum::MALE)->sign, "♂");
  EXPECT_FALSE(GetSexSign(2));
}

TEST_F(SharedValuesTest, BuildsPathsOfEveryShape) {
  EXPECT_EQ(ResPath::GetKf1V1(7), "res/xui/kf_1v1/7.png");
  EXPECT_EQ(ResPath::GetFace(7), "res/xui/face/07.png");
  // The name goes into the path unchanged, so a "%s" inside it must not be taken for a format
  // directive.
  EXPECT_EQ(ResPath::GetBigPainting("100%s", true), "res/xui/painting/100%s.jpg");
  // The action gains an "f", and the direction 3 appears in the animation name but not in the
  // sheet's file.
  EXPECT_EQ(ResPath::GetMountUpAnimPath(5, "stand", 3),
            (AnimPath{"res/mount/5/standf.png", "mount_5_standf_3"}));
  EXPECT_EQ(ResPath::PlistToPngPath(ResPath::GetParticleSystemPath(12)),
            (ResPath::SwappedPath{"res/ps/12.png", 1}));
  // The second value tells how many endings were swapped. The folder "plists" must stay as it is,
  // and a path without the ending comes back unchanged with 0, as with a.jpg below.
  EXPECT_EQ(ResPath::PlistToPngPath("res/plists/1.plist"),
            (ResPath::SwappedPath{"res/plists/1.png", 1}));
  EXPECT_EQ(ResPath::PngToPlistPath("res/png/a.jpg"), (ResPath::SwappedPath{"res/png/a.jpg", 0}));
  EXPECT_EQ(ResPath::PngToPlistPath("res/role/1/atk_1.png"),
            (ResPath::SwappedPath{"res/role/1/atk_1.plist", 1}));
  // The older package: no "res/" before its folders, one mount sheet for every direction.
  EXPECT_EQ(GameResPath::GetMountAnimPath(3, "run", 2), "mount/3/run.plist");
  EXPECT_EQ(GameResPath::GetMountAnimName(3, "run", 2), "mount_3_run_2");
  // Every sheet is there, so no figure falls back to its stand-in, asked exactly or not.
  EXPECT_EQ(GameResPath::GetMonsterAnimPath(1234, "atk", 3), "monster/1234/atk_3.plist");
  EXPECT_EQ(GameResPath::GetRoleAnimName(17, "run", 1), "role_17_run_1");
  EXPECT_EQ(GameResPath::GetChibangAnimPath(5, "stand", 0, true), "chibang/5/stand_0.plist");
  EXPECT_EQ(GamePath::GetFace(7), "ui/face/07.png");
  EXPECT_EQ(GamePath::GetStoneRes("1", "a"), "ui/stone/241a.png");
}

TEST_F(SharedValuesTest, ScenesShareTheTilesOfTheirResourceId) {
  // Scene 7 borrows the tiles of 9. Scene 8 is listed without a res_id and -5 is not listed at
  // all, and both fall back to 101.
  WriteContent("scripts/config/auto/config_scenelist.json", R"({"7": {"res_id": 9}, "8": {}})");
  EXPECT_EQ(ResPath::GetSceneMapPath(7, 3, 4), "res/scene/9/front/pic3_4.jpg");
  EXPECT_EQ(ResPath::GetSceneMapPath(8, 3, 4), "res/scene/101/front/pic3_4.jpg");
  EXPECT_EQ(GamePath::GetSceneMapPath(-5, 3, 4), "scene/101/front/pic3_4.jpg");
}

TEST_F(SharedValuesTest, AsksTheChannelForItsLogoEachTime) {
  std::string logo;
  // The lambda holds logo by reference, so the later assignment is seen without providing again.
  // The token must stay in scope, as the source is provided through it.
  const Token provided = ResPathSources::Instance().logo_res_name.Provide([&] { return logo; });
  EXPECT_EQ(ResPath::GetLogoPath(), "res/xui/login/game_left_title.png");
  EXPECT_EQ(GamePath::GetLogoPath(), "ui/painting/big_logo_qorvn.png");
  logo = "own";
  // ResPath hands the channel's text back as it is, while GamePath puts it into its own folder and
  // adds the ending.
  EXPECT_EQ(ResPath::GetLogoPath(), "own");
  EXPECT_EQ(GamePath::GetLogoPath(), "ui/painting/own.png");
}

TEST_F(SharedValuesTest, FindsTabsByNameAndValue) {
  EXPECT_EQ(TabIndex::ByName("guild_War"), TabIndex::guild_War);
  EXPECT_EQ(TabIndex::NameOf(TabIndex::marry_fb), "marry_fb");
  EXPECT_FALSE(TabIndex::ByName(""));
  EXPECT_EQ(TabIndex::NameOf(7), "");
}

TEST_F(SharedValuesTest, RoleFieldsNameTheirMembersWhateverTheTypeOrBase) {
  // A RoleField can be compared with members of different types, which plain member pointers of
  // unlike types do not allow.
  const RoleField level = &RoleVo::level;
  EXPECT_TRUE(level == &RoleVo::level);
  EXPECT_FALSE(level == &RoleVo::name);
  EXPECT_EQ(RoleField(&RoleVo::guild_name).Name(), "guild_name");

  RoleVo vo;
  // Five thousand million does not fit in 32 bits, so this fails if the value is narrowed anywhere
  // on its way into exp.
  EXPECT_TRUE(RoleField::ByName("exp")->In(vo).SetInteger(5'000'000'000));
  EXPECT_EQ(vo.exp, 5'000'000'000);
  EXPECT_FALSE(RoleField::ByName("nonsense"));
}

TEST_F(SharedValuesTest, TheCurrentRoleFillsTheMainRolesRecord) {
  VoStore::Account().plat_server_id = 3;
  VoStore::Account().role_list = {{.role_id = 1, .role_name = "A"},
                                  {.role_id = 2, .role_name = "B", .level = 40}};
  // The role is found by id, not by place: role 2 is second in the list. Its server id comes from
  // the account, since the role entries name none.
  VoStore::SetCurrentRole(2);
  EXPECT_EQ(VoStore::MainRole().role_name, "B");
  EXPECT_EQ(VoStore::MainRole().level, 40);
  EXPECT_EQ(VoStore::ShareMainRole()->server_id, 3);
}

// Spells its columns differently from Attribute (maxhp for max_hp, fa_fangyu for fa_fang_yu). It
// also has two that must add nothing: level, which is no attribute, and pojia, whose text is not a
// number.
struct UpgradeRow {
  int level = 9;
  int gongji = 10;
  int64_t maxhp = 201;
  std::optional<double> fa_fangyu = 3.9;
  int per_baoji = 150;
  std::string pojia = "not a number";
  FIELDS(level, gongji, maxhp, fa_fangyu, per_baoji, pojia)
};

TEST_F(SharedValuesTest, ReadsAttributesUnderAnySpelling) {
  // The fraction is cut off and not rounded: 3.9 becomes 3.
  EXPECT_EQ(GetAttributteByClass(UpgradeRow{}),
            (Attribute{.max_hp = 201, .gong_ji = 10, .fa_fang_yu = 3, .per_baoji = 150}));
  // A null row gives an Attribute of zeros. The cast is needed because a bare nullptr does not
  // tell the template which row type is meant.
  EXPECT_EQ(GetAttributteByClass(static_cast<const UpgradeRow*>(nullptr)), Attribute{});

  RoleVo role;
  role.hp = 5;
  role.max_hp = 90;
  role.base_max_hp = 60;
  role.base_gongji = 7;
  // max_hp wins over base_max_hp, hp is not mistaken for it, and base_gongji still supplies
  // gong_ji.
  EXPECT_EQ(GetAttributteByClass(role), (Attribute{.max_hp = 90, .gong_ji = 7}));
}

TEST_F(SharedValuesTest, DoesAttributeArithmeticInWholeNumbers) {
  const Attribute base{.max_hp = 3'000'000'001, .gong_ji = 100};
  // 100 * 1.15 is slightly below 115 in binary floating point, so plain truncation would give 114.
  // The large value loses its .15 and stays exact beyond 32 bits.
  EXPECT_EQ(MulAttribute(base, 1.15), (Attribute{.max_hp = 3'450'000'001, .gong_ji = 115}));
  // Gives the second minus the first: equal values cancel and the added po_jia of 4 is left.
  EXPECT_EQ(LerpAttributeAttr(base, AddAttributeAttr(base, {.po_jia = 4})), Attribute{.po_jia = 4});
  EXPECT_EQ(GetCapability(base), 1'500'001'000);
}

TEST_F(SharedValuesTest, ListsAttributesWithTheirNamesAndGains) {
  // Attributes that are zero on both sides get no line. per_baoji rises from 0 to 1234 and is
  // counted in ten-thousandths, hence 12.34%.
  const auto lines = GetAttrLines({.gong_ji = 10}, {.gong_ji = 14, .per_baoji = 1234});
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].attr_name + lines[0].ValueText() + "+" + lines[0].GainText(), "Attack10+4");
  EXPECT_EQ(lines[1].GainText(), "12.34%");
  EXPECT_EQ(GetAttrName("gongji", GameEnum::ROLE_PROF_3), "Magic Attack");
  for (const std::string_view key : GetAttrKeyList()) EXPECT_NE(GetAttrName(key), "") << key;
}

TEST_F(SharedValuesTest, WritesNumbersAndTimes) {
  // Money is cut and not rounded, so 999,999 stays below "1M". Times drop their fraction, negative
  // ones read as zero, and hours run on past a day: 90,061 seconds is 25 * 3600 + 61, so
  // "25:01:01". In the minute styles, 3723 seconds is 62 * 60 + 3.
  const std::pair<std::string, std::string_view> cases[] = {
      {ConverMoney(99'999), "99999"},
      {ConverMoney(999'999), "999.9K"},
      {ConverMoney(2'000'000), "2M"},
      {ConverMoney(5'550'000'000), "5.5B"},
      {GetDaXie(14), "XIV"},
      {GetDaXie(99), "99"},
      {TimeUtil::FormatSecond(-4), "00:00"},
      {TimeUtil::FormatSecond(3599.9), "59:59"},
      {TimeUtil::FormatSecond(90'061), "25:01:01"},
      {TimeUtil::FormatSecond2MS(3723), "62:03"},
      {TimeUtil::FormatSecond(3723, TimeUtil::SecondStyle::kMinutes), "62:03"},
      {TimeUtil::FormatSecond(123, TimeUtil::SecondStyle::kFullClock), "00:02:03"},
      {TimeUtil::FormatSecond(123, TimeUtil::SecondStyle::kClock), "02:03"},
      {TimeUtil::FormatSecond2Str(90'061), "1d 1h"},
      {TimeUtil::FormatSecond2Str(120), "2m"},
      // Noon in the middle of a month is the same month in every time zone.
      {TimeUtil::FormatSecond2MY(1'800'014'400).substr(0, 7), "2027-01"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(SharedValuesTest, FacesSidewaysUnlessTheMoveIsSteep) {
  using namespace GameMath;
  // Equal parts still count as sideways, while a rise three times the sideways part turns up. A
  // zero move faces down.
  EXPECT_EQ(GetDirectionNumber({1, 1}), DirRight);
  EXPECT_EQ(GetDirectionNumber({-1, 3}), DirUp);
  EXPECT_EQ(GetDirectionNumber({}), DirDown);
  // 3 radians points almost straight left, which is drawn as the right-hand picture flipped.
  EXPECT_EQ(GetResDirNumAndFlipFlag(Radian2DirNumber(3)), (ResDirection{DirRight, true}));
}

TEST_F(SharedValuesTest, TellsTheInsideOfAConcavePolygon) {
  // The corner (4, 5) is a notch in the left side. (6, 5) lies between notch and tip, while (2, 5)
  // is within the outline's bounds but in the notch, so a bounding-box test would wrongly accept
  // it.
  const Vec2 arrow[] = {{0, 0}, {10, 5}, {0, 10}, {4, 5}};
  EXPECT_TRUE(GameMath::IsInPolygon(arrow, {6, 5}));
  EXPECT_FALSE(GameMath::IsInPolygon(arrow, {2, 5}));
  EXPECT_FALSE(GameMath::IsInPolygon({}, {}));
}

TEST_F(SharedValuesTest, StepsAreSpreadOverFramesWithTheFirstGroupAhead) {
  std::vector<int> ran;
  Scope steps;
  for (int i = 0; i < StepPool::kStepsPerFrame; ++i) {
    // i is captured by value because the step runs after the loop has ended.
    steps += StepPool::AddStep([&, i] { ran.push_back(i); }, 1);
  }
  steps += StepPool::AddStep([&] { ran.push_back(-1); }, 2);
  // Resetting the token at once withdraws the step before a frame can run it.
  StepPool::AddStep([] { FAIL() << "a step ran after its token ended"; }, 2).Reset();
  StepPool::SetFirstGroup(2);

  base_.Advance(0.1);
  // There is one step more than a frame takes. The first frame runs the step of group 2 and all
  // but the last of group 1, and the second frame runs that one and leaves no active token.
  ASSERT_EQ(std::ssize(ran), StepPool::kStepsPerFrame);
  EXPECT_EQ(ran[0], -1);
  EXPECT_EQ(ran[1], 0);
  base_.Advance(0.1);
  EXPECT_EQ(steps.ActiveCount(), 0);
}

TEST_F(SharedValuesTest, ARefusedOperationDoesNotProlongTheWait) {
  int runs = 0;
  // Run returns whether the action was carried out, and each key has its own wait of 10.
  const auto invite = [&](std::string_view key) {
    return FrequencyLimiter::Run(key, 10, [&] { ++runs; });
  };
  EXPECT_TRUE(invite("world"));
  base_.Advance(9);
  EXPECT_FALSE(invite("world"));
  EXPECT_TRUE(invite("guild"));
  // Ten seconds after the first success the key is free again. Had the refusal at 9 restarted the
  // wait, this call would be refused.
  base_.Advance(1);
  EXPECT_TRUE(invite("world"));
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace corvanth
