/*
 * Builds small maps as XML text, loads them through TMXMapLoader and hands the result to
 * TMXMapView, then checks the layers, tile renderers and sprites the view made of them. view()
 * wraps a test's layers in a map with three fixed tilesets, whose images SetUp has written, so a
 * gid means the same in each test that uses it: 1 to 64 fall to A, 65 to 99 to B and 100 upwards
 * to H. Tests about image paths, size limits or map files write their own map text. Tile columns
 * and rows count from 1, and tile 0 is an empty cell.
 */
#include "flx/tmx/TMXMapView.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/display/TileGrid.hpp"
#include "flx/tmx/TMXMapLoader.hpp"

namespace {

using fl::TMXValue;

class TMXMapViewTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    vantor::testing::FlFixture::SetUp();
    boot();
    // The pixel sizes fix the tile counts the tests expect. The images have to exist before view()
    // loads a map, because tiles of a missing image draw nothing.
    writePng("maps/a.png", 64, 64);      // 2 x 2 tiles of 32
    writePng("maps/b.png", 256, 96);     // 32 px tiles, spacing 2: 8 x 3 = 24 tiles
    writePng("maps/hero.png", 96, 128);  // 3 x 4 frames of 32
  }

  // w and h size the map alone: csvLayer() still declares 4 x 3 layers. The folder given to the
  // view is the base for the image sources, so a.png is read as maps/a.png.
  std::shared_ptr<fl::TMXMapView> view(const std::string& body, int w = 4, int h = 3) {
    std::string text = "<map width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                       "\" tilewidth=\"32\" tileheight=\"32\">" + R"(
      <tileset firstgid="1" name="A" tilewidth="32" tileheight="32"><image source="a.png"/></tileset>
      <tileset firstgid="65" name="B" tilewidth="32" tileheight="32" spacing="2">
        <image source="b.png"/></tileset>
      <tileset firstgid="100" name="H" tilewidth="32" tileheight="32"><image source="hero.png"/></tileset>)" +
                       body + "</map>";
    auto v = std::make_shared<fl::TMXMapView>("maps/");
    v->loadMap(fl::TMXMapLoader().loadString(text));
    return v;
  }
  // extra lands inside the opening layer tag, so it has to be whole attributes. The csv may hold
  // fewer values than the layer has cells; several tests give just one.
  static std::string csvLayer(const std::string& name, const std::string& csv,
                              const std::string& extra = "") {
    return "<layer name=\"" + name + "\" width=\"4\" height=\"3\" " + extra +
           "><data encoding=\"csv\">" + csv + "</data></layer>";
  }
  // Reads one row back from a renderer. The numbers are the tileset's own, not gids: gid 65 comes
  // back as 1 from the renderer of B, since 65 - 65 + 1 = 1.
  static std::vector<int> row(const fl::MapSprite& s, int y) {
    std::vector<int> out;
    for (int x = 1; x <= s.grid().width(); ++x)
      out.push_back(s.getTile(x, y));
    return out;
  }
};

TEST_F(TMXMapViewTest, EachTilesetOfALayerGetsARendererHoldingOnlyItsOwnTiles) {
  // Row 1 mixes tilesets A and B, and so does row 2. A cell that belongs to one tileset must read
  // 0 in the other's renderer, or two tiles would be drawn in one place.
  auto v = view(csvLayer("G", "1,2,65,0, 4,88,89,3, 0,0,0,0"));
  ASSERT_EQ(v->layers.size(), 1u);
  auto layer = v->layers[0];
  ASSERT_EQ(layer->tilesetRenderers.size(), 2u);
  auto a = v->findLayerRendererByTileset(layer, v->tmxMap->tilesets[0]);
  auto b = v->findLayerRendererByTileset(layer, v->tmxMap->tilesets[1]);
  ASSERT_TRUE(a && b);
  // The third tileset is declared in the map but no gid of this layer reaches 100, so no renderer
  // is made for it.
  EXPECT_EQ(v->findLayerRendererByTileset(layer, v->tmxMap->tilesets[2]), nullptr);
  EXPECT_EQ(a->sheetCount(), 4);
  EXPECT_EQ(b->sheetCount(), 24);  // floor(258 / 32) x floor(98 / 32)
  EXPECT_EQ(row(*a, 1), (std::vector<int>{1, 2, 0, 0}));
  EXPECT_EQ(row(*a, 2), (std::vector<int>{4, 0, 0, 3}));
  EXPECT_EQ(row(*b, 1), (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(row(*b, 2), (std::vector<int>{0, 24, 0, 0}));  // gid 89 would be tile 25: empty
  EXPECT_EQ(a->grid().cellWidth(), 32);
  EXPECT_EQ(a->getLayer(), layer);
  EXPECT_EQ(layer->camera(), v->camera);
  // The size in pixels comes from the map: 4 x 32 = 128 across and 3 x 32 = 96 down.
  EXPECT_EQ(v->getViewSize().x, 128);
  EXPECT_EQ(v->getViewSize().y, 96);
}

// A tile layer is left out for either the visible attribute or a visible property, while the
// object group keeps its display layer despite visible="0". Left over are Shown, O and 2, in map
// order; mapLayers holds both kinds, layers and objectLayers one kind each.
TEST_F(TMXMapViewTest, HiddenTileLayersGetNoDisplayLayerWhileObjectGroupsAlwaysShow) {
  auto v = view(csvLayer("Shown", "1") + csvLayer("Zero", "1", "visible=\"0\"") +
                "<objectgroup name=\"O\" visible=\"0\"/>" +
                "<layer name=\"Prop\" width=\"4\" height=\"3\"><properties><property "
                "name=\"visible\" value=\"false\"/></properties></layer>" +
                csvLayer("2", "2"));
  EXPECT_EQ(v->mapLayers.size(), 3u);
  EXPECT_EQ(v->layers.size(), 2u);
  EXPECT_EQ(v->objectLayers.size(), 1u);
  EXPECT_EQ(v->mapLayers[1], v->objectLayers[0]);
  EXPECT_EQ(v->findLayerByName(TMXValue("Shown")), v->layers[0]);
  EXPECT_EQ(v->findLayerByName(TMXValue("Zero")), nullptr);
  EXPECT_EQ(v->findLayerByName(TMXValue("Prop")), nullptr);
  // A name that reads as a number is kept as a number, so the layer is found by 2.0 and not by the
  // text "2". Callers have to look it up with the matching type of value.
  EXPECT_EQ(v->findLayerByName(TMXValue(2.0)), v->layers[1]);
  EXPECT_EQ(v->findLayerByName(TMXValue("2")), nullptr);
}

TEST_F(TMXMapViewTest, TileObjectsBecomeSpriteSheetsStandingOnTheirPoint) {
  // The first sheetAnims value is deliberately loose: line breaks, a comma after the last index
  // and one after the last entry are all accepted. Its second entry has no name and so gets its
  // position, 2. Rect has no gid and Empty has gid 0, so neither becomes a sprite, which leaves
  // three objects out of five.
  auto v = view(R"(<objectgroup name="O">
    <object name="Hero" x="64" y="96" gid="104"><properties>
      <property name="sheetAnims" value=" {name='walk', indexes={1, 2,3,}, sec=0.25, mode='once'},
                                         {indexes={4}, sec=1}, "/>
      <property name="visible" value="0"/></properties></object>
    <object name="Hidden" x="0" y="32" gid="1"><properties>
      <property name="visible" value="false"/></properties></object>
    <object name="Rect" x="0" y="0" width="10" height="10"/>
    <object name="Empty" x="0" y="0" gid="0"/>
    <object name="Hero" x="0" y="64" gid="101"/>
  </objectgroup>)");
  ASSERT_EQ(v->objectLayers.size(), 1u);
  auto& objects = v->objectLayers[0]->objects;
  ASSERT_EQ(objects.size(), 3u);
  auto hero = v->findObjectByName(TMXValue("Hero"));
  // Two objects share this name; the single lookup gives the first in map order, the plural one
  // gives both.
  ASSERT_EQ(hero, objects[0]);
  EXPECT_EQ(v->findObjectsByName(TMXValue("Hero")).size(), 2u);
  EXPECT_TRUE(v->findObjectsByName(TMXValue("Rect")).empty());
  EXPECT_EQ(v->findObjectByName(TMXValue("Empty")), nullptr);
  EXPECT_EQ(hero->getLeft(), 64);
  // The object's y is its lower edge: 96 less the frame height of 32 puts the top at 64.
  EXPECT_EQ(hero->getTop(), 64);  // bottom-left corner at the object's point
  // Frames count from 1, so the index is 104 - 100 + 1 = 5, out of 3 x 4 = 12.
  EXPECT_EQ(hero->index(), 5);    // gid 104 in a tileset from 100
  EXPECT_EQ(hero->sheetSize(), 12);
  // The hero's visible property is "0" and still leaves it shown, whereas "false" hides the second
  // object.
  EXPECT_TRUE(hero->visible());
  EXPECT_TRUE(hero->getSheetAnim("walk"));
  EXPECT_TRUE(hero->getSheetAnim("2"));  // named by its place
  EXPECT_FALSE(objects[1]->visible());
  EXPECT_EQ(hero->getLayer(), v->objectLayers[0]);
}

TEST_F(TMXMapViewTest, MalformedSheetAnimsAndEscapingImagePathsStopTheLoading) {
  // In turn: no indexes, no sec, an index below the first frame, text after the entry, a doubled
  // comma, and an entry without braces. Each must throw while loading, so a bad animation is found
  // before the map is shown.
  for (const char* anims : {"{name='a', sec=1}", "{indexes={1}}", "{indexes={0}, sec=1}",
                            "{indexes={1}, sec=1} x", "{indexes={1}, sec=1,,}", "name='a'"}) {
    std::string body = std::string(R"(<objectgroup><object x="0" y="0" gid="1"><properties>)") +
                       "<property name=\"sheetAnims\" value=\"" + anims +
                       "\"/></properties></object></objectgroup>";
    EXPECT_THROW(view(body), fl::TMXError) << anims;
  }
  // An image path may not leave the base folder. The third source goes down one folder and up two,
  // so a check for a leading ".." alone would miss it, and the last uses a backslash as separator.
  for (const char* source : {"../a.png", "/etc/a.png", "x/../../a.png", "..\\a.png"}) {
    std::string text = std::string(R"(<map width="1" height="1" tilewidth="32" tileheight="32">
      <tileset firstgid="1" tilewidth="32" tileheight="32"><image source=")") +
                       source + R"("/></tileset><layer width="1" height="1">
      <data encoding="csv">1</data></layer></map>)";
    fl::TMXMapView v("maps/");
    EXPECT_THROW(v.loadMap(fl::TMXMapLoader().loadString(text)), fl::TMXError) << source;
  }
  fl::TMXMapView huge("maps/");
  // 100000 x 100000 is ten thousand million cells, more than a 32-bit count can hold. The map has
  // no layers at all, so the refusal rests on its declared size.
  EXPECT_THROW(huge.loadMap(fl::TMXMapLoader().loadString(
                   R"(<map width="100000" height="100000" tilewidth="32" tileheight="32"/>)")),
               fl::TMXError);
  // A missing tileset image is no programming error: its tiles draw nothing.
  fl::TMXMapView missing("nowhere/");
  EXPECT_NO_THROW(missing.loadMap(fl::TMXMapLoader().loadString(
      R"(<map width="1" height="1"><tileset firstgid="1" tilewidth="32"
                tileheight="32"><image source="a.png"/></tileset><layer width="1" height="1">
                <data encoding="csv">1</data></layer></map>)")));
}

// Each (layer, tileset) pair takes a grid of the map's size; their sum has a ceiling.
TEST_F(TMXMapViewTest, TheTileGridsOfAllRenderersStopAtTheViewLimit) {
  const std::string side = "2048";  // 2048 x 2048: the largest map a view takes
  auto layer = [&](const char* gid) {
    return "<layer width=\"" + side + "\" height=\"" + side + "\"><data encoding=\"csv\">" + gid +
           "</data></layer>";
  };
  auto text = [&](const std::string& layers) {
    return "<map width=\"" + side + "\" height=\"" + side + R"(" tilewidth="32" tileheight="32">
      <tileset firstgid="1" name="A" tilewidth="32" tileheight="32"><image source="a.png"/>
      </tileset>)" +
           layers + "</map>";
  };
  // Ties the test to the limit: two full-sized grids fill it exactly and must still load, and the
  // third layer goes over. If either constant changes, this stops the build instead of leaving the
  // test to check the wrong count.
  static_assert(fl::TMXMapView::MAX_RENDERER_CELLS == 2 * fl::TileGrid::MAX_CELLS);
  fl::TMXMapView two("maps/");
  two.loadMap(fl::TMXMapLoader().loadString(text(layer("1") + layer("2"))));
  EXPECT_EQ(two.layers.size(), 2u);
  fl::TMXMapView three("maps/");
  try {
    // The three layers use one tileset, yet each needs its own grid, so three grids are asked for.
    // The message is compared because other map errors have the same type.
    three.loadMap(fl::TMXMapLoader().loadString(text(layer("1") + layer("2") + layer("3"))));
    ADD_FAILURE() << "a third map-sized grid was made";
  } catch (const fl::TMXError& e) {
    EXPECT_STREQ(e.what(), "Map needs too many tile grids!");
  }
}

TEST_F(TMXMapViewTest, TheSceneDrawsTheDisplayLayersInMapOrder) {
  // An empty object group sits between the tile layers: it still takes a place in the drawing
  // order, which a list of tile layers followed by object layers would get wrong.
  auto v = view(csvLayer("G", "1") + "<objectgroup/>" + csvLayer("H", "2"));
  auto scene = fl::make<fl::Scene>();
  v->setScene(scene);
  // The view holds the scene weakly, so the local pointer is what keeps it alive here.
  EXPECT_EQ(v->scene.lock(), scene);
  auto table = scene->getRenderTable();
  ASSERT_EQ(table.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(table[i], v->mapLayers[i]) << i;
}

TEST_F(TMXMapViewTest, MapFilesAreFoundThroughTheSearchPaths) {
  std::filesystem::create_directories(tempDir() / "levels");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the loader opens it.
  std::ofstream(tempDir() / "levels" / "one.tmx")
      << R"(<map width="2" height="1"><layer name="L" width="2" height="1">)"
      << R"(<data encoding="csv">3,4</data></layer></map>)";
  fl::resourceManager().addPath("levels");
  fl::TMXMapLoader loader;
  auto map = loader.loadFile("one.tmx");
  EXPECT_EQ(map->layers.at(0)->tiles, (std::vector<uint32_t>{3, 4}));
  try {
    loader.loadFile("two.tmx");
    ADD_FAILURE() << "loaded a missing file";
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "File not found error!");
  }
}

TEST_F(TMXMapViewTest, ScrollingClampsTheViewIntoTheMap) {
  auto v = view(csvLayer("G", "1"), 30, 25);  // 960 x 800 pixels
  // The scroll limits are the map size less this view size: 960 - 320 = 640 across and 800 - 480 =
  // 320 down. Centring on (480, 400) takes off half the view, giving (320, 160).
  v->layers[0]->setViewSize(320, 480);
  struct Case {
    double x, y, cx, cy;
    bool centre;
  } cases[] = {{-10, 900, 0, 320, false},
               {900, 100, 640, 100, false},
               {480, 400, 320, 160, true},
               {100, 50, 100, 50, false}};
  for (const auto& c : cases) {
    c.centre ? v->scrollCameraToCenter(c.x, c.y) : v->scrollCamera(c.x, c.y);
    EXPECT_EQ(v->cameraPoint().x, c.cx) << c.x << "," << c.y;
    EXPECT_EQ(v->cameraPoint().y, c.cy) << c.x << "," << c.y;
    // The camera's location is the view's centre.
    EXPECT_EQ(v->camera->loc().x, c.cx + 160);
    EXPECT_EQ(v->camera->loc().y, c.cy + 240);
  }
  auto narrow = view(csvLayer("G", "1"), 200 / 32, 25);  // 192 pixels wide
  narrow->layers[0]->setViewSize(320, 480);
  // The map is 128 pixels narrower than the view, so the limits cross: lower 0, upper -128.
  // Raising 50 to at least 0 and then cutting it to at most -128 gives -128; the other order would
  // give 0.
  narrow->scrollCamera(50, 0);
  EXPECT_EQ(narrow->cameraPoint().x, 192 - 320);  // the upper bound wins, below 0
}

TEST_F(TMXMapViewTest, UpdateGidWritesTheModelAndEveryRenderer) {
  auto v = view(csvLayer("G", "1,2,0,0"));
  auto layer = v->layers[0];
  ASSERT_EQ(layer->tilesetRenderers.size(), 1u);
  auto a = layer->tilesetRenderers[0].sprite;

  // Starts from the cells 1, 2, 0, 0 and edits them one by one. Each call writes the gid into the
  // map layer and sets the cell in each renderer, clearing it in those whose tileset does not own
  // the gid.
  v->updateGid(TMXValue("G"), 1, 1, 0);  // empties the cell, makes no renderer
  EXPECT_EQ(a->getTile(1, 1), 0);
  EXPECT_EQ(layer->tilesetRenderers.size(), 1u);

  v->updateGid(layer, 2, 1, 66);  // a tileset without a renderer yet gets one, drawn on top
  EXPECT_EQ(layer->mapLayer->getGid(2, 1), 66u);
  ASSERT_EQ(layer->tilesetRenderers.size(), 2u);
  auto b = layer->tilesetRenderers[1].sprite;
  // Gid 66 is tile 2 of B. The old tile 2 of A must go from the same cell, or both would be drawn.
  EXPECT_EQ(a->getTile(2, 1), 0);
  EXPECT_EQ(b->getTile(2, 1), 2);
  EXPECT_EQ(b->getTile(1, 1), 0);

  v->updateGid(layer, 3, 1, 4);
  EXPECT_EQ(a->getTile(3, 1), 4);
  EXPECT_EQ(b->getTile(3, 1), 0);

  v->updateGid(TMXValue("nothing"), 1, 1, 3);  // an unknown name changes nothing
  EXPECT_EQ(layer->mapLayer->getGid(1, 1), 0u);
  // Column 5 lies outside a layer four columns wide. A bad position throws, unlike an unknown
  // layer name, which is ignored.
  EXPECT_THROW(v->updateGid(layer, 5, 1, 1), fl::ProgrammingError);
  EXPECT_EQ(a->getTile(4, 1), 0);
}

}  // namespace
