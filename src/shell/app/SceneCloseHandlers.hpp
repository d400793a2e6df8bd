#pragma once
// The close actions of the dialog and help scenes as the back key reaches them: their scene
// modules implement these next to fl::SceneModule, and the back key finds them on the scene's
// handler. For a dialog it passes the record the dialog was opened with, as the close button does;
// the help scene's close gets no record, since a back key press has no callback to run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/GameMode.hpp"

namespace shell {

// The record any screen opens the dialog scene with (as SceneOpenParams::data, a
// std::shared_ptr<DialogParams>); the scene keeps it for the dialog's lifetime.
struct DialogParams {
  std::string dialogId;              // the kind; an unknown id ("msg") gives the message kind
  std::function<void()> callback;    // run after the close action, once the scene has closed
  std::optional<std::string> title;  // absent: no title label
  std::string msgTxt;
  std::function<void()> onYesClick, onNoClick;                // yes/no kind
  std::optional<bool> smallBoard;                             // yes/no kind; absent reads as true
  bool dontCloseDialog = false;                               // yes/no kind
  std::optional<base::GameMode> mode;                         // new-game kind: the title
  std::function<void()> onContinueGameClick, onNewGameClick;  // new-game kind
  bool showCloseButton = false;                               // written by the scene
  std::string animation;                                      // "popIn"; opening never animates
  bool canContinue = false, canRetry = false;                 // passed by "Time Up", unread
};

// The record the help scene opens with (SceneOpenParams::data, a std::shared_ptr<HelpParams>).
struct HelpParams {
  std::function<void()> onCloseCallback;
  std::string dialogId, title;  // kept, never acted on
  bool resumeEngine = false;
  std::optional<base::GameMode> mode;
  std::string helpId;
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
  // Null params (the back key): closes without a callback.
  virtual void onCloseClick(std::shared_ptr<HelpParams> params) = 0;
};

}  // namespace shell
