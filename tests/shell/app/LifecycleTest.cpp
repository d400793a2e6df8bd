// The app delegate's lifecycle listeners per system and the back-key rule over fake dialog and
// help scene modules and recorded game-flow hooks.
#include <memory>
#include <string>
#include <vector>

#include "ResetAllContexts.hpp"
#include "eng/core/ActivityEvents.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/SceneManager.hpp"
#include "shell/ShellFixture.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameHooks.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/audio/WlPAudio.hpp"

using vantor::testing::ShellTest;

namespace {

using host::AppEvent;
using Calls = std::vector<std::string>;

// A dialog scene holding a stack of dialogs; closing the last one closes the scene, resuming the
// game first for the pause dialog, as the real scene does.
class FakeDialogScene : public fl::SceneModule, public shell::DialogSceneHandler {
 public:
  struct Shown {
    std::shared_ptr<shell::DialogParams> params;
    bool closeButton;
  };
  explicit FakeDialogScene(std::shared_ptr<host::CallLog> log) : log_(std::move(log)) {}
  bool hasCloseButton() const override { return !dialogs.empty() && dialogs.back().closeButton; }
  std::shared_ptr<shell::DialogParams> topDialogParams() const override {
    return dialogs.empty() ? nullptr : dialogs.back().params;
  }
  // Pops the top entry whatever record is passed in. The pointer is taken by value, so the record
  // and its callback outlive the pop that drops the stack's own reference.
  void onCloseClick(std::shared_ptr<shell::DialogParams> params) override {
    log_->add("dialog.onCloseClick " + params->dialogId);
    dialogs.pop_back();
    if (dialogs.empty()) {
      // Tested only once the stack is empty: a pause dialog closed with another still below it
      // neither resumes the game nor closes the scene.
      if (params->dialogId == "pauseGame") log_->add("game.resumeGame");
      fl::SceneManager::get().closeScene();
    }
    // Runs last, after any scene close, so a callback that asks for the current scene finds the
    // emptied dialog scene already closed.
    if (params->callback) params->callback();
  }
  std::vector<Shown> dialogs;

 private:
  std::shared_ptr<host::CallLog> log_;
};

class FakeHelpScene : public fl::SceneModule, public shell::HelpSceneHandler {
 public:
  explicit FakeHelpScene(std::shared_ptr<host::CallLog> log) : log_(std::move(log)) {}
  std::shared_ptr<shell::HelpParams> openParams() const override { return params; }
  void onCloseClick(std::shared_ptr<shell::HelpParams> p) override {
    // The suffix marks a close that was handed the very record openParams gives out. The back-key
    // table expects the bare line, so that path must pass some other record or none.
    log_->add(std::string("help.onCloseClick") + (p == params ? " (own record)" : ""));
    fl::SceneManager::get().closeScene();
  }
  std::shared_ptr<shell::HelpParams> params = std::make_shared<shell::HelpParams>();

 private:
  std::shared_ptr<host::CallLog> log_;
};

std::shared_ptr<shell::DialogParams> dialog(std::string id, std::function<void()> callback = {}) {
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = std::move(id);
  params->callback = std::move(callback);
  return params;
}

class LifecycleTest : public ShellTest {
 protected:
  // The hooks are set after the base SetUp and write to the log taken from bridges. saveGame keeps
  // its own copy of that pointer, while the other two hold `this` and so must not be called once
  // the fixture is gone.
  void SetUp() override {
    ShellTest::SetUp();
    auto log = bridges.log;
    shell::gameHooks().saveGame = [log] { log->add("game.saveGame"); };
    // Reads the flag at each call, so a test can change it between two presses without setting the
    // hook again.
    shell::gameHooks().isEngineReady = [this] { return engineReady; };
    shell::gameHooks().pauseGame = [this] { openPauseDialog(); };
  }

  // The profile of `os`, the delegate's listeners, and a clean call log.
  void start(const std::string& os) {
    boot(os);
    // Must follow boot, which sets the system that init chooses its listeners by. Clearing comes
    // last because registering writes to the log too, six lines on iOS.
    shell::appDelegate().init();
    bridges.log->clear();
  }
  std::shared_ptr<fl::Scene> open(
      const std::string& name,
      std::shared_ptr<fl::SceneModule> module = std::make_shared<fl::SceneModule>()) {
    fl::SceneOpenParams params;
    params.handler = std::move(module);
    auto scene = fl::SceneManager::get().openScene(name, params);
    EXPECT_TRUE(scene) << name;
    return scene;
  }
  std::shared_ptr<FakeDialogScene> openDialogScene(std::shared_ptr<shell::DialogParams> params,
                                                   bool closeButton = true) {
    auto module = std::make_shared<FakeDialogScene>(bridges.log);
    module->dialogs.push_back({std::move(params), closeButton});
    // Recorded as well as opened, since the delegate goes by these records: in the help case
    // below, an unrecorded handler on top gets no call.
    shell::gameScenes().dialog = open("scripts/dialog", module);
    return module;
  }
  void openPauseDialog() {
    bridges.log->add("game.pauseGame");
    openDialogScene(dialog("pauseGame"));
  }
  void openMenu() { shell::gameScenes().menu = open("scripts/menu-scene"); }
  void openGame() { shell::gameScenes().game = open("scripts/game-scene"); }
  const Calls& log() const { return bridges.log->calls(); }

  // SetUp does not put this back to true. The back-key table reuses one fixture object, so once
  // its "pieces moving" case has cleared the flag, later cases run with false, and the "board
  // ready" case has to come before it.
  bool engineReady = true;
};

// Each row opens its scenes, presses back once and compares both the return value and the exact
// log. An empty list with true means the key is swallowed without effect; the menu row alone
// expects false, which passes the key on.
TEST_F(LifecycleTest, BackKeyRuleByTopScene) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool consumed;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"no scene", [] {}, true, {}},
      {"dialog with close button",
       [this] { openDialogScene(dialog("options")); },
       true,
       {"dialog.onCloseClick options"}},
      {"game-over dialog", [this] { openDialogScene(dialog("gameOver"), false); }, true, {}},
      {"dialog scene showing no dialog",
       [this] { openDialogScene(dialog("x"))->dialogs.clear(); },
       true,
       {}},
      {"help",
       [this] {
         shell::gameScenes().help =
             open("scripts/help-dialog", std::make_shared<FakeHelpScene>(bridges.log));
       },
       true,
       {"help.onCloseClick"}},
      {"help scene not recorded as help",
       [this] { open("scripts/help-dialog", std::make_shared<FakeHelpScene>(bridges.log)); },
       true,
       {}},
      {"menu", [this] { openMenu(); }, false, {}},
      {"play scene, board ready", [this] { openGame(); }, true, {"game.pauseGame"}},
      {"play scene, pieces moving",
       [this] {
         engineReady = false;
         openGame();
       },
       true,
       {}},
      {"play scene, no puzzle engine",
       [this] {
         // A missing hook has to count as not ready and must not be called, since invoking an
         // empty std::function throws.
         shell::gameHooks().isEngineReady = nullptr;
         openGame();
       },
       true,
       {}},
      {"splash", [this] { shell::gameScenes().splash = open("scripts/splash"); }, true, {}},
      {"reward", [this] { shell::gameScenes().reward = open("scripts/reward"); }, true, {}},
      {"dialog over the menu",
       [this] {
         openMenu();
         openDialogScene(dialog("credits"));
       },
       true,
       {"dialog.onCloseClick credits"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already run SetUp before the first row and will run TearDown after the last,
    // so tearing down first and setting up again keeps the pairs balanced in each round.
    TearDown();
    vantor::resetAllContexts();  // the next case on a fresh world
    SetUp();
    start("Android");
    c.arrange();
    bridges.log->clear();
    EXPECT_EQ(bridges.helper->pressBack(), c.consumed);
    EXPECT_EQ(log(), c.calls);
  }
}

TEST_F(LifecycleTest, BackPausesAReadyGameThenClosesThePauseDialog) {
  start("Android");
  openMenu();
  openGame();
  engineReady = false;
  EXPECT_TRUE(bridges.helper->pressBack());
  EXPECT_TRUE(log().empty()) << "no pause while pieces move";
  engineReady = true;
  EXPECT_TRUE(bridges.helper->pressBack());
  EXPECT_EQ(fl::SceneManager::get().getCurrentScene(), shell::gameScenes().dialog.lock());
  EXPECT_TRUE(bridges.helper->pressBack());
  // The log was not cleared since start, so this also shows that the ignored first press added
  // nothing and that the resume follows the close click.
  EXPECT_EQ(log(), (Calls{"game.pauseGame", "dialog.onCloseClick pauseGame", "game.resumeGame"}));
  EXPECT_EQ(fl::SceneManager::get().getCurrentScene(), shell::gameScenes().game.lock());
}

TEST_F(LifecycleTest, BackOnPhaseMessageRunsItsCallbackAsTheCloseButton) {
  start("Android");
  openGame();
  int resumed = 0;
  auto scene = openDialogScene(dialog("message", [&] { ++resumed; }));
  // Pushed straight onto the fake's stack, so one scene holds both dialogs: the first press pops
  // "info", which has no callback, and leaves the scene open; the second empties the stack and
  // closes it.
  scene->dialogs.push_back({dialog("info"), true});  // a second dialog over it
  EXPECT_TRUE(bridges.helper->pressBack());
  EXPECT_EQ(resumed, 0) << "the top dialog goes first";
  EXPECT_TRUE(bridges.helper->pressBack());
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(log(), (Calls{"dialog.onCloseClick info", "dialog.onCloseClick message"}));
  EXPECT_EQ(fl::SceneManager::get().getCurrentScene(), shell::gameScenes().game.lock());
}

TEST_F(LifecycleTest, IosRegistersEveryAppEventAndSavesOnBackground) {
  // Boots by hand instead of through start(), which would clear the registration calls that are
  // checked here.
  boot("iOS");
  shell::appDelegate().init();
  EXPECT_EQ(log().size(), 6u);
  for (const auto& call : log())
    EXPECT_EQ(call.rfind("ios.setListener ", 0), 0u) << call;
  bridges.log->clear();
  // One event for each of the six listeners counted above. The background event is among them, so
  // when it saves later, the play scene opened in between is what made the difference.
  for (auto e : {AppEvent::APP_DID_BECOME_ACTIVATE, AppEvent::APP_WILL_RESIGN_ACTIVE,
                 AppEvent::APP_WILL_ENTER_FOREGROUND, AppEvent::APP_WILL_TERMINATE,
                 AppEvent::APP_OPENED_FROM_URL, AppEvent::APP_DID_ENTER_BACKGROUND})
    bridges.appIOS->fire(e);
  EXPECT_TRUE(log().empty()) << "nothing to save before the play scene, no Android music";
  openGame();
  bridges.appIOS->fire(AppEvent::APP_DID_ENTER_BACKGROUND);
  EXPECT_EQ(log(), Calls{"game.saveGame"});
  EXPECT_FALSE(bridges.helper->pressBack()) << "no back-key listener on iOS";
  EXPECT_FALSE(eng::activityEvents().hasStopListener());
}

// The log is cleared before each stop, so every comparison covers a single event. The four stops
// differ only in the scenes that are open: the music pause comes each time, and comes before the
// save.
TEST_F(LifecycleTest, AndroidPausesMusicAndSavesOnlyWithThePlaySceneOpen) {
  start("Android");
  eng::activityEvents().fireStop();  // before the menu opened
  EXPECT_EQ(log(), Calls{"audio.pauseAllMusics"});
  openMenu();
  bridges.log->clear();
  eng::activityEvents().fireStop();
  EXPECT_EQ(log(), Calls{"audio.pauseAllMusics"}) << "nothing saved from the menu";
  openGame();
  bridges.log->clear();
  eng::activityEvents().fireStop();
  EXPECT_EQ(log(), (Calls{"audio.pauseAllMusics", "game.saveGame"}));
  // Closes the scene on top, here the play scene, and leaves gameScenes().game alone; the delegate
  // has to notice by itself that the scene is gone.
  fl::SceneManager::get().closeScene();
  bridges.log->clear();
  eng::activityEvents().fireStop();
  EXPECT_EQ(log(), Calls{"audio.pauseAllMusics"}) << "a closed play scene is not saved";
}

TEST_F(LifecycleTest, AndroidResumesMusicOnlyWhenEnabled) {
  start("Android");
  eng::activityEvents().fireStart();
  EXPECT_EQ(log(), Calls{"audio.resumeAllMusics"});
  // The setting is read when the start event fires, not when the listener is registered: the same
  // listener stays silent after the change.
  shell::WlPAudio::enableMusic(false);
  bridges.log->clear();
  eng::activityEvents().fireStart();
  EXPECT_EQ(log(), Calls{});
}

TEST_F(LifecycleTest, DesktopRegistersNothing) {
  start("Linux");
  EXPECT_FALSE(eng::activityEvents().hasStartListener());
  EXPECT_FALSE(eng::activityEvents().hasStopListener());
  openGame();
  bridges.appIOS->fire(AppEvent::APP_DID_ENTER_BACKGROUND);
  EXPECT_FALSE(bridges.helper->pressBack()) << "no listener";
  EXPECT_TRUE(log().empty());
  // The desktop host calls the handlers itself: closing the window saves, without Android music.
  shell::appDelegate().appDidEnterBackground();
  shell::appDelegate().appWillEnterForeground();
  EXPECT_EQ(log(), Calls{"game.saveGame"});
  // The handler follows the same rule without a key listener: engineReady is true, so the play
  // scene pauses, and its line joins the earlier save in the uncleared log.
  EXPECT_TRUE(shell::appDelegate().androidBackButtonPressed()) << "Escape on the play scene";
  EXPECT_EQ(log(), (Calls{"game.saveGame", "game.pauseGame"}));
}

}  // namespace
