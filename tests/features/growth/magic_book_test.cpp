#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/magic_book/dianji_info_view.h"
#include "features/growth/magic_book/friar_dianji_tihuan_view.h"
#include "features/growth/magic_book/magic_book_ctrl.h"
#include "features/growth/magic_book/magic_book_jingjie_page.h"
#include "features/growth/magic_book/magic_book_view.h"
#include "features/growth/magic_book/magic_book_xinfa_page.h"
#include "features/inventory/bag/bag_seams.h"
#include "framework/constants/colors.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/appearance.h"
#include "support/hall_page_fixture.h"
#include "support/item_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

using enum CS_DIANJI_XIULIAN_OPERA_REQ;

// Of the shipped sheet: levels 1-3 have 6 grades and 4-5 have 8; grade 1 of level L >= 2 needs
// L - 1 torn pages; a step (L, g) costs 40 L + 10 g; skill level s costs 120 s. Book 0 is the main
// book of a three-book link (1, 2, 3), book 4 of a four-book link (5, 6, 0, 1).
constexpr int kPage = 61400;
constexpr int kXinfa = TabIndex::TabOf(TabIndex::magic_book_xinfa);
constexpr int kJingjie = TabIndex::TabOf(TabIndex::magic_book_jingjie);

DianjiRecord Book(int id, int level = 1, int grade = 1, int skill = 0) {
  return {.dianji_id = id, .level = level, .grade = grade, .passive_skill_level = skill};
}

EquipDianjiRecord Worn(int slot, int id, int grade = 1) {
  return {.equip_slot = slot, .dianji_id = id, .level = 1, .grade = grade};
}

std::vector<DianjiRecord> Books(int count) {
  std::vector<DianjiRecord> books;
  for (int id = 0; id < count; ++id) books.push_back(Book(id));
  return books;
}

class MagicBookTest : public ItemTest {
 protected:
  static MagicBookCtrl& Ctrl() { return MagicBookCtrl::Instance(); }
  static MagicBookData& Data() { return Ctrl().GetData(); }

  void PushBooks(std::vector<DianjiRecord> books, int64_t neixi) {
    Push(SCDianjixiulianDianjiInfo{.dianji_info = std::move(books), .cur_dianji_neixi = neixi});
  }
  void PushWorn(std::vector<EquipDianjiRecord> worn, int rank = 1) {
    Push(SCDianjiXiulianRoleInfo{.equip_dianji = std::move(worn), .role_level_id = rank});
  }

  void OpenTab(int tab, std::string_view shown) {
    BaguaCtrl::Instance().Open(tab);
    ASSERT_TRUE(WaitFor([&] { return IsShown(Format("BaguaView/%s", shown)); }, 5));
    Wait(0.2);
  }

  void ExpectSent(CS_DIANJI_XIULIAN_OPERA_REQ type, int param1, int param2 = 0) {
    const std::optional<CSDianjiXiulianOperaReq> sent = Sent().Last<CSDianjiXiulianOperaReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->type, type);
    EXPECT_EQ(std::tuple(sent->param1, sent->param2, sent->param3), std::tuple(param1, param2, 0));
  }
};

TEST_F(MagicBookTest, TheClassicsWindowCarriesItsTitleTabPlatesAndTheGoldBarOnce) {
  for (int opening = 0; opening < 2; ++opening) {
    Play("route magic_book\nwait 1");
    ASSERT_TRUE(IsShown("MagicBookView/layout_bar/lbl_gold")) << opening;
    Play("tap MagicBookView/btn_close_window\nwait 1");
  }
  Play("route magic_book\nwait 1");
  const Node* bar = FindNode("MagicBookView/layout_bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(std::ranges::count_if(bar->Parent()->Children(),
                                  [](const auto& child) { return child->Name() == "layout_bar"; }),
            1)
      << "a second opening adds no second bar";
  // Titled by its picture, with its two tabs on the common tab plate, the chosen one lit.
  EXPECT_THAT(TitlePictures("MagicBookView"),
              testing::Contains("res/xui/magicbook/t_magic_book.png"));
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("MagicBookView/tabbar/tab_%d", tab));
    if (!button) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(MagicBookView::XF), ResPath::GetCommon("toggle_115_select"));
  EXPECT_EQ(plate(MagicBookView::JJ), ResPath::GetCommon("toggle_115"));
  SaveShot("classics_window");
  // A route by a tab's name lands on that tab's page.
  Play("route magic_book#magic_book_jingjie\nwait 1");
  EXPECT_TRUE(IsShown("MagicBookView/layout_friar_view"));
  EXPECT_FALSE(IsShown("MagicBookView/layout_magicbook_view"));
}

TEST_F(MagicBookTest, TheListFallsIntoRowsAndLevelsIntoStagesAndStepsBreakThrough) {
  const std::tuple<int, int, std::vector<size_t>> rows[] = {
      {7, 3, {3, 3, 1}}, {7, 5, {5, 2}}, {6, 3, {3, 3}}, {0, 3, {}}};
  for (const auto& [count, per_row, sizes] : rows) {
    PushBooks(Books(count), 0);
    std::vector<size_t> got;
    for (const auto& row : Data().GetNewDianJiBookListInfo(per_row)) got.push_back(row.size());
    EXPECT_EQ(got, sizes) << count << " books, " << per_row << " a row";
  }
  const std::pair<int, int> stages[] = {{0, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {10, 4}, {15, 4}};
  for (const auto& [level, stage] : stages) {
    EXPECT_EQ(MagicBookData::GetDianTypejiInfo(level), stage) << level;
  }
  const std::tuple<DianjiRecord, DianjiStep> steps[] = {
      {Book(0, 1, 6), {.level = 2, .grade = 1}},  // The level's last grade breaks through.
      {Book(0, 1, 2), {.level = 1, .grade = 3}},
      {Book(0, 2, 0), {.level = 2, .grade = 1}},
      {Book(0, 4, 8), {.level = 5, .grade = 1}},
  };
  for (const auto& [book, step] : steps) EXPECT_EQ(Data().NextStep(book), step);
  EXPECT_EQ(Data().NextStepRow(Book(0, 5, 8)), nullptr);  // The top of the sheet.
  const DianjiLinkRow* three = Data().GetDianjiLinkByDianjiId(0);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->LinkIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Data().GetDianjiLinkByDianjiId(4)->LinkIds().size(), 4U);
  EXPECT_FALSE(Data().GetZhuDianjiByDianjiId(1));
}

TEST_F(MagicBookTest, TheRedDotLooksOnlyAtTheNextGradeAndTheSkill) {
  Remind& remind = Remind::Instance();
  EXPECT_EQ(remind.GetRemidNum(RemindId::magic_book), 0);  // Nothing reported yet.
  const std::tuple<DianjiRecord, int64_t, int64_t, int> cases[] = {
      // (1, 3) costs 70 and asks no item.
      {Book(0, 1, 2, 1), 70, 0, 1},
      {Book(0, 1, 2, 1), 69, 0, 0},
      // (4, 1) asks 3 pages; one is enough for the dot.
      {Book(0, 4, 0, 4), 200, 1, 1},
      {Book(0, 4, 0, 4), 200, 0, 0},
      // At the last grade only the skill counts: level 1 of the skill costs 120.
      {Book(0, 1, 6, 0), 120, 0, 1},
      {Book(0, 1, 6, 0), 119, 0, 0},
      // A skill as high as its book never lights the dot.
      {Book(0, 1, 6, 1), 5000, 0, 0},
  };
  for (const auto& [book, neixi, pages, dot] : cases) {
    Deal(pages > 0 ? std::map<int, ItemDataWrapper>{{0, {.item_id = kPage, .num = pages}}}
                   : std::map<int, ItemDataWrapper>{});
    PushBooks({book}, neixi);
    EXPECT_EQ(remind.GetRemidNum(RemindId::magic_book), dot)
        << book.level << "/" << book.grade << " with " << neixi << " and " << pages << " pages";
  }
}

TEST_F(MagicBookTest, BooksCountByWhetherTheyAreWornAndRoundOnceAtTheEnd) {
  const DianjiLevelRow* row = Data().GetBookAttrByIndex(1, 1, 3);
  const DianjiLevelRow* main_row = Data().GetBookAttrByIndex(0, 1, 3);
  ASSERT_TRUE(row && main_row);
  const auto attack = [](double value) { return static_cast<int64_t>(std::floor(value)); };
  PushBooks({Book(1, 1, 3)}, 0);
  PushWorn({});
  EXPECT_EQ(Data().GetDianJiAllAttr().gong_ji, attack(row->gongji * 0.35));
  PushWorn({Worn(2, 1)});
  EXPECT_EQ(Data().GetDianJiAllAttr().gong_ji, row->gongji);
  // A main book counts at 1.1 only while slot 1 holds a book.
  PushBooks({Book(0, 1, 3)}, 0);
  PushWorn({Worn(2, 0)});
  EXPECT_EQ(Data().GetDianJiAllAttr().gong_ji, main_row->gongji);
  PushWorn({Worn(1, 0)});
  EXPECT_TRUE(Data().GetMainDianJi());
  EXPECT_EQ(Data().GetDianJiAllAttr().gong_ji, attack(main_row->gongji * 1.1));
  // A learnt skill raises its attribute type: book 1's skill raises defence (type 2) by 2 %.
  PushBooks({Book(1, 1, 3, 1)}, 0);
  PushWorn({Worn(2, 1)});
  EXPECT_EQ(Data().GetDianJiAllAttr().fang_yu, attack(row->fangyu * 1.02));
  EXPECT_EQ(Data().GetDianJiAllAttr().gong_ji, row->gongji);
}

TEST_F(MagicBookTest, SlotsOutsideOneToFiveAreIgnoredAndTheRoomNeverFallsBelowZero) {
  PushWorn({Worn(0, 1), Worn(6, 2), Worn(3, 3)});
  EXPECT_FALSE(Data().IsEquipDianjiById(1));
  EXPECT_FALSE(Data().IsEquipDianjiById(2));
  EXPECT_TRUE(Data().IsEquipDianji(3));
  EXPECT_FALSE(Data().IsEquipDianji(6));
  EXPECT_FALSE(Data().GetMainDianJi());
  Ctrl().OpenNewTihuanView(3);
  EXPECT_EQ(Data().GetEquipBookInfo()->dianji_id, 3);
  Ctrl().OpenTihuanView();
  EXPECT_EQ(Data().GetOpenDianjiIndex(), 3);
  OpenTab(kJingjie, "layout_friar_view");  // Draws without the two stray slots.
  EXPECT_EQ(TextOf("BaguaView/lbl_book_level_3"), "Lv.1");

  EXPECT_EQ(BagSeams::Instance().inner_energy_room(), 5000);  // Nothing known: the whole room.
  PushBooks({}, 4800);
  EXPECT_EQ(BagSeams::Instance().inner_energy_room(), 200);
  PushBooks({}, 6000);
  EXPECT_EQ(BagSeams::Instance().inner_energy_room(), 0);
}

TEST_F(MagicBookTest, TheReadyEffectStandsByTheLitGradeOrAtTheCentre) {
  const Size panel{400, 600};
  const LitGradePicture small{.size = {30, 40}, .grade = 2, .stage = 1};
  const std::tuple<std::optional<LitGradePicture>, int, Vec2> cases[] = {
      {std::nullopt, 6, {200, 250}},
      // No grades at all: no row to stand in, so the centre.
      {small, 0, {200, 250}},
      // Within the first row.
      {small, 6, {60, 40}},
      {LitGradePicture{.size = {30, 40}, .grade = 3, .stage = 4}, 12, {90, 80}},
      // Grade 5 of 6 is column 2 of the second row.
      {LitGradePicture{.size = {30, 40}, .grade = 5, .stage = 1}, 6, {60, 600 - 120 + 60}},
      // Stage 4, 12 grades, 10 lit: three rows of four, column 2, 50 below.
      {LitGradePicture{.size = {30, 40}, .grade = 10, .stage = 4}, 12, {60, 600 - 160 - 50}},
  };
  for (const auto& [picture, grades, at] : cases) {
    const Vec2 got = ReadyEffectPosition(picture, grades, panel);
    EXPECT_FLOAT_EQ(got.x, at.x) << grades;
    EXPECT_FLOAT_EQ(got.y, at.y) << grades;
  }
}

TEST_F(MagicBookTest, ALinkCountsItsBooksAroundTheMainOneAndShowsItsBonus) {
  const std::tuple<std::vector<EquipDianjiRecord>, int, int, bool> cases[] = {
      {{Worn(1, 0), Worn(2, 1), Worn(3, 2), Worn(5, 3)}, 3, 3, true},
      {{Worn(1, 0), Worn(2, 1), Worn(4, 2)}, 2, 3, false},
      {{Worn(1, 4), Worn(2, 5), Worn(3, 6), Worn(4, 0)}, 3, 4, false},
      // A book that is no main book needs four and lights nothing.
      {{Worn(1, 2), Worn(2, 1), Worn(3, 3)}, 0, 4, false},
      {{Worn(2, 1), Worn(3, 2)}, 0, 0, false},
  };
  for (const auto& [worn, lit, needed, complete] : cases) {
    const LinkProgress progress = CountLinks(Data(), worn);
    EXPECT_EQ(std::tuple(progress.lit, progress.needed, progress.Complete()),
              std::tuple(lit, needed, complete));
  }
  DianjiLinkRow link{.effect_type = 1, .effect_percent = 250};
  EXPECT_EQ(LinkEffectText(link), "All classics' attributes +2.5%");
  link.effect_type = 2;
  EXPECT_EQ(LinkEffectText(link), "Attack +250");
  link.effect_type = 7;
  EXPECT_EQ(LinkEffectText(link), std::nullopt);

  PushBooks(Books(7), 0);
  PushWorn({Worn(1, 0), Worn(2, 1), Worn(3, 2), Worn(5, 3, 5)});
  OpenTab(kJingjie, "layout_friar_view");
  EXPECT_EQ(TextOf("BaguaView/rich_activity_yuanfen"), "Bond awakened: Three Rivers");
  EXPECT_FALSE(IsShown("BaguaView/img_zhu"));
  for (const std::string_view line :
       {"BaguaView/rich_activity_yuanfen", "BaguaView/rich_plan_yuanfen"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(line));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_EQ(rich->Style().color, COLOR3B::ORANGE) << line;
    EXPECT_EQ(rich->Style().size, 22) << line;
  }
  SaveShot("magic_book_jingjie_tab");
  PushWorn({Worn(1, 0), Worn(2, 1)});
  EXPECT_EQ(TextOf("BaguaView/rich_activity_yuanfen"), "Bond not awakened");
  EXPECT_EQ(TextOf("BaguaView/rich_plan_yuanfen"), "");
}

// A chain plays one star for each grade, eight at most, and each linked book around the main one
// plays its mark; an update hides what no longer holds.
TEST_F(MagicBookTest, AChainPlaysAStarForEachGradeAndALinkedBookPlaysItsMark) {
  const auto playing = [](std::string_view effect) {
    const Node* page = FindNode("BaguaView/layout_friar_view");
    if (!page) return -1;
    int count = 0;
    for (const std::unique_ptr<Node>& child : page->Children()) {
      const auto* sprite = dynamic_cast<const AnimateSprite*>(child.get());
      count +=
          sprite && sprite->IsVisible() && sprite->Path().name.find(effect) != std::string::npos;
    }
    return count;
  };
  PushBooks(Books(7), 0);
  PushWorn({Worn(1, 0, 0), Worn(2, 1, 5), Worn(3, 2, 9)});
  OpenTab(kJingjie, "layout_friar_view");
  EXPECT_EQ(playing("32004"), 5 + 8);
  EXPECT_EQ(playing("32003"), 2);
  PushWorn({Worn(1, 0, 0), Worn(2, 1, 0)});
  Wait(0.2);
  EXPECT_EQ(playing("32004"), 0);
  EXPECT_EQ(playing("32003"), 1);
}

TEST_F(MagicBookTest, CultivatingAsksForAChoiceAndSendsTheSelectedBook) {
  PushBooks(Books(7), 500);
  PushWorn({Worn(1, 0)}, 2);
  OpenTab(kXinfa, "img_gongfa_bg");
  EXPECT_TRUE(Shows("Inner energy 500/5000"));
  Sent().Clear();
  Tap("BaguaView/img_gongfa_bg");
  EXPECT_EQ(Sent().Count<CSDianjiXiulianOperaReq>(), 0);
  EXPECT_TRUE(Shows("Choose a classic to study first."));
  EXPECT_FALSE(IsShown("BaguaView/layout_need_rank")) << "no rank to name before a choice";
  Tap("BaguaView/ph_dianji_area_2/lbl_book_text");
  EXPECT_EQ(TextOf("BaguaView/lbl_dianji_name"), "Sutra of Flowing Water");
  // The chosen slot alone wears the common frame.
  EXPECT_TRUE(IsShown("BaguaView/ph_dianji_area_2/img_cell_select"));
  EXPECT_FALSE(IsShown("BaguaView/ph_dianji_area_1/img_cell_select"));
  EXPECT_THAT(PicturesUnder(FindNode("BaguaView/ph_dianji_area_2/img_cell_select")),
              testing::ElementsAre(ResPath::GetCommon("img9_185")));
  EXPECT_TRUE(IsShown("BaguaView/layout_need_rank"));
  EXPECT_EQ(TextOf("BaguaView/lbl_need_jingjie"), "Novice Reader");
  Tap("BaguaView/img_gongfa_bg");
  ExpectSent(XIULIAN_DIANJI, 1);
}

// A panel drawn by an update places the ready effect by the grade that the updates lit last; one
// drawn by a tap, by the grade that the tapped book's own row lit last, and a row that lit none
// puts it at the panel's centre, 50 below.
TEST_F(MagicBookTest, ATapPlacesTheReadyEffectByTheGradeItsOwnRowLit) {
  const auto effect = []() -> const AnimateSprite* {
    const Node* panel = FindNode("BaguaView/layout_right_view");
    if (!panel) return nullptr;
    for (const std::unique_ptr<Node>& child : panel->Children()) {
      const auto* sprite = dynamic_cast<const AnimateSprite*>(child.get());
      if (sprite && sprite->Path().name.find("3018") != std::string::npos) return sprite;
    }
    return nullptr;
  };
  std::vector<DianjiRecord> books = Books(4);
  books[1] = Book(1, 1, 3);
  books[3] = Book(3, 1, 0);
  PushBooks(books, 500);
  PushWorn({Worn(1, 0)}, 2);
  OpenTab(kXinfa, "img_gongfa_bg");
  Tap("BaguaView/ph_dianji_area_2/lbl_book_text");
  Wait(0.2);
  ASSERT_NE(effect(), nullptr);
  const Vec2 by_grade = effect()->Position();
  PushBooks(books, 500);
  Wait(0.2);
  EXPECT_EQ(effect()->Position(), by_grade) << "the update lit grade 3 as well";
  Tap("BaguaView/ph_dianji_area_4/lbl_book_text");
  Wait(0.2);
  const Size panel = FindNode("BaguaView/layout_right_view")->ContentSize();
  ASSERT_TRUE(effect()->IsVisible()) << "grade 1 costs 50 of 500";
  EXPECT_EQ(effect()->Position(), Vec2(panel.width / 2, panel.height / 2 - 50))
      << "the second row has lit nothing";
  PushBooks(books, 500);
  Wait(0.2);
  EXPECT_EQ(effect()->Position(), by_grade) << "an update goes by what the updates lit";
}

// The next step's cost reads at 22, in light brown where its markup names no colour.
TEST_F(MagicBookTest, TheStepCostReadsAt22InLightBrown) {
  PushBooks(Books(7), 500);
  PushWorn({Worn(1, 0)}, 2);
  OpenTab(kXinfa, "img_gongfa_bg");
  Tap("BaguaView/ph_dianji_area_2/lbl_book_text");
  Wait(0.2);
  const auto* cost = dynamic_cast<const RichText*>(FindNode("BaguaView/rich_jinjieneed_neixi"));
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->Style().size, 22);
  EXPECT_EQ(cost->Style().color, COLOR3B::LIGHT_BROWN);
  SaveShot("magic_book_xinfa_tab");
}

// An activated book wears its quality colour and says so; one not yet activated keeps the name's
// own colour of the layout, also in a cell that showed an activated book before.
TEST_F(MagicBookTest, OnlyAnActivatedBookWearsItsQualityColour) {
  PushBooks({Book(0, 1), Book(1, 0)}, 0);
  PushWorn({});
  OpenTab(kXinfa, "ph_dianji_area_2");
  const auto colour = [](int cell) {
    const auto* name = dynamic_cast<const Label*>(
        FindNode(Format("BaguaView/ph_dianji_area_%d/lbl_book_name", cell)));
    return name ? name->Style().color : Color{};
  };
  const Color plain = Theme::Font("name").color;
  const DianjiInfoRow* first = Data().GetDianjiNameByDianjiId(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(colour(1), DIANJI_BOOK[first->quality]);
  EXPECT_EQ(TextOf("BaguaView/ph_dianji_area_1/lbl_book_text"),
            Lang("MagicBook", "BookJihuoState"));
  EXPECT_EQ(colour(2), plain);
  EXPECT_EQ(TextOf("BaguaView/ph_dianji_area_2/lbl_book_text"),
            Lang("MagicBook", "BookWeijihuoState"));
  EXPECT_FALSE(IsShown("BaguaView/ph_dianji_area_2/img_remind"));
  PushBooks({Book(0, 0), Book(1, 0)}, 0);
  Wait(0.2);
  EXPECT_EQ(colour(1), plain);
}

// A book's level stands clear of its picture and of its red dot, also at two digits.
TEST_F(MagicBookTest, ABooksLevelMeetsNeitherItsPictureNorItsRedDot) {
  PushBooks({Book(0, 1), Book(1, 12, 0)}, 100000);
  PushWorn({});
  OpenTab(kXinfa, "ph_dianji_area_2");
  for (int cell : {1, 2}) {
    const auto in_cell = [cell](std::string_view name) {
      return FindNode(Format("BaguaView/ph_dianji_area_%d/%s", cell, name));
    };
    const auto* level = dynamic_cast<const Label*>(in_cell("lbl_book_rank"));
    const Node* dot = in_cell("img_remind");
    ASSERT_TRUE(level && dot);
    ASSERT_TRUE(dot->IsShown()) << "book " << cell << " can go on";
    const Rect words = level->ToScreen().Apply(level->TextBounds());
    EXPECT_FALSE(words.Intersects(dot->BoundsOnScreen())) << level->ShownText();
    EXPECT_FALSE(words.Intersects(in_cell("img_eff")->BoundsOnScreen())) << level->ShownText();
  }
}

// The swap list draws each book at four fifths; the cultivation list keeps them whole.
TEST_F(MagicBookTest, TheSwapListDrawsItsBooksAtFourFifths) {
  PushBooks(Books(7), 0);
  PushWorn({Worn(1, 0)});
  Ctrl().OpenNewTihuanView(2);
  ASSERT_TRUE(WaitFor([] { return IsShown("FriarDianjiTihuanView/ph_tihuan_area_4"); }, 5));
  Wait(0.2);
  EXPECT_FLOAT_EQ(FindNode("FriarDianjiTihuanView/ph_tihuan_area_4/img_eff")->Scale().x, 0.8F);
  SaveShot("magic_book_swap");
  Play("key escape");
  OpenTab(kXinfa, "ph_dianji_area_2");
  EXPECT_FLOAT_EQ(FindNode("BaguaView/ph_dianji_area_2/img_eff")->Scale().x, 1);
}

TEST_F(MagicBookTest, TheSwapNoticeFollowsOnlyASwapThatTook) {
  PushBooks(Books(7), 0);
  PushWorn({Worn(1, 0)});
  Ctrl().OpenNewTihuanView(2);
  ASSERT_TRUE(WaitFor([] { return IsShown("FriarDianjiTihuanView/ph_tihuan_area"); }, 5));
  Wait(0.2);
  ExpectSent(GET_DIANJI_INFO, 0);
  Tap("FriarDianjiTihuanView/ph_tihuan_area_4/lbl_book_text");
  ExpectSent(CHANGE_EQUIP_DIANJI, 2, 3);
  // Only the tapped book wears the common frame, and it keeps it when the pop-up opens again.
  const auto framed = [](int cell) {
    return IsShown(Format("FriarDianjiTihuanView/ph_tihuan_area_%d/img_cell_select", cell));
  };
  EXPECT_TRUE(framed(4));
  EXPECT_FALSE(framed(3));
  EXPECT_THAT(PicturesUnder(FindNode("FriarDianjiTihuanView/ph_tihuan_area_4/img_cell_select")),
              testing::ElementsAre(ResPath::GetCommon("img9_185")));
  Play("key escape\nwait 0.3");
  Ctrl().OpenNewTihuanView(2);
  ASSERT_TRUE(WaitFor([] { return IsShown("FriarDianjiTihuanView/ph_tihuan_area_4"); }, 5));
  Wait(0.2);
  EXPECT_TRUE(framed(4));
  PushWorn({Worn(1, 0)});  // Refused: slot 2 is still empty.
  EXPECT_FALSE(Shows("The classic now rests in its place."));
  Tap("FriarDianjiTihuanView/ph_tihuan_area_4/lbl_book_text");
  PushWorn({Worn(1, 0), Worn(2, 3)});
  EXPECT_TRUE(Shows("The classic now rests in its place."));
  Wait(6);
  ASSERT_FALSE(Shows("The classic now rests in its place."));

  // Two taps before any report: two requests, and the first report that took tells once.
  Sent().Clear();
  Tap("FriarDianjiTihuanView/ph_tihuan_area_5/lbl_book_text");
  Tap("FriarDianjiTihuanView/ph_tihuan_area_6/lbl_book_text");
  EXPECT_EQ(Sent().Count<CSDianjiXiulianOperaReq>(), 2);
  EXPECT_FALSE(framed(5));
  EXPECT_TRUE(framed(6));
  PushWorn({Worn(1, 0), Worn(2, 4)});
  EXPECT_TRUE(Shows("The classic now rests in its place."));
  Wait(6);
  PushWorn({Worn(1, 0), Worn(2, 5)});
  EXPECT_FALSE(Shows("The classic now rests in its place."));
}

TEST_F(MagicBookTest, TheWornBookPanelRaisesBySkillAndClearsWhenTheSlotEmpties) {
  // Book 0's skill level s raises attack by 2 s % and health by s %, each rounded down.
  const DianjiLevelRow* row = Data().GetBookAttrByIndex(0, 1, 3);
  ASSERT_TRUE(row);
  const Attribute raised = BookPanelAttributes(Data(), Book(0, 1, 3, 2));
  EXPECT_EQ(raised.gong_ji, static_cast<int64_t>(std::floor(row->gongji * 1.04)));
  EXPECT_EQ(raised.max_hp, static_cast<int64_t>(std::floor(row->maxhp * 1.02)));
  EXPECT_EQ(BookPanelAttributes(Data(), Book(0, 1, 3, 0)).gong_ji, row->gongji);

  PushBooks(Books(7), 500);
  PushWorn({Worn(1, 0), Worn(3, 1)});
  Ctrl().OpenFriarDianJiInfo(1);
  ASSERT_TRUE(WaitFor([] { return IsShown("FriarDianjiInfo/lbl_dianji_title"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_dianji_title"), "Canon of the Still Heart");
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_yuanfen"), "Three Rivers");
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_neixizhi"), "Inner energy 500/120");
  PushBooks({Book(0, 1, 1, 1)}, 500);
  PushWorn({Worn(3, 1)});  // The main slot has been emptied.
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_dianji_title"), "No classic here yet");
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_yuanfen"), "");
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_dianjiyuanfen_1"), "");
  EXPECT_EQ(TextOf("FriarDianjiInfo/lbl_neixizhi"), "");
  Sent().Clear();
  Tap("FriarDianjiInfo/btn_update_skill");
  EXPECT_EQ(Sent().Count<CSDianjiXiulianOperaReq>(), 0);
  EXPECT_TRUE(Shows("No classic here yet"));
}

// The next skill level's cost against the inner energy held: equal is enough; past the last level
// the caption goes and the mastered words show in red. Book 0's skill has five levels.
TEST_F(MagicBookTest, TheDetailCostLineWeighsTheNextSkillLevel) {
  const struct {
    int skill;
    int64_t neixi;
    std::string words;
    bool caption;
    Color color;
  } kCases[] = {{0, 120, "Inner energy 120/120", true, COLOR3B::GREEN},
                {0, 119, "Inner energy 119/120", true, COLOR3B::RED},
                {4, 600, "Inner energy 600/600", true, COLOR3B::GREEN},
                {5, 9999, Lang("MagicBook", "ReachFullLevel"), false, COLOR3B::RED}};
  for (const auto& each : kCases) {
    PushBooks({Book(0, 1, 1, each.skill)}, each.neixi);
    Ctrl().OpenDianjiInfo(Book(0));
    ASSERT_TRUE(WaitFor([] { return IsShown("BooksSystemView/lbl_neixizhi"); }, 5));
    Wait(0.2);
    const auto* value = dynamic_cast<const Label*>(FindNode("BooksSystemView/lbl_neixizhi"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Text(), each.words) << each.skill;
    EXPECT_EQ(value->Style().color, each.color) << each.neixi;
    EXPECT_EQ(IsShown("BooksSystemView/lbl_need_neixi"), each.caption) << each.skill;
  }
}

// The decompose question names the book and what it yields, and asks every time: its box is shown
// unticked and a ticked box is not remembered.
TEST_F(MagicBookTest, ADecomposeAsksEachTimeAndSendsTheBook) {
  WriteContent("scripts/config/auto_new/dianji_xiulian_auto.json",
               R"({"dianji_info": [{"index": 3, "dianji_name": "Canon of the Still Heart",
                   "item_id": 27100, "fenjie_item_id": 61400, "fenjie_item_num": 6}]})");
  Ctrl().BlackDianji(0);
  Ctrl().BlackDianji(27999);
  Wait(0.2);
  EXPECT_FALSE(IsShown("Alert/btn_ok")) << "no book stands for these items";
  for (int time = 1; time <= 2; ++time) {
    Ctrl().BlackDianji(27100);
    ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 5)) << time;
    EXPECT_THAT(TextOf("Alert/rich_dialog"),
                testing::HasSubstr(Format("into 6 x %s", ItemCatalogue::GetItemName(kPage))));
    EXPECT_TRUE(IsShown("Alert/check_dont_ask"));
    if (time == 1) Tap("Alert/check_dont_ask");
    Sent().Clear();
    Tap("Alert/btn_ok");
    ExpectSent(FENJIE_DIANJI, 3);
  }
}

TEST_F(MagicBookTest, TheArtPopUpShowsTheCurrentAndNextLevelsFromTheLatestList) {
  const std::tuple<DianjiRecord, std::string, std::string> cases[] = {
      {Book(1, 1, 1, 0), "Flowing Guard: not yet learnt", "Flowing Guard Lv.1: Defence +2%"},
      {Book(1, 5, 3, 5), "Flowing Guard Lv.5: Defence +10%", "Highest level"},
  };
  for (const auto& [book, now, next] : cases) {
    PushBooks({book}, 0);
    // The record kept is only the book's id: the list's own levels are shown.
    Ctrl().OpenSkillInfoView(Book(1));
    ASSERT_TRUE(WaitFor([] { return IsShown("MagicSkillView/lbl_next_skill"); }, 5));
    Wait(0.2);
    EXPECT_EQ(TextOf("MagicSkillView/lbl_curr_skill"), now);
    EXPECT_EQ(TextOf("MagicSkillView/lbl_next_skill"), next);
  }
}

using MagicBookPracticeTest = PracticeTest;

TEST_F(MagicBookPracticeTest, BreathPillsFillTheInnerEnergyUpToItsMost) {
  Play("enter veteran\nwait 1\n/gm additem:23059 3\n/gm additem:23060 10\nwait 1");
  const MagicBookData& data = MagicBookCtrl::Instance().GetData();
  ASSERT_EQ(data.GetDianjiXiuLianInfo(), 3000);
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(23059), 3);
  ASSERT_TRUE(WaitFor([&] { return data.GetDianjiXiuLianInfo() == 3150; }, 5));
  // The room left is what the quick use offers; the most is 5000.
  EXPECT_EQ(BagSeams::Instance().inner_energy_room(), 1850);
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(23060), 10);
  ASSERT_TRUE(WaitFor([&] { return data.GetDianjiXiuLianInfo() == 5000; }, 5));
  EXPECT_EQ(BagSeams::Instance().inner_energy_room(), 0);
}

TEST_F(MagicBookTest, TheRankTextWeighsSpentEnergyAndTheItemAgainstTheNextRank) {
  EXPECT_FALSE(FlushTuPoInfo(Data())) << "nothing before the role report";
  // Rank 2 of the sheet needs 800 spent and one torn page; rank 5 is the top.
  struct Case {
    int rank;
    int64_t used;
    int enough;
    std::string zhufuzhi;
    std::string wuping;
  };
  const Case cases[] = {
      {1, 800, 1, "Inner energy 800/800", "Needs Torn Classic Page 0/1"},
      {1, 799, 0, "Inner energy 799/800", "Items ready"},
      {5, 0, 0, "Highest rank reached", "Highest rank reached"},
  };
  for (const Case& each : cases) {
    Push(SCDianjiXiulianRoleInfo{.role_level_id = each.rank,
                                 .used_dianji_neixi = each.used,
                                 .is_upgrade_item_enough = each.enough});
    const std::optional<RankBreakthroughText> text = FlushTuPoInfo(Data());
    ASSERT_TRUE(text) << each.rank;
    EXPECT_THAT(text->zhufuzhi, testing::HasSubstr(each.zhufuzhi)) << each.used;
    EXPECT_THAT(text->jinjie_wuping, testing::HasSubstr(each.wuping)) << each.used;
  }
}

TEST_F(MagicBookTest, ShowingTheStudyTabTellsTheServerEachTime) {
  OpenTab(kXinfa, "img_gongfa_bg");
  EXPECT_EQ(Sent().Count<CSOnOpenView>(), 1);
  OpenTab(kJingjie, "layout_friar_view");
  EXPECT_EQ(Sent().Count<CSOnOpenView>(), 1);
  OpenTab(kXinfa, "img_gongfa_bg");
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSOnOpenView>() == 2; }, 5));
  EXPECT_EQ(Sent().Last<CSOnOpenView>()->view_type, OPEN_VIEW_TYPE::OPEN_VIEW_TYPE_DIAN_JI_VIEW);
}

}  // namespace
}  // namespace corvanth
