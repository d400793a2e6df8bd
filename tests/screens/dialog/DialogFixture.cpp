/*
 * Sets up a world on one device and works the dialog scene in it. The constructor installs the
 * recording controller and registers the scene; open then shows a dialog and runs two frames so
 * that it is laid out before a test reads it. Taps and drags take points in the dialog layer's
 * world, turn them into window pixels and run a frame after each touch, so the scene has handled
 * the input on return.
 */
#include "screens/dialog/DialogFixture.hpp"

#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/BackKeyRule.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {

// The name gives the view class and the numbers the actual view, and they can differ:
// "720x1280-downscaled" is 480 by 854.
const std::vector<TestDevice>& allDevices() {
  static const std::vector<TestDevice> devices{
      {"320x480", "iOS", 320, 480},         {"640x960", "iOS", 640, 960},
      {"640x1136", "iOS", 640, 1136},       {"768x1024", "iOS", 768, 1024},
      {"1536x2048", "iOS", 1536, 2048},     {"720x1280", "Android", 720, 1280},
      {"800x1280", "Android", 800, 1280},   {"1440x2560", "iOS", 1080, 1920},
      {"1600x2560", "Android", 1200, 1920}, {"720x1280-downscaled", "Android", 480, 854},
  };
  return devices;
}

DialogWorld::DialogWorld(const TestDevice& device, std::string engineType)
    : world(device.world(std::move(engineType))) {
  play::setGameHandler(game);
  shell::appDelegate().setup();
  screens::registerDialogScene();
}

// The world resets every layer as it goes.
DialogWorld::~DialogWorld() = default;

std::shared_ptr<fl::Scene> DialogWorld::open(std::shared_ptr<shell::DialogParams> params) {
  fl::SceneOpenParams open;
  open.animation = "popIn";
  open.data = std::move(params);
  auto scene = fl::SceneManager::get().openScene(shell::DIALOG_SCENE, std::move(open));
  // A refused opening leaves the earlier dialog's entry as it was.
  if (scene) shell::gameScenes().dialog = scene;
  world.runFor(2.0 / 60);  // layouts and the draw list
  return scene;
}

std::shared_ptr<fl::Scene> DialogWorld::open(const std::string& dialogId,
                                             std::optional<std::string> title) {
  // The short form builds the record and hands it to the other overload, so both ways of opening
  // share the same steps.
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = dialogId;
  params->title = std::move(title);
  params->animation = "popIn";
  return open(std::move(params));
}

screens::DialogScene* DialogWorld::dialog() const {
  auto scene = fl::SceneManager::get().findSceneByName(shell::DIALOG_SCENE);
  return scene ? dynamic_cast<screens::DialogScene*>(scene->sceneHandler().get()) : nullptr;
}

const screens::DialogRecord& DialogWorld::shown() const {
  // Needs an open dialog, as there is no check for null; tests unsure of that ask dialogOpen
  // first.
  return dialog()->dialogs().back();
}

std::shared_ptr<fl::DisplayObject> DialogWorld::part(const std::string& name) const {
  auto* d = dialog();
  // No scene, no dialog in it and no child of that name all give null, so a test can check that a
  // part is absent.
  if (!d || d->dialogs().empty()) return nullptr;
  return d->dialogs().back().group->getChildByName(name);
}

void DialogWorld::tapAt(double x, double y) {
  const eng::Vec2 p = HeadlessWorld::windowPoint(*dialog()->layer(), x, y);
  world.tap(p.x, p.y);
  world.runFor(1.0 / 60);
}

void DialogWorld::tapPart(const std::string& name) {
  auto target = part(name);
  ASSERT_TRUE(target) << name;
  tapAt(target->loc().x, target->loc().y);
}

void DialogWorld::drag(const std::vector<std::pair<double, double>>& points) {
  const auto& layer = *dialog()->layer();
  // Each point gets its own frame. Two points a and b give a press at a, a move to b and a release
  // at b, with a frame after each.
  for (size_t i = 0; i < points.size(); ++i) {
    const eng::Vec2 p = HeadlessWorld::windowPoint(layer, points[i].first, points[i].second);
    if (i == 0)
      world.touchDown(p.x, p.y);
    else
      world.touchMove(p.x, p.y);
    world.runFor(1.0 / 60);
  }
  // The release repeats the last point so that it adds no movement. The list must hold at least
  // one point.
  const eng::Vec2 last =
      HeadlessWorld::windowPoint(layer, points.back().first, points.back().second);
  world.touchUp(last.x, last.y);
  world.runFor(1.0 / 60);
}

bool DialogWorld::backKey() {
  return shell::runBackKeyRule();
}

}  // namespace vantor::testing
