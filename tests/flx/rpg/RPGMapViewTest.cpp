/*
 * Drives a map view frame by frame and checks how the characters on it walk, collide, raise move
 * events and pull the camera along. A test passes object markup to load, which sets it into a
 * fixed 10 x 10 map and returns the view. Moves are requested on a sprite, and run then plays the
 * frames that carry them out. EventLog has to be attached before the request, because a refusal is
 * reported during the request itself.
 */
#include "flx/rpg/RPGMapView.hpp"

#include <gtest/gtest.h>

#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/rpg/move/RPGMoveFactory.hpp"
#include "flx/rpg/move/RPGRandomMove.hpp"
#include "flx/tmx/TMXMapLoader.hpp"

namespace {

using fl::RPGSprite;
using fl::TMXValue;

// A 10 x 10 map of 32-pixel cells. Collision tiles at (4, 2), (7, 5) and (7, 8); an event tile
// of gid 35 (tile 3 of a tileset from 33) at (2, 3).
std::string csv(std::initializer_list<std::tuple<int, int, int>> cells) {
  // Row-major, with cells counted from 1: (4, 2) lands at (2 - 1) * 10 + 3 = 13. Coordinates are
  // not checked, so they must stay within 1 to 10.
  std::vector<int> gids(100, 0);
  for (auto [x, y, gid] : cells)
    gids[(y - 1) * 10 + (x - 1)] = gid;
  std::string out;
  for (int g : gids)
    out += std::to_string(g) + ",";
  return out;
}

class RPGMapViewTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    vantor::testing::FlFixture::SetUp();
    boot();
    // The image sizes must agree with the tilesets in load: chars has 3 x 4 frames for gids 1 to
    // 12, tall 3 x 4 for 50 to 61 and ground 2 x 2 tiles for 33 to 36, so the ranges do not
    // overlap.
    writePng("rpg/chars.png", 96, 128);
    writePng("rpg/tall.png", 96, 256);
    writePng("rpg/ground.png", 64, 64);
  }

  std::shared_ptr<fl::RPGMapView> load(const std::string& objects) {
    std::string text = R"(<map width="10" height="10" tilewidth="32" tileheight="32">
      <tileset firstgid="1" name="chars" tilewidth="32" tileheight="32"><image source="chars.png"/></tileset>
      <tileset firstgid="33" name="ground" tilewidth="32" tileheight="32"><image source="ground.png"/></tileset>
      <tileset firstgid="50" name="tall" tilewidth="32" tileheight="64"><image source="tall.png"/></tileset>
      <layer name="Collision" width="10" height="10" visible="0"><data encoding="csv">)" +
                       csv({{4, 2, 33}, {7, 5, 34}, {7, 8, 33}}) + R"(</data></layer>
      <layer name="Event" width="10" height="10" visible="0"><data encoding="csv">)" +
                       csv({{2, 3, 35}}) + R"(</data></layer>
      <objectgroup name="Chars">)" +
                       objects + "</objectgroup></map>";
    auto v = std::make_shared<fl::RPGMapView>("rpg/");
    v->loadMap(fl::TMXMapLoader().loadString(text));
    return v;
  }
  // An object whose top-left corner is on cell (x, y), one cell of 32 (or a tall one of 32 x 64).
  static std::string object(const std::string& name, int x, int y, bool tall = false,
                            const std::string& props = "") {
    // A tile object is anchored at its bottom-left corner, so y is the lower edge: cell (2, 5)
    // gives x = 32 and y = 128 + 32 = 160, while a tall object at (6, 4) gives y = 96 + 64 = 160.
    int h = tall ? 64 : 32;
    return "<object name=\"" + name + "\" type=\"npc\" x=\"" + std::to_string((x - 1) * 32) +
           "\" y=\"" + std::to_string((y - 1) * 32 + h) + "\" gid=\"" + (tall ? "50" : "2") +
           "\"><properties>" + props + "</properties></object>";
  }
  static void run(fl::RPGMapView& v, int frames) {
    for (int i = 0; i < frames; ++i)
      v.onEnterFrame();
  }
};

struct EventLog {
  std::vector<std::string> types;
  std::vector<fl::RPGMoveEvent> events;
  void listen(RPGSprite& s) {
    for (const char* type : {fl::Event::MOVE_STARTED, fl::Event::MOVE_FINISHED,
                             fl::Event::MOVE_COLLISION, RPGSprite::MOVE_ON_TILE}) {
      // The listener keeps a pointer to this log, so the log must stay in place while the sprite
      // can still dispatch.
      s.addEventListener(type, fl::Delegate([this](fl::Event& e) {
                           types.push_back(e.type);
                           // Copied, so the fields can be read after the dispatch. The cast is
                           // unchecked and relies on the listed types being sent as RPGMoveEvent;
                           // a type added to the list must be too.
                           events.push_back(static_cast<fl::RPGMoveEvent&>(e));
                         }));
    }
  }
};

TEST_F(RPGMapViewTest, AStepTakesSixteenFramesOfTwoUnitsAndTurnsTheWalk) {
  auto v = load(object("Player", 2, 5));
  auto p = v->focusObject;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->mapType, TMXValue("npc"));
  EXPECT_EQ(p->getMapLoc(), (fl::MapCell{2, 5}));
  EXPECT_EQ(p->getMapSize(), (fl::MapCell{1, 1}));
  EventLog log;
  log.listen(*p);
  double x0 = p->loc().x;

  // Neither an unknown name nor "none" starts a move or leaves an event: the log checked at the
  // end holds just the one real step.
  EXPECT_FALSE(p->moveMapLoc("sideways"));
  EXPECT_FALSE(p->moveMapLoc("none"));
  EXPECT_TRUE(p->moveMapRight());
  EXPECT_TRUE(p->isCurrentAnim("walkRight"));
  EXPECT_FALSE(p->moveMapDown());  // while moving: refused, no turn
  EXPECT_EQ(p->currentDirection, "right");
  // 15 frames of 2 units make 30, still short of the cell; the sixteenth reaches 32 and ends the
  // move.
  run(*v, 15);
  EXPECT_DOUBLE_EQ(p->loc().x, x0 + 30);
  EXPECT_TRUE(p->isMoving());
  run(*v, 1);
  EXPECT_FALSE(p->isMoving());
  EXPECT_DOUBLE_EQ(p->loc().x, x0 + 32);
  EXPECT_EQ(p->getMapLoc(), (fl::MapCell{3, 5}));
  EXPECT_EQ(log.types, (std::vector<std::string>{"moveStarted", "moveFinished"}));
  EXPECT_TRUE(p->isCurrentAnim("walkRight"));  // walks on the spot until turned
}

TEST_F(RPGMapViewTest, CollisionTilesBlockAndTurnWhileTheMapEdgeDoesNot) {
  auto v = load(object("Player", 3, 2) + object("Edge", 1, 9));
  auto p = v->focusObject;
  EventLog log;
  log.listen(*p);
  auto before = p->loc();
  EXPECT_FALSE(p->moveMapRight());  // (4, 2) holds a collision tile
  EXPECT_EQ(p->currentDirection, "right");
  EXPECT_TRUE(p->isCurrentAnim("walkRight"));
  ASSERT_EQ(log.types, (std::vector<std::string>{"moveCollision"}));
  EXPECT_EQ(log.events[0].collisionMapX, 4);
  EXPECT_EQ(log.events[0].collisionMapY, 2);
  // Longer than the 16 frames of a full step, so a move that had started despite the refusal would
  // show.
  run(*v, 20);
  EXPECT_EQ(p->loc().x, before.x);

  auto edge = v->findObjectByName(TMXValue("Edge"));
  auto e = std::dynamic_pointer_cast<RPGSprite>(edge);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->moveMapLeft());  // to column 0, outside the collision layer
  run(*v, 16);
  EXPECT_EQ(e->getMapX(), 0);
}

TEST_F(RPGMapViewTest, ATallSpriteIsBlockedByEitherCellBesideIt) {
  // 1 x 2 cells: at (6, 4) its right side is (7, 4) and (7, 5); at (6, 7) it is (7, 7) and (7, 8).
  auto v =
      load(object("Upper", 6, 4, true) + object("Lower", 6, 7, true) + object("Free", 6, 1, true));
  for (const char* name : {"Upper", "Lower"}) {
    auto s = std::dynamic_pointer_cast<RPGSprite>(v->findObjectByName(TMXValue(name)));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getMapSize(), (fl::MapCell{1, 2})) << name;
    EXPECT_FALSE(s->moveMapRight()) << name;
  }
  auto free = std::dynamic_pointer_cast<RPGSprite>(v->findObjectByName(TMXValue("Free")));
  EXPECT_TRUE(free->moveMapRight());
}

TEST_F(RPGMapViewTest, CharactersBlockEachOtherButNeverThemselves) {
  auto v = load(object("Player", 5, 5) + object("Npc", 6, 5));
  auto p = v->focusObject;
  auto npc = std::dynamic_pointer_cast<RPGSprite>(v->findObjectByName(TMXValue("Npc")));
  EXPECT_EQ(v->findObjectByMapPosition(6, 5), npc);
  EXPECT_EQ(v->findObjectsByMapPosition(5, 5).size(), 1u);
  EXPECT_EQ(v->findObjectByMapPosition(1, 1), nullptr);
  // The asking sprite is left out of the search: its own cell counts as free, the neighbour's as
  // taken.
  EXPECT_FALSE(v->collisionWithObjects(p.get(), 5, 5));
  EXPECT_TRUE(v->collisionWithObjects(p.get(), 6, 5));
  EXPECT_FALSE(p->moveMapRight());
  EXPECT_TRUE(p->moveMapLeft());
  // The pairwise check makes no such exception and answers true for a sprite against itself.
  EXPECT_TRUE(npc->isCollisionByMapObject(*npc));
  EXPECT_FALSE(p->isCollisionByMapObject(*npc));
}

TEST_F(RPGMapViewTest, EndingOnAnEventTileReportsItsGidAndTileNumber) {
  auto v = load(object("Player", 2, 2));
  auto p = v->focusObject;
  EventLog log;
  log.listen(*p);
  ASSERT_TRUE(p->moveMapDown());
  run(*v, 16);
  ASSERT_EQ(log.types, (std::vector<std::string>{"moveStarted", "moveFinished", "moveOnTile"}));
  // Tile numbers count from 1 within their tileset: 35 - 33 + 1 = 3.
  EXPECT_EQ(log.events[2].gid, 35u);
  EXPECT_EQ(log.events[2].tileNo, 3);
}

TEST_F(RPGMapViewTest, TheCameraFollowsThePlayerOnlyWhenThereIsOneAndFollowingIsOn) {
  auto v = load(object("Player", 2, 2));
  for (auto& layer : v->mapLayers)
    layer->setViewSize(64, 64);
  v->onEnterFrame();
  auto p = v->focusObject;
  // The camera point lies half a view, 64 / 2 = 32, before the player on both axes.
  EXPECT_EQ(v->cameraPoint().x, p->loc().x - 32);
  EXPECT_EQ(v->cameraPoint().y, p->loc().y - 32);
  v->cameraToFocusObjectEnabled = false;
  ASSERT_TRUE(p->moveMapRight());
  run(*v, 16);
  EXPECT_EQ(v->cameraPoint().x, p->loc().x - 32 - 32);

  // Without an object named Player there is nothing to focus on, and frames leave the camera where
  // it was.
  auto none = load(object("Npc", 4, 4));
  EXPECT_EQ(none->focusObject, nullptr);
  auto at = none->cameraPoint();
  run(*none, 3);
  EXPECT_EQ(none->cameraPoint().x, at.x);
  EXPECT_EQ(none->cameraPoint().y, at.y);
}

TEST_F(RPGMapViewTest, MoveTypesMakeTheirLogicAndRandomMovesWander) {
  auto v = load(object("Player", 5, 5, false, R"(<property name="moveType" value="randomMove"/>)") +
                object("Still", 8, 8, false, R"(<property name="moveType" value="noneMove"/>)"));
  auto still = std::dynamic_pointer_cast<RPGSprite>(v->findObjectByName(TMXValue("Still")));
  EXPECT_EQ(still->moveType, "noneMove");
  EXPECT_EQ(still->moveLogic, nullptr);
  auto p = v->focusObject;
  auto logic = std::dynamic_pointer_cast<fl::RPGRandomMove>(p->moveLogic);
  ASSERT_TRUE(logic);
  EXPECT_EQ(logic->getTarget(), p);

  // Seeding before the frames run makes the walk repeatable; an unseeded one could end on its
  // starting cell and fail the check below.
  fl::RPGRandomMove::seed(7);
  auto start = p->getMapLoc();
  int steps = 0;
  p->addEventListener(fl::Event::MOVE_STARTED, fl::Delegate([&](fl::Event&) { ++steps; }));
  run(*v, 3000);
  // At 16 frames a step, 3000 frames have room for about 187 steps, so the upper bound holds even
  // for walking without a pause.
  EXPECT_GT(steps, 5);
  EXPECT_LT(steps, 200);
  EXPECT_NE(p->getMapLoc(), start);

  EXPECT_EQ(fl::RPGMoveFactory::createMove("", {}), nullptr);
  EXPECT_THROW(fl::RPGMove(fl::Params{}), fl::ProgrammingError);
  EXPECT_THROW(fl::make<RPGSprite>(fl::Params{}), fl::ProgrammingError);
}

}  // namespace
