#pragma once
// The help scene (HELP_SCENE): over a dimmed screen an enlarged dialog board with a vertical
// scroll list of four titled texts, a thumb that shows where the list stands, and a close
// button. It opens over the current scene (in play,
// over the pause dialog, whose game stays frozen) and draws above every scene through the front
// layers. The close button and the back key close it at once; the close button then runs the
// opener's onCloseCallback.
#include <memory>
#include <vector>

#include "eng/gfx/Color.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"
#include "screens/ScrollThumb.hpp"
#include "screens/help/HelpLayout.hpp"
#include "shell/app/SceneCloseHandlers.hpp"

namespace screens {

inline constexpr const char* HELP_TITLE_FONT = "fonts/mailrays.ttf";
inline constexpr eng::Color HELP_TITLE_COLOR{0.271, 0, 0.98, 1};
inline constexpr const char* HELP_TEXT_FONT = "arial-rounded";
// A deep ink for the long texts: the titles' violet would glare over paragraphs.
inline constexpr eng::Color HELP_TEXT_COLOR{0.18, 0.16, 0.36, 1};
inline constexpr eng::Color HELP_THUMB_COLOR{0.271, 0, 0.98, 0.45};
// Text sizes of blank room under each text.
inline constexpr double kHelpSectionSpace = 1.4;
inline constexpr double kHelpBoardScaleX = 1.3;
inline constexpr double kHelpBoardScaleY = 2;

class HelpScene : public fl::SceneModule,
                  public shell::HelpSceneHandler,
                  public std::enable_shared_from_this<HelpScene> {
 public:
  HelpScene();

  void onCreate(fl::SceneOpenParams& params) override;
  void onDestroy() override;

  std::shared_ptr<shell::HelpParams> openParams() const override { return params_; }
  // Closes at once, then runs the record's onCloseCallback; none given, nothing more.
  void onCloseClick(std::shared_ptr<shell::HelpParams> params) override;

  const HelpLayout& layout() const { return layout_; }
  // Title and text label of each entry, in list order.
  const std::vector<std::shared_ptr<fl::TextLabel>>& labels() const { return labels_; }
  const std::shared_ptr<fl::Scroller>& scroller() const { return scroller_; }
  const std::shared_ptr<ScrollThumb>& thumb() const { return thumb_; }
  const std::shared_ptr<fl::Sprite>& board() const { return board_; }
  const std::shared_ptr<fl::Button2>& closeButton() const { return closeButton_; }
  std::vector<std::shared_ptr<fl::Layer>> layers() const;

 private:
  void createHelpChildren();
  void insertItemHelpChildren(const std::string& title, const std::string& text, int lineCount);

  HelpLayout layout_;
  std::shared_ptr<shell::HelpParams> params_;
  std::shared_ptr<fl::Layer> dimLayer_, topLayer_;
  std::shared_ptr<fl::View> boardView_, scrollView_;
  std::shared_ptr<fl::Sprite> board_;
  std::vector<std::shared_ptr<fl::TextLabel>> labels_;
  std::shared_ptr<fl::Scroller> scroller_;
  std::shared_ptr<ScrollThumb> thumb_;
  std::shared_ptr<fl::Button2> closeButton_;
};

// Registers the help scene's module under HELP_SCENE.
void registerHelpScene();

}  // namespace screens
