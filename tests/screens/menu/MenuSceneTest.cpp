// The main menu's behaviour: when it takes clicks, what it offers on opening, where each button
// leads and what its timers do once it has gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ScreensFixture.hpp"
#include "eng/core/Engine.hpp"
#include "fl/manager/SceneManager.hpp"
#include "screens/menu/MenuScene.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/BackKeyRule.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/atlas/AtlasRegistry.hpp"
#include "shell/save/GameData.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

using screens::MenuScene;
// One frame at 60 a second. Tests run to one step before a moment, check that nothing has happened
// yet, then run one more step.
constexpr double kStep = 1.0 / 60;

// Keeps the opened menu scene beside the reference to its module, and turns button places into
// taps on the button layer.
class MenuSceneTest : public ScreensFixture {
 protected:
  // The module is reached through the scene kept in menu. A test that looks at it after the menu
  // has been left must also hold the scene handler, as the two teardown tests do.
  MenuScene& openMenuModule() {
    menu = openMenu();
    return moduleOf<MenuScene>(menu);
  }
  // The window point of a button on the menu's button layer.
  void tapButton(MenuScene& m, const fl::DisplayObject& button) {
    // A button inside a group is placed relative to that group, so the parent's place is added: a
    // button at x 10 in a group at x -200 is tapped at -190. Only one level of parent is counted.
    const auto parent = button.getParent();
    const double x = button.loc().x + (parent ? parent->loc().x : 0);
    const double y = button.loc().y + (parent ? parent->loc().y : 0);
    tapAt(*m.buttonLayer(), x, y);
  }
  size_t dialogsOpened() const { return openedDialogs().size(); }

  std::shared_ptr<fl::Scene> menu;
};

// One start of the game: the device and its saved past, then the second at which the menu should
// unlock and whether the sign-in prompt should open.
struct StartCase {
  const char* name;
  const char* os;
  const char* maker;
  bool rewardsDue;
  bool promptedBefore;
  double unlockAt;
  bool prompt;
};

TEST_F(MenuSceneTest, UnlockTimeAndTheOpeningOfferFollowTheDeviceAndTheRewardCheck) {
  // Only the first row gets the prompt. Each of the others changes one thing that holds it back:
  // an earlier prompt, an Amazon device, iOS, or a due reward, which also moves the unlock from
  // 1.0 to 1.3 s.
  const StartCase cases[] = {
      {"Android first start", "Android", "", false, false, 1.0, true},
      {"Android after the prompt", "Android", "", false, true, 1.0, false},
      {"Amazon device", "Android", "Amazon", false, false, 1.0, false},
      {"iOS", "iOS", "", false, false, 1.0, false},
      {"reward due", "Android", "", true, false, 1.3, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    boot(WorldOptions{"swap", c.os, 720, 1280, 1, ""});
    // The maker, the saved flag and the due rewards are set after the boot, which sets up the
    // world, and before the menu opens.
    eng::Engine::get().env().manufacturer = c.maker;
    if (c.promptedBefore) shell::savedState().set("showedGameCircleDialog", true);
    if (c.rewardsDue) handler->rewardsDue = services::rewardHelper().getAvailableRewards().l;
    auto& m = openMenuModule();
    // With an unlock at 1.0 s the menu is still locked after 59 frames and free after the 60th.
    run(c.unlockAt - kStep);
    EXPECT_TRUE(m.isMenuLocked());
    run(kStep);
    EXPECT_FALSE(m.isMenuLocked());

    // The clock stands at unlockAt here, so this brings it to one step before 2.0 s, whichever
    // unlock time the row has. Neither a dialog nor the reward scene may have come by then.
    run(2.0 - c.unlockAt - kStep);
    EXPECT_EQ(dialogsOpened(), 0u);
    EXPECT_TRUE(handler->calls.empty());
    run(kStep);
    EXPECT_EQ(dialogsOpened(), c.prompt ? 1u : 0u);
    if (c.prompt) {
      const auto& prompt = *openedDialogs().back();
      EXPECT_EQ(prompt.dialogId, "yesNo");
      EXPECT_EQ(prompt.smallBoard, std::optional<bool>(false));
      EXPECT_EQ(prompt.title, std::optional<std::string>(screens::kGameCircleTitle));
      EXPECT_EQ(prompt.msgTxt, screens::kGameCircleMessage);
      EXPECT_EQ(shell::gameScenes().dialog.lock(), fl::SceneManager::get().getCurrentScene());
    }
    // Offered once per installation: the flag is saved when the prompt is scheduled.
    const auto saved = shell::GameData::loadState();
    // No saved state at all counts as the flag not being saved.
    const bool flagSaved = saved && (*saved)["showedGameCircleDialog"].boolean();
    EXPECT_EQ(flagSaved, c.prompt);
    // The row that was prompted before set the flag in memory itself, so this check would fail
    // there although no prompt opened. The saved state above is still checked for that row, as the
    // flag was never written by the test.
    if (!c.promptedBefore) {
      EXPECT_EQ(shell::isStateSet("showedGameCircleDialog"), c.prompt);
    }
    // The handler's whole call list is compared, so a second reward scene or any other call fails
    // too.
    EXPECT_EQ(handler->calls, c.rewardsDue ? std::vector<std::string>{"showRewardScene"}
                                           : std::vector<std::string>{});
    if (c.rewardsDue) {
      EXPECT_EQ(handler->shownRewards, *handler->rewardsDue);
    }
  }
}

TEST_F(MenuSceneTest, TheSignInPromptsYesShowsTheLoginAndItsNoDoesNothingMore) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    boot("swap", "Android", 720, 1280);
    openMenuModule();
    // Just past the 2.0 s at which the prompt opens.
    run(2.1);
    ASSERT_EQ(topSceneName(), shell::DIALOG_SCENE);
    // Cleared so that only calls caused by the answer are counted, not those made while the menu
    // started.
    world->bridges().log->clear();
    tapDialogButton(yes ? "YES-BUTTON.png" : "NO-BUTTON.png");
    EXPECT_EQ(topSceneName(), shell::MENU_SCENE);
    const auto& calls = world->bridges().log->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gamecircle.showLogin"), yes ? 1 : 0);
  }
}

// A tap on the locked menu is dropped, not kept for later: the second run carries the clock from
// 0.5 to 1.5 s, past the unlock, and still nothing opens.
TEST_F(MenuSceneTest, TapsBeforeTheUnlockDoNothingAndLeaveNothingQueued) {
  boot();
  auto& m = openMenuModule();
  run(0.5);
  tapButton(m, *m.lowerButtons()[1].button);
  tapButton(m, *m.playGroups()[0].button);
  run(1.0);
  EXPECT_EQ(dialogsOpened(), 0u);
  EXPECT_TRUE(handler->calls.empty());
  // The same tap now works, which shows that the early one failed because of the lock and not
  // because it missed the button.
  tapButton(m, *m.lowerButtons()[1].button);
  ASSERT_EQ(dialogsOpened(), 1u);
  EXPECT_EQ(openedDialogs()[0]->dialogId, "options");
  EXPECT_EQ(openedDialogs()[0]->title, std::optional<std::string>("Options"));
  EXPECT_EQ(openedDialogs()[0]->animation, "popIn");
}

// The lower buttons are indexed as leaderboard 0, options 1 and credits 2. The leaderboard goes
// out through the platform bridge, so it is looked for in the bridge log; the credits open a
// dialog.
TEST_F(MenuSceneTest, CreditsAndLeaderboardButtonsReachTheirScreens) {
  boot("slider", "Android", 720, 1280);
  auto& m = openMenuModule();
  run(1.5);
  world->bridges().log->clear();
  tapButton(m, *m.lowerButtons()[0].button);
  const auto& calls = world->bridges().log->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "gamecircle.showLeaderboards"), calls.end());
  tapButton(m, *m.lowerButtons()[2].button);
  ASSERT_FALSE(openedDialogs().empty());
  EXPECT_EQ(openedDialogs().back()->dialogId, "credits");
}

// Each mode is played through three starts: without a save, with a save continued, and with a save
// given up for a new game.
TEST_F(MenuSceneTest, AModeWithoutASaveStartsAtOnceAndWithOneTheNewGameQuestionDecides) {
  // Arcade, score panic and zen: the groups' modes 0, 2 and 1.
  const int modes[] = {0, 2, 1};
  // g counts the groups on screen, and mode is the number passed to the game. They differ for the
  // last two: group 1 opens mode 2, so its call reads "openGameScene 2 new".
  for (int g = 0; g < 3; ++g) {
    const int mode = modes[g];
    const base::GameMode gameMode = *base::gameModeFromNumber(mode);
    SCOPED_TRACE(mode);
    boot();
    auto& m = openMenuModule();
    EXPECT_EQ(m.playGroups()[static_cast<size_t>(g)].mode, gameMode);
    run(1.5);
    tapButton(m, *m.playGroups()[static_cast<size_t>(g)].button);
    EXPECT_EQ(handler->calls,
              std::vector<std::string>{"openGameScene " + std::to_string(mode) + " new"});
    EXPECT_EQ(topSceneName(), shell::GAME_SCENE);
    // Starting the game leaves the menu, and the global record of it must not keep it alive.
    EXPECT_TRUE(shell::gameScenes().menu.expired());

    boot();
    // Only the mode under test has a save, so the question must come from that mode's own button.
    handler->savedModes = {gameMode};
    auto& again = openMenuModule();
    run(1.5);
    tapButton(again, *again.playGroups()[static_cast<size_t>(g)].button);
    // The question alone must not start anything; the game waits for the answer.
    EXPECT_TRUE(handler->calls.empty());
    ASSERT_EQ(dialogsOpened(), 1u);
    auto question = openedDialogs()[0];
    EXPECT_EQ(question->dialogId, "newGameConfirm");
    EXPECT_EQ(question->mode, std::optional<base::GameMode>(gameMode));
    // Each answer closes the question, then opens the game as it says.
    for (const bool continuing : {true, false}) {
      // The first pass answers the question already open. That answer leaves the menu, so the
      // second pass needs a fresh boot, save and tap to get the question again.
      if (!continuing) {
        boot();
        handler->savedModes = {gameMode};
        auto& third = openMenuModule();
        run(1.5);
        tapButton(third, *third.playGroups()[static_cast<size_t>(g)].button);
      }
      tapDialogButton(continuing ? "CONTINUE-BUTTON.png" : "NEW-GAME-BUTTON.png");
      EXPECT_EQ(handler->calls, std::vector<std::string>{"openGameScene " + std::to_string(mode) +
                                                         (continuing ? " continue" : " new")});
      EXPECT_EQ(topSceneName(), shell::GAME_SCENE);
    }
  }
}

// A false result means the rule did not handle the key, and the menu stays on top.
TEST_F(MenuSceneTest, TheBackKeyIsLeftToTheSystemOnTheMenu) {
  boot("swap", "Android", 720, 1280);
  openMenuModule();
  EXPECT_FALSE(shell::runBackKeyRule());
  EXPECT_EQ(topSceneName(), shell::MENU_SCENE);
}

TEST_F(MenuSceneTest, DecorationsStartAtOnePointTwoSeconds) {
  boot();
  auto& m = openMenuModule();
  // One step before 1.2 s the comets, the turning disc and the zen frames must all still be idle.
  run(1.2 - kStep);
  EXPECT_FALSE(m.comets());
  EXPECT_FALSE(m.isArcadeDiscTurning());
  EXPECT_EQ(m.zenFrameIndex(), 0);
  // The zen background shows frames 1, 2, 3, 1 at 1.2, 1.4, 1.6 and 1.8 s.
  for (int frame : {1, 2, 3, 1}) {
    // The first pass needs only the missing step to reach 1.2 s. The second 1 in the list comes
    // when the index is 3, so it waits the full 0.2 s like the others.
    run(frame == 1 && m.zenFrameIndex() == 0 ? kStep : 0.2);
    EXPECT_EQ(m.zenFrameIndex(), frame);
  }
  EXPECT_TRUE(m.isArcadeDiscTurning());
  // The disc turns 20 degrees a second and the halos 100, with no time lost between the endless
  // loop's tenth-of-a-second turns (a lost step a turn gave about 17).
  const double angle = m.playGroups()[0].image->rot().z;
  const double halo = m.lowerButtons()[0].halo->rot().z;
  // Three seconds make 60 and 300 degrees. The raw angles are subtracted, so the check relies on
  // rot().z not being wrapped at 360.
  run(3);
  EXPECT_NEAR(m.playGroups()[0].image->rot().z - angle, 60, 1e-6);
  EXPECT_NEAR(m.lowerButtons()[0].halo->rot().z - halo, 300, 1e-6);

  // The ring colours in the order of the lower buttons: red, blue and green.
  const eng::Color rings[] = {{1, 0.003, 0.27, 1}, {0, 0.188, 1, 1}, {0, 1, 0.1, 1}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& lower = m.lowerButtons()[i];
    ASSERT_TRUE(lower.halo && lower.particleObject);
    EXPECT_EQ(lower.halo->loc().x, lower.button->loc().x);
    EXPECT_EQ(lower.halo->loc().y, lower.button->loc().y);
    EXPECT_EQ(lower.halo->getPriority(), std::optional<int>(5));
    const auto& system = *lower.particleObject->particleSystem;
    EXPECT_EQ(system.priority(), std::optional<int>(10));
    // back() below needs at least one particle, so an empty system ends the test here.
    ASSERT_FALSE(system.particles().empty());
    const eng::Color tint = system.particles().back().sprite.color;
    EXPECT_NEAR(tint.r, rings[i].r, 1e-9);
    EXPECT_NEAR(tint.g, rings[i].g, 1e-9);
    EXPECT_NEAR(tint.b, rings[i].b, 1e-9);
  }
}

// The waits differ from run to run within a range, so the test records when each comet leaves and
// checks the limits, not exact times.
TEST_F(MenuSceneTest, CometsWaitTwoToFiveSecondsAtTheirOriginsAndFlyFromThere) {
  boot();
  auto& m = openMenuModule();
  run(1.2);
  ASSERT_TRUE(m.comets());
  const auto comets = m.comets()->comets().l;
  ASSERT_EQ(comets.size(), 3u);
  for (const auto& c : comets) {
    EXPECT_EQ(c->sprite->getPriority(), std::optional<int>(0));
    EXPECT_EQ(c->sprite->loc().x, c->originPos.x);
  }
  // Each leaves its origin between 2 and 5 s after it was set up, once per cycle.
  std::vector<double> departures(3, -1);
  // Six seconds in single frames, one second more than the longest wait allowed.
  for (int step = 0; step < 6 * 60; ++step) {
    run(kStep);
    for (size_t i = 0; i < 3; ++i) {
      const auto& c = *comets[i];
      // Only the first move counts. The time is that of the step's start: a comet first seen away
      // after the 121st step is noted as 120 / 60 = 2.0 s, which is why the limits allow a step or
      // two.
      if (departures[i] < 0 && c.sprite->loc().x != c.originPos.x) departures[i] = step * kStep;
    }
  }
  for (double d : departures) {
    EXPECT_GE(d, 2.0 - kStep);
    EXPECT_LE(d, 5.0 + 2 * kStep);
  }
}

TEST_F(MenuSceneTest, WithAnimatedCometsOffTheyWaitUnseenUntilSwitchedOn) {
  boot();
  shell::savedState().set("animatedComets", false);
  auto& m = openMenuModule();
  // More than twice the longest wait, so a comet that was still being launched would have moved.
  run(12);
  const auto comets = m.comets()->comets().l;
  for (const auto& c : comets)
    EXPECT_EQ(c->sprite->loc().x, c->originPos.x);
  // The wait starts only now; the 5.5 s limit below covers its longest length of 5 s.
  m.resumeAnimatedComets();
  EXPECT_TRUE(
      world->runUntil([&] { return comets[1]->sprite->loc().y != comets[1]->originPos.y; }, 5.5));
  // Switched off in flight, the comet stays where it is.
  run(0.5);
  m.pauseAnimatedComets();
  const eng::Vec2 frozen{comets[1]->sprite->loc().x, comets[1]->sprite->loc().y};
  // Long enough for a new wait and launch, so this also shows that no further flight begins while
  // the comets are off.
  run(10);
  EXPECT_EQ(comets[1]->sprite->loc().x, frozen.x);
  EXPECT_EQ(comets[1]->sprite->loc().y, frozen.y);
  // Switched on again it jumps back to its origin and waits.
  m.resumeAnimatedComets();
  EXPECT_EQ(comets[1]->sprite->loc().y, comets[1]->originPos.y);
}

TEST_F(MenuSceneTest, LeftBeforeItsDecorationsTheMenuStartsNothingAndReleasesItsArt) {
  boot("swap", "Android", 720, 1280);
  auto& m = openMenuModule();
  auto module = menu->sceneHandler();  // kept alive to look at after the teardown
  // Falls between the unlock at 1.0 s and the decorations at 1.2 s, so the tap is taken while they
  // are still to come.
  run(1.05);
  tapButton(m, *m.playGroups()[2].button);
  ASSERT_EQ(topSceneName(), shell::GAME_SCENE);
  EXPECT_FALSE(shell::atlasRegistry().isLoaded("menu"));
  EXPECT_TRUE(shell::gameScenes().menu.expired());
  // Runs well past 1.2 and 2.0 s, when the decorations and the prompt would be due. The first must
  // stay away and the second must still appear.
  run(5);
  EXPECT_FALSE(m.comets());
  EXPECT_FALSE(m.isArcadeDiscTurning());
  EXPECT_EQ(m.zenFrameIndex(), 0);
  // The sign-in prompt is the engine's, not the menu's: it opens over the play screen.
  ASSERT_EQ(dialogsOpened(), 1u);
  EXPECT_EQ(openedDialogs()[0]->dialogId, "yesNo");
}

TEST_F(MenuSceneTest, LeftAfterItsDecorationsTheMenuStopsThemAll) {
  boot();
  auto& m = openMenuModule();
  // Keeps the module alive, so m can still be read after the scene change.
  auto module = menu->sceneHandler();
  run(3);
  // Taken before the change, since the emitter is asked afterwards whether it has stopped.
  const auto rings = m.lowerButtons()[1].particleObject->particleEmitter;
  fl::SceneManager::get().openNextScene(shell::GAME_SCENE);
  EXPECT_FALSE(rings->isActive());
  EXPECT_FALSE(m.comets()) << "the comets destroyed and their list forgotten";
  EXPECT_FALSE(m.isArcadeDiscTurning());
  // Whatever frame the background had reached is the one it must keep. Two more seconds would
  // bring ten changes at 0.2 s each if its timer still ran.
  const int frame = m.zenFrameIndex();
  run(2);
  EXPECT_EQ(m.zenFrameIndex(), frame);
}

// The reward scene is due at 2.0 s even when the menu is gone by then. The first tap, at 1.25 s,
// is lost to the later unlock that due rewards bring; the second, at about 1.35 s, opens the game.
TEST_F(MenuSceneTest, WithRewardsDueAModeChosenBeforeTwoSecondsStillGetsTheRewardScene) {
  boot();
  handler->rewardsDue = services::rewardHelper().getAvailableRewards().l;
  auto& m = openMenuModule();
  run(1.25);
  tapButton(m, *m.playGroups()[0].button);  // released before 1.3 s
  EXPECT_TRUE(handler->calls.empty());
  run(0.1);
  tapButton(m, *m.playGroups()[0].button);
  EXPECT_EQ(topSceneName(), shell::GAME_SCENE);
  // Carries the clock past 2.0 s. The exact list shows one game opened, although there were two
  // taps, and the reward scene after it.
  run(1);
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"openGameScene 0 new", "showRewardScene"}));
}

}  // namespace
}  // namespace vantor::testing
