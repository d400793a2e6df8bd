#pragma once
// The dialog scene (DIALOG_SCENE): one modal dialog over the menu or the play screen, chosen by the
// dialogId of the DialogParams it opens with: credits, options, pause, game over, yes/no,
// new-game confirmation, or a message for any other id. It builds everything in onCreate on two
// front layers (a dim and the dialog itself) and takes it all down in onDestroy, saving the
// settings when an options or pause dialog goes. Its buttons reach the game only through
// play::gameHandler(). The back key runs the close action where the dialog has a close button.
#include <memory>
#include <string>
#include <vector>

#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "screens/dialog/CreditsList.hpp"
#include "screens/dialog/OptionsControls.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace screens {

// The board every kind stands on.
struct BasicDialog {
  std::shared_ptr<fl::Sprite> board;
  std::shared_ptr<fl::TextLabel> title;   // none without a title
  std::shared_ptr<fl::Button2> btnClose;  // none for game over and yes/no
  double textWidth = 0;                   // board width x 0.8 x GLOBAL_SCALE_X
  double scaleX = 1, scaleY = 1;          // the board's own scale: 1 x 0.7 small, 1 x 1.1 normal
};

// One built dialog.
struct DialogRecord {
  std::shared_ptr<fl::Group> group;  // everything the dialog shows
  BasicDialog basicDialog;
  std::string id;
  std::shared_ptr<shell::DialogParams> params;
  std::shared_ptr<OptionsControls> options;  // options and pause kinds
};

class DialogScene : public fl::SceneModule,
                    public shell::DialogSceneHandler,
                    public std::enable_shared_from_this<DialogScene> {
 public:
  void onCreate(fl::SceneOpenParams& params) override;
  void onDestroy() override;

  bool hasCloseButton() const override;
  std::shared_ptr<shell::DialogParams> topDialogParams() const override;
  // The close button's action: the pause kind resumes the game, the scene closes at once, then
  // the record's callback runs.
  void onCloseClick(std::shared_ptr<shell::DialogParams> params) override;

  const std::shared_ptr<fl::Layer>& backLayer() const { return backLayer_; }
  const std::shared_ptr<fl::Layer>& layer() const { return layer_; }
  const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
  const CreditsList& credits() const { return credits_; }

 private:
  std::shared_ptr<fl::Group> createDialogGroup();
  // A record with its group and its board, the board scaled by 1 across and `boardScaleY` down
  // (kSmallBoardScaleY or kNormalBoardScaleY; the message kind's fits its text).
  DialogRecord beginDialog(const std::shared_ptr<shell::DialogParams>& params, double boardScaleY);
  BasicDialog createBasicDialog(const std::shared_ptr<shell::DialogParams>& params,
                                fl::Group& group, double boardScaleY);
  std::shared_ptr<fl::TextLabel> addBodyText(DialogRecord& record, const std::string& text);
  // The two-button row at the board's scale.
  void addButtonRow(DialogRecord& record, const std::string& left, std::function<void()> onLeft,
                    const std::string& right, std::function<void()> onRight);

  DialogRecord createCreditsDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createOptionsDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createPauseGameDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createGameOverDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createYesNoDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createNewGameConfirmationDialog(const std::shared_ptr<shell::DialogParams>& params);
  DialogRecord createMessageDialog(const std::shared_ptr<shell::DialogParams>& params);

  // The button actions (closures hold the scene weakly).
  std::function<void()> action(
      void (DialogScene::*method)(const std::shared_ptr<shell::DialogParams>&),
      const std::shared_ptr<shell::DialogParams>& params);
  void onCloseButton(const std::shared_ptr<shell::DialogParams>& params) { onCloseClick(params); }
  void onMenuClick(const std::shared_ptr<shell::DialogParams>& params);
  void onRetryClick(const std::shared_ptr<shell::DialogParams>& params);
  void onHelpClick(const std::shared_ptr<shell::DialogParams>& params);
  void onYesClick(const std::shared_ptr<shell::DialogParams>& params);
  void onNoClick(const std::shared_ptr<shell::DialogParams>& params);
  void onDialogContClick(const std::shared_ptr<shell::DialogParams>& params);
  void onDialogNewGameClick(const std::shared_ptr<shell::DialogParams>& params);

  // Closes this scene at once (or with "popOut"); false when the scene manager refused.
  bool closeSelf(bool popOut = false);
  void destroyDialog(DialogRecord& record);

  std::vector<DialogRecord> dialogs_;  // the last one is on show
  std::shared_ptr<fl::Layer> backLayer_, layer_;
  CreditsList credits_;
  bool dimmed_ = false;
};

// Registers DialogScene under DIALOG_SCENE with the scene manager's module registry.
void registerDialogScene();

}  // namespace screens
