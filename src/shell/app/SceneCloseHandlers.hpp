#pragma once
// The close actions of the dialog and help scenes as the back key reaches them: their scene
// modules implement these next to fl::SceneModule, and the back key finds them on the scene's
// handler. Each passes the record its dialog was opened with, as the close button does.
#include <functional>
#include <memory>
#include <string>

struct DialogParams {
  std::string dialogId;            // "pauseGame" for the pause dialog
  std::function<void()> callback;  // run after the dialog closed, when set
};

struct HelpParams {
  std::function<void()> onCloseCallback;
};

class DialogSceneHandler {
 public:
  virtual ~DialogSceneHandler() = default;
  // False when the scene shows no dialog.
  virtual bool hasCloseButton() const = 0;
  // The record the top dialog was opened with; none when no dialog shows.
  virtual std::shared_ptr<DialogParams> topDialogParams() const = 0;
  virtual void onCloseClick(std::shared_ptr<DialogParams> params) = 0;
};

class HelpSceneHandler {
 public:
  virtual ~HelpSceneHandler() = default;
  // The record the help scene was opened with.
  virtual std::shared_ptr<HelpParams> openParams() const = 0;
  virtual void onCloseClick(std::shared_ptr<HelpParams> params) = 0;
};
