/*
 * Builds the screen that the gallery tests start from. The constructor writes the test's layout
 * into the content, generates the nodes from it and then fills them by name, so generation has to
 * come before any filling. What the player does is kept in members that a test can read: claims_
 * counts taps on the claim button and chosen_rank_ holds the chosen rank.
 */
#include "ui/gallery/gallery.h"

#include "framework/resources/res_path.h"
#include "ui/lists/accordion.h"
#include "ui/lists/list_view.h"
#include "ui/widgets/joystick.h"

namespace corvanth {
namespace {

// Mixes brace tags, HTML-like tags, line breaks and Chinese text, so that one rich text shows them
// all together.
constexpr std::string_view kStory =
    "{r;1;Maelis;0} found a {wordcolor;d08cff;Stormglass Blade} at {point;Cinder Pass;42;17;3}! "
    "{face;01}{face;05}\nBring <font color='#ffe95c' size='24'>5</font> <b>embers</b> to the "
    "warden, "
    "or <a href='gate'>open the gate</a> by force. 天行健，君子以自强不息。\n"
    "The way closes at dusk, and nobody who stayed past it has come home to tell of it.";

// The test's own layout lies beside this file, outside the shipped content.
std::string ReadGalleryLayout() {
  const ContentRoot folder({ContentRoot::ShippedFolder().parent_path() / "tests/ui/gallery"});
  return *folder.Read("gallery_ui_cfg.json");
}

}  // namespace

GalleryTest::GalleryTest() {
  // The layout is looked up in the content, so it must be written there before FindLayout asks for
  // it.
  WriteContent("scripts/gameui/config/gallery_ui_cfg.json", ReadGalleryLayout());
  XUI::GeneratorUI(FindLayout("gallery_ui_cfg", "layout_gallery"), Screen(), *this);
  FillControls();
  FillRanks();
  FillTree();
  FillBag();
  Rich("rich_story").Set(kStory);
  // Arranged after the text is set, because the text's height is not known before.
  Arrange("scroll_story");
}

void GalleryTest::FillControls() {
  Radio("radio_tabs").SelectIndex(1);
  Radio("radio_tabs").SetRemindNum(3, 1);
  Radio("radio_mode").SelectIndex(2);
  Button("btn_claim").SetRedDot(true);
  OnClick("btn_claim", [this] { ++claims_; });
  Button("btn_locked").SetEnabled(false);
  for (const char* name : {"check_auto", "toggle_music", "toggle_bag"}) Toggle(name).SetOn(true);
  Get<Slider>("slider_volume").SetValue(65);
  Edit("edit_count").SetText("99");
  Edit("edit_password").SetText("lantern");
  Edit("edit_notice").SetText("The guild hunts at eight tonight. Bring potions, and a friend.");
  Place<Joystick>("ph_stick");
}

void GalleryTest::FillRanks() {
  auto& list = Place<ListView<std::string>>("ph_ranks", [](RenderNode& row, const auto& name) {
    row.Text("lbl_rank").Set(Format("%d", row.GetIndex()));
    row.Text("lbl_name").Set(name);
    // Rows count from 1, so the division is sound and the power falls with the rank: 982140 for
    // the first, 491070 for the second.
    row.Text("lbl_power").Set(Format("%d", 982'140 / row.GetIndex()));
  });
  list.SetDataList({"Maelis", "Orrin Vale", "青云剑客", "Thessaly of the Nine Lanterns", "Brannoch",
                    "Isolde", "Kestrel", "Wren", "Dorian", "Yara", "Fenn", "Corwin"});
  list.SetSelectCallBack([this](const std::string&, int rank) { chosen_rank_ = rank; });
  list.SelectIndex(2);
  ranks_ = list;
}

void GalleryTest::FillTree() {
  auto& tree = Place<Accordion<std::string>>(
      "ph_tree", [](RenderNode& row, const auto& name) { row.Text("lbl_name").Set(name); });
  tree.SetData({{"Weapons", {"Swords"}}, {"Armour", {"Helms", "Boots"}}, {"Gems", {"Rubies"}}});
  tree.SetSelectChildIndex(1, 2);
}

void GalleryTest::FillBag() {
  auto& bag = Place<BaseGrid<int>>("ph_bag", [](BaseRender<int>& cell, int quality) {
    // Only seven of the 32 cells get data. The others are given an empty picture and an empty
    // count, so they look bare.
    const auto picture = [&](std::string_view name) {
      return cell.HasData() ? ResPath::GetCommon(name) : std::string();
    };
    cell.Image("img_quality").SetPicture(picture(Format("quality_%d", quality)));
    cell.Image("img_item").SetPicture(picture("item_default_icon"));
    // The counts run from 99 at quality 0 down to 99 - 84 = 15 at quality 6.
    cell.Text("lbl_count").Set(cell.HasData() ? Format("%d", 99 - 14 * quality) : "");
  });
  bag.CreateCells(32);
  bag.CreateRadioBtn();
  bag.SetDataList({0, 1, 2, 3, 4, 5, 6});
  bag.SetSelected(2);
}

}  // namespace corvanth
