/*
 * Draws animations from the content's skins and checks the pixels that come back. Each name is put
 * together as family, id, action and a trailing direction digit; Describe gives its frame count,
 * and DrawFrame then renders single frames of it. The checks cover three things: that frames are
 * neither blank nor cut off, that a hero's layers have equally many frames, and that the outlines
 * of steeds differ enough from one another.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/graphics/compositing.h"
#include "engine/skin/skin.h"

namespace corvanth {
namespace {

using Words = std::vector<std::string>;

constexpr float kDensity = 0.25F;
// An edge pixel may have an alpha of up to 40 and still pass; 41 is the first that counts as cut
// off.
constexpr int kFaintAlpha = 40;

bool ReachesAnEdge(const Bitmap& frame) {
  for (int y = 0; y < frame.height; ++y) {
    // The top and bottom rows are read pixel by pixel, the rows between only at their two ends: a
    // width of 5 gives a step of 4, so x takes 0 and 4.
    const int step = y == 0 || y == frame.height - 1 ? 1 : frame.width - 1;
    for (int x = 0; x < frame.width; x += step) {
      if (frame.At(x, y).a > kFaintAlpha) return true;
    }
  }
  return false;
}

class FiguresTest : public testing::Test {
 protected:
  // The assertions here leave only this helper, so a name that fails doesn't keep the caller's
  // loop from trying the next one. With 8 frames it draws frames 4 and 7; with a single frame,
  // frame 0 twice.
  void ExpectWhole(const std::string& name) const {
    const Result<SkinAnimation> animation = skin_.Describe("sheet", name);
    ASSERT_TRUE(animation) << animation.Message();
    // Blows reach furthest in the middle, and a fall at its end.
    for (const int index : {animation->frame_count / 2, animation->frame_count - 1}) {
      const Result<Bitmap> frame = skin_.DrawFrame("sheet", name, index, kDensity);
      ASSERT_TRUE(frame) << frame.Message();
      EXPECT_FALSE(VisibleBox(*frame).Empty()) << name << " is empty in frame " << index;
      EXPECT_FALSE(ReachesAnEdge(*frame)) << name << " is cut off in frame " << index;
    }
  }

  // The result is dereferenced unchecked, so Describe has to succeed for the name.
  int FrameCount(const std::string& name) const {
    return skin_.Describe("sheet", name)->frame_count;
  }

  // The last action is made up: it too must give frames that are drawn whole and keep in step
  // across the layers.
  const Words role_actions_ = {"stand", "run",    "atk",  "atk2", "atk3",  "dead",  "jump1",
                               "jump2", "mstand", "mrun", "qatk", "qatk2", "qatk3", "unheard_of"};
  const Skin skin_{ContentRoot()};
};

TEST_F(FiguresTest, EveryLookDrawsWithinItsFrame) {
  // Both ends of an id range are included, and an action here already carries its direction: the
  // first row asks for role_1_run_2 up to role_70_run_2.
  const struct {
    std::string family;
    int first_id;
    int last_id;
    Words actions;
  } families[] = {
      {"role", 1, 70, {"run_2"}},
      {"wuqi", 1, 60, {"atk_1"}},
      {"chibang", 1, 9, {"run_0"}},
      {"monster", 101, 124, {"run_0", "atk_1", "atk_2", "dead_1"}},
      {"monster", 201, 206, {"atk_1"}},
      {"monster", 9000, 9001, {"stand_2", "dead_2"}},
      {"monster", 1000, 1028, {"atk_1", "dead_1"}},
      {"monster", 1052, 1056, {"stand_2", "run_1"}},
      {"monster", 1060, 1079, {"atk_1", "run_1", "dead_1"}},
      {"npc", 11, 20, {"stand_2"}},
      {"mount", 1, 10, {"run_0", "run_1", "stand_2"}},
      {"mount", 302, 321, {"run_1", "stand_2"}},
      {"showlingqi", 401, 421, {"stand_2", "run_1"}},
      {"pet", 0, 8, {"run_1"}},
      {"shenjiang", 1, 4, {"run_1"}},
      {"truck", 1, 1, {"stand_2"}},
      {"lingtong", 1, 3, {"mrun_1"}},
      {"fabao", 0, 4, {"stand_2"}},
  };
  for (const auto& [family, first_id, last_id, actions] : families) {
    for (int id = first_id; id <= last_id; ++id) {
      for (const std::string& action : actions) ExpectWhole(Format("%s_%d_%s", family, id, action));
    }
  }
}

TEST_F(FiguresTest, EveryActionOfAHeroDrawsWithinItsFrame) {
  for (const std::string& action : role_actions_) {
    for (const std::string layer : {"role_2", "role_4", "wuqi_1", "wuqi_4", "chibang_1"}) {
      ExpectWhole(Format("%s_%s_1", layer, action));
    }
  }
}

TEST_F(FiguresTest, TheLayersOfAHeroKeepInStep) {
  for (const std::string& action : role_actions_) {
    for (int profession = 1; profession <= 4; ++profession) {
      // The role and wuqi layers change with the profession, while chibang stays at 1; a layer
      // with more or fewer frames than the role would drift against it.
      const int frames = FrameCount(Format("role_%d_%s_1", profession, action));
      EXPECT_EQ(FrameCount(Format("wuqi_%d_%s_1", profession, action)), frames) << action;
      EXPECT_EQ(FrameCount(Format("chibang_1_%s_1", action)), frames) << action;
    }
  }
  // The mount's action names differ from the hero's here, run against mrun and standf against
  // mstand, yet their frame counts must agree.
  EXPECT_EQ(FrameCount("mount_1_run_1"), FrameCount("role_1_mrun_1"));
  EXPECT_EQ(FrameCount("mount_1_standf_2"), FrameCount("role_1_mstand_2"));
}

// The pixels that a figure covers, and how far two figures' outlines part.
std::vector<bool> Silhouette(const Bitmap& frame) {
  std::vector<bool> covered(frame.pixels.size());
  for (size_t i = 0; i < covered.size(); ++i) covered[i] = frame.pixels[i].a > 128;
  return covered;
}

// The share of the pixels covered by either outline that only one of them covers: 0 for equal
// outlines, 1 for ones that never meet. If one covers 4 pixels and the other 3 of those and 1
// more, either is 5 and one is 2, giving 0.4. Two blank outlines count as equal, and different
// sizes as wholly apart.
double Parting(const std::vector<bool>& a, const std::vector<bool>& b) {
  if (a.size() != b.size()) return 1;
  int either = 0;
  int one = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

// A steed named for a wolf, a mantis or a petal horse is drawn as one, not borrowed from another:
// the outlines of any two steeds of a line part, seen from the side and from the front.
TEST_F(FiguresTest, EveryNamedSteedHasAFigureOfItsOwn) {
  constexpr double kOwnFigure = 0.06;
  const auto ids = [](std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> all;
    for (const auto& [first, last] : spans) {
      for (int id = first; id <= last; ++id) all.push_back(id);
    }
    return all;
  };
  const struct {
    std::string family;
    std::vector<int> ids;
  } lines[] = {
      {"mount", ids({{1, 21}, {1001, 1004}, {302, 321}, {1301, 1304}})},
      {"showlingqi", ids({{401, 421}, {1401, 1404}})},
  };
  for (const auto& [family, steeds] : lines) {
    for (const int way : {1, 2}) {
      std::vector<std::vector<bool>> shapes;
      for (const int id : steeds) {
        const Result<Bitmap> frame =
            skin_.DrawFrame("sheet", Format("%s_%d_stand_%d", family, id, way), 0, kDensity * 2);
        // Ending the test here also keeps shapes parallel to steeds, as the loops below use one
        // index for both.
        ASSERT_TRUE(frame) << frame.Message();
        shapes.push_back(Silhouette(*frame));
      }
      for (size_t i = 0; i < steeds.size(); ++i) {
        // Starting at i + 1 compares each pair once and no steed with itself; the 49 mounts make
        // 1176 pairs for each way.
        for (size_t j = i + 1; j < steeds.size(); ++j) {
          EXPECT_GE(Parting(shapes[i], shapes[j]), kOwnFigure)
              << family << " " << steeds[i] << " and " << steeds[j] << " facing " << way;
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanth
