/*
 * Checks the map that the game asks for zones and paths, built from short XML plans. Parse() wraps
 * the layers of a test in a map of 30 by 20 tiles, and TileMap turns the resulting plan into
 * zones, over which findPath then searches. findPath returns the number of points in the path, 0
 * if there is none, and keeps the path for LastPath and getFindPathPoint. The last test feeds
 * broken plans to the parser and reads its messages.
 */
#include "engine/map/tile_map.h"

#include <gmock/gmock.h>

#include "base/content.h"
#include "engine/map/map_reader.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Result<MapPlan> Parse(const std::string& layers) {
  return ParseMapPlan(ContentRoot(), "test.xml",
                      "<map width='900' height='590' ground='grass'>\n" + layers + "</map>");
}

// The rect includes its last column, so columns 10 to 12 are water, from top to bottom of the map.
constexpr char kRiver[] = "<ground kind='water' rect='10,0 12,19'/>";

TEST(TileMap, ZonesFollowTheGroundAndTheProps) {
  const TileMap map(*Parse(std::string(kRiver) + R"(
      <prop kind='house' at='22,10'/>
      <zone kind='safe' rect='0,0 11,3'/>
      <zone kind='jump' rect='8,8 14,9'/>
      <zone kind='shadow' rect='0,3 29,8'/>)"));
  EXPECT_EQ(map.getLogicWidth(), 30);
  // A part of a tile counts as a whole one: 590 / 30 is 19.7, which makes 20.
  EXPECT_EQ(map.getLogicHeight(), 20);
  // Water stays blocked under a safe zone, but a jump zone opens it, with a value one higher than
  // on dry ground: 54 against 53. A shadow adds to what lies beneath, here 49 to both, which gives
  // 103 and 102. Tiles off the map are blocked.
  const std::pair<TilePos, int> cases[] = {{{9, 15}, ZONE_TYPE_OPEN},
                                           {{10, 15}, ZONE_TYPE_BLOCK},
                                           {{12, 15}, ZONE_TYPE_BLOCK},
                                           {{13, 15}, ZONE_TYPE_OPEN},
                                           {{9, 0}, ZONE_TYPE_SAFE},
                                           {{10, 0}, ZONE_TYPE_BLOCK},
                                           {{9, 9}, 53},
                                           {{11, 9}, 54},
                                           {{9, 8}, 102},
                                           {{11, 8}, 103},
                                           {{22, 11}, ZONE_TYPE_BLOCK},
                                           {{22, 9}, ZONE_TYPE_OPEN},
                                           {{-1, 0}, ZONE_TYPE_BLOCK},
                                           {{0, 20}, ZONE_TYPE_BLOCK},
                                           {{0, 3}, ZONE_TYPE_SAFE + ZoneType::ShadowBegin}};
  for (const auto& [tile, zone] : cases) {
    EXPECT_EQ(map.getZoneInfo(tile.x, tile.y), zone) << tile.x << "," << tile.y;
  }
}

TEST(TileMap, PathsAreStraightOnOpenGroundAndCrossGaps) {
  TileMap map(*Parse(std::string(kRiver) + "<zone kind='jump' rect='8,8 14,8'/>"));
  EXPECT_EQ(map.findPath({0, 0}, {7, 19}), 2);
  // The target is about 2.8 tiles off and so within the range of 3; the path is the start alone.
  EXPECT_EQ(map.findPath({0, 0}, {2, 2}, 3), 1);
  // The target lies in the water, outside the jump zone.
  EXPECT_EQ(map.findPath({0, 0}, {11, 0}), 0);
  // The only way over is the jump zone in row 8, so the path bends to the last dry tile before the
  // river and again at the first one after it.
  map.findPath({5, 0}, {20, 0});
  EXPECT_THAT(map.LastPath(),
              ElementsAre(TilePos{5, 0}, TilePos{9, 8}, TilePos{13, 8}, TilePos{20, 0}));
  // Points count from 0, so 4 is just past the end of this path of four.
  EXPECT_EQ(map.getFindPathPoint(4), TilePos{});
}

TEST(TileMap, ZonesCanBeEditedRestoredAndIgnored) {
  TileMap map(*Parse(kRiver));
  for (int x = 10; x <= 12; ++x) map.SetZoneInfo(x, 4, ZONE_TYPE_OPEN);
  EXPECT_EQ(map.findPath({0, 4}, {20, 4}), 2);
  // Closing the middle tile alone is enough to cut the crossing.
  map.RestoreZoneInfo(11, 4);
  EXPECT_EQ(map.findPath({0, 4}, {20, 4}), 0);
  map.SetIgnoreBlock(true);
  EXPECT_EQ(map.findPath({0, 4}, {20, 4}, 3), 2);
  // A range of 3 ends the path at column 17, three short of the target.
  EXPECT_EQ(map.getFindPathPoint(1), (TilePos{17, 4}));
  // Ignoring blocks changes the search but not the zones reported.
  EXPECT_EQ(map.getZoneInfo(11, 4), ZONE_TYPE_BLOCK);
}

TEST(TileMap, ABrokenFileGivesOneErrorThatNamesTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<ground kind='water' rect='1,2 3'/>", "rect needs 4 numbers"},
      {"<ground kind='custard' rect='1,2 3,4'/>", "unknown \"custard\""},
      {"<ground kind='water'/>", "needs a rect"},
      {"<ground kind='water' blob='1,2 nan,4'/>", "\"nan\" is not a number"},
      {"<ground kind='water' line='1,2 1e30,4'/>", "\"1e30\" is not a number"},
      {"<ground kind='water' curve=''/>", "is not a number"},
      {"<prop kind='house' at='1,2' scael='2'/>", "has no use for scael"},
      {"<scatter kinds='house' on='grass' spacing='0'/>", "spacing"},
      {"<castle/>", "<castle>"},
      {"<prop", ""}};
  for (const auto& [layers, words] : cases) {
    const Result<MapPlan> plan = Parse(layers);
    ASSERT_FALSE(plan) << layers;
    EXPECT_THAT(plan.Message(), testing::AllOf(HasSubstr("test.xml:2: "), HasSubstr(words)));
  }
  const ContentRoot content;
  EXPECT_FALSE(ParseMapPlan(content, "a.xml", "<map width='1e9' height='90' ground='grass'/>"));
  EXPECT_FALSE(ParseMapPlan(content, "a.xml", "<map same_as='../CMakeLists.txt'/>"));
  EXPECT_FALSE(ParseMapPlan(content, "a.xml", ""));
  // At 500 by 500 tiles, a spacing of 1 asks for far too many tufts, and the plan is refused.
  EXPECT_THAT(ParseMapPlan(content, "a.xml", R"(<map width="15000" height="15000" ground="grass">
                  <scatter kinds="tuft" on="grass" spacing="1"/></map>)")
                  .Message(),
              HasSubstr("too intricate"));
  EXPECT_THAT(TileMap::Load(content, "config/map/0.xml").Message(), HasSubstr("config/map/0.xml"));
}

}  // namespace
}  // namespace corvanth
