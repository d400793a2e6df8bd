// The dialog scene's kinds, their boards and buttons, what each button calls on the game
// controller, the back key on each kind, and what the scene leaves behind when it goes.
#include "screens/dialog/DialogScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/WLP.hpp"
#include "eng/io/Files.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/modes/ModesTable.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogFixture.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/save/GameData.hpp"

namespace vantor::testing {
namespace {

using Calls = std::vector<std::string>;

// Each test runs against one DialogWorld booted by SetUp, opens a dialog from a record that
// params() fills in, and taps a button or presses the back key. Calls on the game controller land
// in the world's game->calls, and the record's own callbacks land in events, so a test reads both
// lists to see what a button did. Tests that go through a table call fresh() for each row, which
// replaces the world but leaves events as it is.
class DialogSceneTest : public ::testing::Test {
 protected:
  // When the skip is taken it leaves SetUp with world_ still null. GoogleTest then does not run
  // the test body, so w() is not reached without a world.
  void SetUp() override {
    if (!vantor::testing::Harness::hasGeneratedAssets())
      GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
    fresh();
  }
  // One world at a time: the old one goes before the new one boots.
  DialogWorld& fresh() {
    // Assigning the result of make_unique alone would construct the new world while the old one
    // still lived, so the pointer is emptied first.
    world_.reset();
    world_ = std::make_unique<DialogWorld>();
    return *world_;
  }
  // The reference goes stale at the next fresh(), so callers in a loop take a new one for each
  // row.
  DialogWorld& w() { return *world_; }
  // Each callback writes its name, with " (open)" added if the dialog was still up when it ran;
  // that suffix is how the tests tell closing first from calling first. The lambdas ask w() when
  // they run, so they see the world of that moment and not the one in place when the record was
  // made. Passing nullopt leaves the title absent, which is a different case from an empty string.
  std::shared_ptr<shell::DialogParams> params(const std::string& id,
                                              std::optional<std::string> title = "Title") {
    auto p = std::make_shared<shell::DialogParams>();
    p->dialogId = id;
    p->title = std::move(title);
    p->msgTxt = "Body";
    p->animation = "popIn";
    p->callback = [this] { events.push_back(w().dialogOpen() ? "callback (open)" : "callback"); };
    p->onYesClick = [this] { events.push_back(w().dialogOpen() ? "yes (open)" : "yes"); };
    p->onNoClick = [this] { events.push_back(w().dialogOpen() ? "no (open)" : "no"); };
    p->onContinueGameClick = [this] {
      events.push_back(w().dialogOpen() ? "cont (open)" : "cont");
    };
    p->onNewGameClick = [this] { events.push_back(w().dialogOpen() ? "new (open)" : "new"); };
    return p;
  }
  // A second save keeps the first copy as the backup.
  static bool settingsSaved() {
    // Looks only for the file on disk, so a change held in memory does not count as saved.
    return std::filesystem::exists(shell::GameData::pathOf("config-data"));
  }
  static bool settingsSavedTwice() {
    return std::filesystem::exists(eng::backupPathFor(shell::GameData::pathOf("config-data")));
  }

  std::unique_ptr<DialogWorld> world_;
  // Survives fresh(), so a test with several rows clears it before each one.
  Calls events;
};

TEST_F(DialogSceneTest, EachKindBuildsItsBoardTitleAndButtons) {
  struct Case {
    const char* id;
    // Written as a positive size; the board sprite itself carries a negative y scale, hence the
    // minus sign in the check below.
    double boardScaleY;
    bool closeButton;
    std::vector<const char*> buttons;
  } cases[] = {
      {"credits", 1.1, true, {"CLOSE-BUTTON.png"}},
      {"options", 1.1, true, {"CLOSE-BUTTON.png", "musicVolumeKnob", "Auto Hint"}},
      {"pauseGame",
       1.1,
       true,
       {"CLOSE-BUTTON.png", "MENU-BUTTON.png", "HELP-BUTTON.png", "musicVolumeKnob", "Auto Hint"}},
      {"gameOver", 0.7, false, {"MENU-BUTTON.png", "CONTINUE-BUTTON.png"}},
      {"yesNo", 0.7, false, {"YES-BUTTON.png", "NO-BUTTON.png"}},
      {"newGameConfirm",
       0.7,
       true,
       {"CLOSE-BUTTON.png", "CONTINUE-BUTTON.png", "NEW-GAME-BUTTON.png"}},
      {"msg", 0.7, true, {"CLOSE-BUTTON.png"}},  // one word: the board fits it, never smaller
  };
  // The names looked for in each kind, so that a button which should not be there fails the test
  // as surely as a missing one.
  const std::vector<const char*> every{"CLOSE-BUTTON.png",    "MENU-BUTTON.png", "HELP-BUTTON.png",
                                       "CONTINUE-BUTTON.png", "YES-BUTTON.png",  "NO-BUTTON.png",
                                       "NEW-GAME-BUTTON.png", "musicVolumeKnob", "Auto Hint"};
  for (const Case& c : cases) {
    DialogWorld& world = fresh();
    auto p = params(c.id);
    // Passes the opposite of what is expected. If the scene merely kept the opener's flag, the
    // check after opening would fail for each row.
    p->showCloseButton = !c.closeButton;  // whatever the opener passes, the scene decides
    p->mode = base::GameMode::Arcade;
    ASSERT_TRUE(world.open(p)) << c.id;
    const auto& shown = world.shown();
    EXPECT_EQ(p->showCloseButton, c.closeButton) << c.id;
    EXPECT_EQ(world.dialog()->hasCloseButton(), c.closeButton) << c.id;
    EXPECT_EQ(world.dialog()->topDialogParams(), p) << c.id;
    EXPECT_DOUBLE_EQ(shown.basicDialog.board->scl().y, -c.boardScaleY) << c.id;
    ASSERT_TRUE(shown.basicDialog.title) << c.id;
    for (const char* name : every) {
      // The names are C strings, so one side is made a std::string to compare the text and not the
      // addresses.
      const bool expected = std::find_if(c.buttons.begin(), c.buttons.end(), [&](const char* b) {
                              return std::string(b) == name;
                            }) != c.buttons.end();
      // For yesNo this expects the YES and NO buttons to be found and the other seven names to
      // give null.
      EXPECT_EQ(world.part(name) != nullptr, expected) << c.id << " " << name;
    }
  }
}

TEST_F(DialogSceneTest, TitlesOfTheKindsThatWriteTheirOwn) {
  // The cast value 7 and an absent mode both take the ScorePanic title, so that title is the
  // fallback for a mode that is neither Arcade nor Endless.
  const std::pair<std::optional<base::GameMode>, const char*> modes[] = {
      {base::GameMode::Arcade, "Arcade"},
      {base::GameMode::Endless, "Zen"},
      {base::GameMode::ScorePanic, "Score Panic"},
      {static_cast<base::GameMode>(7), "Score Panic"},
      {std::nullopt, "Score Panic"}};
  for (const auto& [mode, title] : modes) {
    DialogWorld& world = fresh();
    // The title passed in must not appear, since this kind takes its title from the mode.
    auto p = params("newGameConfirm", "ignored");
    p->mode = mode;
    world.open(p);
    EXPECT_EQ(world.shown().basicDialog.title->getText(), title);
  }
  // Credits opened without a title falls back to its own text.
  DialogWorld& world = fresh();
  world.open(params("credits", std::nullopt));
  EXPECT_EQ(world.shown().basicDialog.title->getText(), "About Us");
}

// An empty title and an absent one differ: the first makes a label with no text, the second makes
// no label at all, so code reading the title must allow for null.
TEST_F(DialogSceneTest, MessageTitlesAbsentOrEmpty) {
  w().open(params("msg", ""));
  ASSERT_TRUE(w().shown().basicDialog.title) << "an empty title still gets its label";
  EXPECT_EQ(w().shown().basicDialog.title->getText(), "");
  EXPECT_TRUE(w().dialog()->hasCloseButton());
  DialogWorld& untitled = fresh();
  // An id other than msg is used here, and the dialog still comes up as a message with a board
  // fitted to its text.
  untitled.open(params("rockPhase2", std::nullopt));
  EXPECT_FALSE(untitled.shown().basicDialog.title);
  EXPECT_DOUBLE_EQ(untitled.shown().basicDialog.board->scl().y, -0.7) << "fitted to one word";
}

// The shown dialog's label of that text.
const fl::TextLabel* labelOf(const DialogWorld& world, const std::string& text) {
  // Looks at the group's direct children only and gives the first label whose text matches
  // exactly. The raw pointer is good only while the dialog keeps that label.
  for (const auto& child : world.shown().group->getChildren())
    if (auto label = std::dynamic_pointer_cast<fl::TextLabel>(child);
        label && label->getText() == text)
      return label.get();
  // Null tells the caller that no label has this text, so it must be checked before use.
  return nullptr;
}

// Top and bottom of a display object on the dialog layer (scaled about its location).
std::pair<double, double> spanOf(const fl::Sprite& board) {
  // The absolute value is needed because the board is flipped: with a height of 400 and a y scale
  // of -0.7 the half height is 140, where the signed scale would swap top and bottom.
  const double h = board.getHeight() * std::abs(board.scl().y) / 2;
  return {board.loc().y - h, board.loc().y + h};
}

// Opens the four rock messages on each test device and measures the board against its text and its
// close button. The sizes come from the live objects, so a longer message or another font shows up
// here as text that is cut off or runs over the board's edge.
TEST_F(DialogSceneTest, ARockMessageTakesABoardAsTallAsItsTextBetweenTheSmallAndTheNormal) {
  for (const TestDevice& device : allDevices()) {
    // Starts above the largest board scale, 1.1, so that phase 1 passes the comparison with the
    // phase before it.
    double lastScale = 2;
    for (int phase = 1; phase <= 4; ++phase) {
      SCOPED_TRACE(std::string(device.name) + " phase " + std::to_string(phase));
      // The old world goes first here as in fresh(), which cannot be used because it takes no
      // device.
      world_.reset();
      world_ = std::make_unique<DialogWorld>(device);
      auto p = params("msg", "");
      p->msgTxt = play::arcadeRockMessage(phase);
      ASSERT_TRUE(w().open(p));
      const fl::Sprite& board = *w().shown().basicDialog.board;
      // Takes out the flip and the device's global scale, which leaves a number that can be held
      // against 0.7 and 1.1 on each device.
      const double scale = -board.scl().y / base::GLOBAL_SCALE_Y();
      EXPECT_GE(scale, 0.7);
      EXPECT_LE(scale, 1.1);
      const fl::TextLabel* text = labelOf(w(), p->msgTxt);
      ASSERT_TRUE(text);
      EXPECT_FALSE(text->more()) << "all of it shows";
      // The text stands inside the board's pane, clear of the close button on its corner.
      const auto [top, bottom] = spanOf(board);
      const auto& close = *w().shown().basicDialog.btnClose;
      // The label's top and bottom are offsets from its location before scaling, so they are
      // scaled first and then added to the location.
      const double textTop = text->loc().y + text->getTop() * std::abs(text->scl().y);
      const double textBottom = text->loc().y + text->getBottom() * std::abs(text->scl().y);
      EXPECT_GT(textTop, close.loc().y) << "below the close button's middle";
      // The close button sits on the board's top-right corner, moved in by an eighth of the
      // board's half-width at most, on the downscaled Android phone too.
      const double half = board.getWidth() * std::abs(board.scl().x) / 2;
      // Measures from the board's right edge to the button's centre, with the board centred on x
      // 0. For a half width of 240 the button may sit at most 30 inside the edge.
      EXPECT_LE(half - close.loc().x, half / 8);
      // The distance down from the top edge has the same limit, also taken from the half width and
      // not from the height.
      EXPECT_LE(close.loc().y - top, half / 8);
      EXPECT_GT(textTop, top);
      EXPECT_LT(textBottom, bottom);
      // Phase 1 explains the most; the later phases say less on a smaller board.
      if (phase <= 2) {
        // Only the step from phase 1 to phase 2 must shrink the board; phases 3 and 4 are held to
        // the range alone.
        EXPECT_LT(scale, lastScale);
      }
      lastScale = scale;
    }
  }
}

// The row of buttons moves up or down with the board's y scale, while its x position is the plain
// layout value.
TEST_F(DialogSceneTest, YesNoButtonsFollowTheBoardScale) {
  const auto& L = screens::dialogLayout();
  for (std::optional<bool> small :
       {std::optional<bool>(), std::optional(true), std::optional(false)}) {
    DialogWorld& world = fresh();
    auto p = params("yesNo");
    p->smallBoard = small;
    world.open(p);
    // An absent smallBoard counts as true, so only an explicit false gives the 1.1 board.
    const double sy = small.value_or(true) ? 0.7 : 1.1;
    EXPECT_DOUBLE_EQ(world.part("YES-BUTTON.png")->loc().y, L.DIALOG_BTN_POS_Y * sy);
    EXPECT_DOUBLE_EQ(world.part("NO-BUTTON.png")->loc().x, L.DIALOG_BTN_RIGHT_POS_X);
  }
}

// Taps the close button on the kinds that have one. The pause dialog alone also calls the
// controller, to resume the game.
TEST_F(DialogSceneTest, CloseButtonsCloseAtOnceThenRunTheCallback) {
  struct Case {
    const char* id;
    Calls game;
  } cases[] = {{"pauseGame", {"resumeGame"}},
               {"options", {}},
               {"msg", {}},
               {"credits", {}},
               {"newGameConfirm", {}}};
  for (const Case& c : cases) {
    DialogWorld& world = fresh();
    events.clear();
    world.open(params(c.id));
    // Cleared after opening, so that the list holds only what the tap causes.
    world.game->calls.clear();
    world.tapPart("CLOSE-BUTTON.png");
    EXPECT_FALSE(world.dialogOpen()) << c.id;
    EXPECT_EQ(world.game->calls, c.game) << c.id;
    // A plain "callback" without " (open)" proves that the dialog was already gone when the
    // record's callback ran.
    EXPECT_EQ(events, Calls{"callback"}) << c.id << ": after the scene has closed";
  }
}

// The continue button of gameOver is left out of this table because it closes only after a
// pop-out; the retry test below follows it through time.
TEST_F(DialogSceneTest, ButtonRowsCloseThenCallWhatTheySay) {
  struct Case {
    const char* id;
    const char* button;
    Calls game;
    Calls events;
  } cases[] = {
      {"pauseGame", "MENU-BUTTON.png", {"endGame save", "openMenuScene playing"}, {}},
      {"gameOver", "MENU-BUTTON.png", {"endGame save", "openMenuScene playing"}, {}},
      {"yesNo", "YES-BUTTON.png", {}, {"yes"}},
      {"yesNo", "NO-BUTTON.png", {}, {"no"}},
      {"newGameConfirm", "CONTINUE-BUTTON.png", {}, {"cont"}},
      {"newGameConfirm", "NEW-GAME-BUTTON.png", {}, {"new"}},
  };
  for (const Case& c : cases) {
    DialogWorld& world = fresh();
    events.clear();
    world.open(params(c.id));
    world.game->calls.clear();
    world.tapPart(c.button);
    EXPECT_FALSE(world.dialogOpen()) << c.id << " " << c.button;
    EXPECT_EQ(world.game->calls, c.game) << c.id << " " << c.button;
    EXPECT_EQ(events, c.events) << c.id << " " << c.button;
  }
}

// The order matters to both calls: endGame has to find the dialog still open, and openMenuScene
// has to find it closed.
TEST_F(DialogSceneTest, MenuEndsTheGameBeforeTheSceneClosesAndOpensTheMenuAfter) {
  w().open(params("pauseGame"));
  Calls seen;
  w().game->calls.clear();
  // The recording controller writes down whether the dialog was open at each call.
  struct Probe : RecordingGameHandler {
    DialogWorld* world;
    void endGame(bool save) override {
      RecordingGameHandler::endGame(save);
      calls.push_back(world->dialogOpen() ? "open" : "closed");
    }
    void openMenuScene(std::optional<bool> playing) override {
      RecordingGameHandler::openMenuScene(playing);
      calls.push_back(world->dialogOpen() ? "open" : "closed");
    }
  };
  auto probe = std::make_shared<Probe>();
  // The pointer has no initial value, so it must be set before the tap makes the controller call
  // through it.
  probe->world = &w();
  // From here on calls go to the probe, which is why the check reads probe->calls and not the
  // world's own recorder.
  play::setGameHandler(probe);
  w().tapPart("MENU-BUTTON.png");
  EXPECT_EQ(probe->calls, (Calls{"endGame save", "open", "openMenuScene playing", "closed"}));
}

TEST_F(DialogSceneTest, DontCloseDialogKeepsYesNoOpen) {
  auto p = params("yesNo");
  // With this flag the buttons only run their callbacks. The second tap can work at all only
  // because the first left the dialog open.
  p->dontCloseDialog = true;
  w().open(p);
  w().tapPart("YES-BUTTON.png");
  w().tapPart("NO-BUTTON.png");
  EXPECT_TRUE(w().dialogOpen());
  EXPECT_EQ(events, (Calls{"yes (open)", "no (open)"}));
}

TEST_F(DialogSceneTest, RetryPopsOutThenRestartsTheLevelOneSecondAfterTheClick) {
  // The retry goes through the play context, so the mode of the running game is supplied before
  // the dialog opens.
  play::playContext().flow.gameMode = [] { return base::GameMode::ScorePanic; };
  w().open(params("gameOver"));
  w().game->calls.clear();
  w().tapPart("CONTINUE-BUTTON.png");  // clicks on the last step
  EXPECT_TRUE(w().dialogOpen()) << "the pop-out runs";
  // The dialog is still on screen here but already on its way out, so open and settled are not the
  // same state.
  EXPECT_TRUE(fl::SceneManager::get().isTransitioning());
  // The runs add up to 0.3, 0.45, 0.9 and 1.05 seconds after the click. They stand on either side
  // of the two moments that matter, the end of the pop-out at 0.4 and the restart at 1.
  w().run(0.3);
  EXPECT_TRUE(w().dialogOpen());
  w().run(0.15);
  EXPECT_FALSE(w().dialogOpen()) << "gone once the 0.4 s pop-out has run";
  w().run(0.45);
  EXPECT_TRUE(w().game->calls.empty()) << "0.9 s after the click";
  w().run(0.15);
  // The game is ended without saving before the retry, and both calls wait for the full second;
  // closing the dialog triggers neither.
  EXPECT_EQ(w().game->calls, (Calls{"endGame no save", "retryGame 2"}));
}

// The recorder opens no scene of its own here, so this shows that the help button itself does not
// close the dialog.
TEST_F(DialogSceneTest, HelpOpensThroughTheControllerAndTheDialogStays) {
  w().open(params("pauseGame"));
  w().tapPart("HELP-BUTTON.png");
  EXPECT_EQ(w().game->calls, Calls{"showHelp"});
  EXPECT_TRUE(w().dialogOpen());
}

// A help scene as the back key sees it: its close closes it.
class FakeHelp : public fl::SceneModule, public shell::HelpSceneHandler {
 public:
  std::shared_ptr<shell::HelpParams> openParams() const override { return params; }
  // Ignores the record it is given and closes the current scene, which is the help scene while it
  // lies on top.
  void onCloseClick(std::shared_ptr<shell::HelpParams>) override {
    fl::SceneManager::get().closeScene();
  }
  std::shared_ptr<shell::HelpParams> params = std::make_shared<shell::HelpParams>();
};

TEST_F(DialogSceneTest, PauseThenHelpThenBackReturnsToThePausedGame) {
  // Makes the recorder open a scene when showHelp is called, so that the pause dialog really gets
  // something on top of it.
  w().game->onShowHelp = [] {
    fl::SceneOpenParams open;
    open.handler = std::make_shared<FakeHelp>();
    // The back key needs this entry to find the help scene, and the entry expires by itself once
    // that scene is gone.
    shell::gameScenes().help =
        fl::SceneManager::get().openScene(shell::HELP_SCENE, std::move(open));
  };
  w().open(params("pauseGame"));
  w().tapPart("HELP-BUTTON.png");
  ASSERT_FALSE(shell::gameScenes().help.expired());
  // The first press belongs to the help scene. It must not reach the pause dialog below, which
  // would resume the game under the player's eyes.
  EXPECT_TRUE(w().backKey());
  EXPECT_TRUE(shell::gameScenes().help.expired());
  EXPECT_EQ(fl::SceneManager::get().getCurrentScene(), shell::gameScenes().dialog.lock())
      << "the pause dialog is on top again";
  EXPECT_EQ(w().game->calls, Calls{"showHelp"}) << "the game stays frozen";
  EXPECT_TRUE(w().backKey());
  EXPECT_FALSE(w().dialogOpen());
  EXPECT_EQ(w().game->calls, (Calls{"showHelp", "resumeGame"}));
}

// The kinds with a close button act as if it were tapped. The two without one stay open and call
// nothing, yet still report the key as used, so it goes no further.
TEST_F(DialogSceneTest, BackKeyActsAsTheCloseButtonAndIsConsumedEverywhere) {
  struct Case {
    const char* id;
    bool closes;
    Calls game;
    Calls events;
  } cases[] = {
      {"pauseGame", true, {"resumeGame"}, {"callback"}},
      {"msg", true, {}, {"callback"}},
      {"credits", true, {}, {"callback"}},
      {"options", true, {}, {"callback"}},
      {"newGameConfirm", true, {}, {"callback"}},
      {"gameOver", false, {}, {}},
      {"yesNo", false, {}, {}},
  };
  for (const Case& c : cases) {
    DialogWorld& world = fresh();
    events.clear();
    world.open(params(c.id));
    world.game->calls.clear();
    EXPECT_TRUE(world.backKey()) << c.id << ": consumed";
    EXPECT_EQ(!world.dialogOpen(), c.closes) << c.id;
    EXPECT_EQ(world.game->calls, c.game) << c.id;
    EXPECT_EQ(events, c.events) << c.id;
  }
}

// The refused open must leave no trace: one dialog in the list, and the same record on top as
// before.
TEST_F(DialogSceneTest, AnOpenDialogRefusesASecondAndStaysAsItWas) {
  auto first = params("options");
  ASSERT_TRUE(w().open(first));
  EXPECT_FALSE(w().open(params("gameOver")));
  EXPECT_EQ(w().dialog()->dialogs().size(), 1u);
  EXPECT_EQ(w().dialog()->topDialogParams(), first);
}

TEST_F(DialogSceneTest, ATouchBesideTheButtonsChangesNothing) {
  w().open(params("msg"));
  w().tapAt(0, 0);
  w().tapAt(0, 400);
  EXPECT_TRUE(w().dialogOpen());
  EXPECT_TRUE(events.empty());
}

// A fresh world for each kind starts with no settings file, so a file found after closing comes
// from that closing.
TEST_F(DialogSceneTest, ClosingSavesTheSettingsOnlyForOptionsAndPauseAndOnce) {
  for (const char* id : {"options", "pauseGame", "msg", "gameOver", "credits", "yesNo"}) {
    DialogWorld& world = fresh();
    const bool saves = std::string(id) == "options" || std::string(id) == "pauseGame";
    world.open(params(id));
    EXPECT_FALSE(settingsSaved()) << id;
    // Closes through the scene manager and not by a button, which ties the save to the scene going
    // away, whatever the reason.
    fl::SceneManager::get().closeScene();
    EXPECT_EQ(settingsSaved(), saves) << id;
    EXPECT_FALSE(settingsSavedTwice()) << id;
  }
}

TEST_F(DialogSceneTest, TeardownLeavesNoLayerAtlasOrSceneEntry) {
  // Taken before opening, so the test compares differences and does not depend on how many layers
  // the world itself puts there.
  const size_t frontBefore = fl::SceneManager::get().getFrontLayerSize();
  w().open(params("credits"));
  EXPECT_EQ(shell::gameScenes().dialog.lock(),
            fl::SceneManager::get().findSceneByName(shell::DIALOG_SCENE));
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), frontBefore + 3) << "dim, dialog, list";
  EXPECT_TRUE(shell::atlasRegistry().isLoaded(shell::getDialogAssetId()));
  // After the tap each thing gained on opening has to be given back: the three layers, the scene
  // entry and the dialog atlas.
  w().tapPart("CLOSE-BUTTON.png");
  EXPECT_EQ(fl::SceneManager::get().getFrontLayerSize(), frontBefore);
  EXPECT_TRUE(shell::gameScenes().dialog.expired());
  EXPECT_FALSE(shell::atlasRegistry().isLoaded(shell::getDialogAssetId()));
}

// Opening the scene by name with no record at all must not fail; it gives one dialog with a close
// button and no title.
TEST_F(DialogSceneTest, NoRecordOpensAnEmptyMessage) {
  ASSERT_TRUE(fl::SceneManager::get().openScene(shell::DIALOG_SCENE));
  EXPECT_TRUE(w().dialog()->hasCloseButton());
  EXPECT_FALSE(w().dialog()->dialogs().back().basicDialog.title);
}

}  // namespace
}  // namespace vantor::testing
