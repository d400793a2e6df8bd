#include "screens/dialog/CreditsList.hpp"

#include <algorithm>

#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "screens/BoardPane.hpp"
#include "screens/OverlayLayers.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "screens/dialog/DialogWidgets.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace screens {
namespace {

using Obj = std::shared_ptr<fl::DisplayObject>;

constexpr const char* kLogo = "images/menu/kovo.png";
constexpr const char* kIntroduction =
    "We are Willowleap, a small studio that makes puzzle games.\n"
    "Tell us what you think: we read every message!";

}  // namespace

CreditsWindow creditsWindowDesign() {
  using D = base::DeviceClass;
  switch (base::layoutDeviceClass()) {
    case D::Gfx_4_3_768:
      return {600, 520, 90, 290, 50};
    case D::Gfx_4_3_1536:
      return {600, 520, 90, 290, 270};
    case D::Gfx_16_9_720:
      return {600, 520, 60, 420, 50};
    case D::Gfx_16_9_1440:
      return {600, 520, 60, 420, 270};
    case D::Gfx_16_10_800:
      return {600, 520, 100, 420, 50};
    case D::Gfx_16_10_1600:
      return {600, 520, 100, 420, 270};
    case D::Gfx_3_2_320:
      return {240, 207, 40, 152, 0};
    case D::Gfx_3_2_640:
      return {240, 207, 40, 152, 140};
    case D::Gfx_16_9_640:
      return {240, 207, 40, 195, 140};
  }
  return {600, 520, 90, 290, 50};
}

void onCreditsUrlClick(const std::string& url) {
  shell::vantorAudio().playButtonSound();
  shell::appDelegate().openUrl(url);
}

namespace {

// The list's own window: a view whose layer is a clipped window on the screen. The design size
// becomes the list's size in world units (divided by the global scale, except on a downscaled
// phone at 2), the window's pixels that size over the device scale, and its place the design
// place over both. Where that runs past the board's pane the window is cut back into it, the list
// with it, so the list is cut cleanly inside the pane and never on the rim.
std::shared_ptr<fl::View> createListWindow(const std::shared_ptr<fl::Scene>& scene,
                                           const CreditsWindow& design, const PixelRect& board) {
  const double G = base::GLOBAL_SCALE_X(), GY = base::GLOBAL_SCALE_Y();
  const bool atTwo = layersDrawDoubled();
  const double listW = atTwo ? design.w : design.w / G;
  const double listH = atTwo ? design.h : design.h / GY;
  const double fit = base::layoutViewScale();
  double layerW = listW * fit / base::WLP::getScaleX(),
         layerH = listH * fit / base::WLP::getScaleY();
  if (atTwo) layerW /= G, layerH /= GY;
  const base::ViewOffset centred = base::layoutViewOffset();
  const double placeX =
      ((atTwo ? design.x : design.x / G) * fit + centred.x) / base::WLP::getScaleX();
  const double placeY =
      ((atTwo ? design.y : design.y / GY) * fit + centred.y) / base::WLP::getScaleY();
  // The layer is scaled by the global scale on a downscaled phone at 2, about its top-left.
  const double drawn = atTwo ? G : 1;
  const PixelRect window{placeX, placeY, placeX + layerW * drawn, placeY + layerH * drawn};
  PixelRect fitted = clampInto(window, paneOf(board, kCreditsPaneMargin));
  // Text scrolling out at the top is cut clear of the board's title.
  fitted.y0 =
      std::min(fitted.y1, std::max(fitted.y0, board.y0 + kCreditsTitleRoom * board.height()));
  const double kx = fitted.width() / window.width(), ky = fitted.height() / window.height();

  auto view = fl::make<fl::View>(fl::Params{{"scene", scene}});
  view->layer()->setSize(layerW * kx, layerH * ky, true);
  view->layer()->setLoc(fitted.x0, fitted.y0);
  view->layer()->fixScale(true);
  view->setSize(listW * kx, listH * ky);
  return view;
}

}  // namespace

CreditsList createCreditsList(const std::shared_ptr<fl::Scene>& scene, double textWidth,
                              const PixelRect& board) {
  const CreditsWindow design = creditsWindowDesign();
  CreditsList list;
  list.view = createListWindow(scene, design, board);
  const double listW = list.view->getWidth(), listH = list.view->getHeight();

  const double fs = kCreditsTextScale * dialogLayout().DIALOG_TEXT_FONT_SIZE;
  // The dialog's text width is 0.8 of the board's; the larger texts take 0.88 of it, so the
  // longest address stays on one line.
  textWidth *= kCreditsTextWidening;
  // A box of so many text sizes, grown where its text wraps to more lines than that holds.
  auto atLeast = [&](const std::shared_ptr<fl::TextLabel>& label, double lines) {
    label->fitHeight();
    label->setSize(textWidth, std::max(lines * fs, label->getHeight() + 0.8 * fs));
    return label;
  };
  auto text = [&](const std::string& s, double lines) {
    LabelStyle style = bodyTextStyle("center", "top");
    style.textSize = fs;
    return atLeast(createDialogLabel(s, style, textWidth, lines * fs, nullptr), lines);
  };
  std::vector<std::shared_ptr<fl::Button2>> links;
  // A link button named after its caption; the caption line and then the further lines.
  auto link = [&](const std::string& caption, std::vector<std::string> lines, const char* font,
                  double height, std::string url) {
    std::string label = "<c:FFFFFF>" + caption + "</>";
    for (size_t i = 0; i < lines.size(); ++i)
      label += "\n<c:" + std::string(i == 0 ? "FFFF00" : "FFFFFF") + ">" + lines[i] + "</>";
    // The spans multiply the label's colour: the caption shows in the title colour, the link
    // line in its red part.
    auto image = atLeast(createDialogLabel(label, {font, fs, DIALOG_TITLE_COLOR, "center", "top"},
                                           textWidth, height * fs, nullptr),
                         height);
    auto button = fl::make<fl::Button2>(fl::Params{{"image", Obj(image)}});
    // A label is not pre-scaled as atlas art is: the button takes the label's own size.
    button->setSize(image->getWidth(), image->getHeight());
    button->setName(caption);
    button->setOnClick(
        fl::Delegate([url = std::move(url)](fl::Event&) { onCreditsUrlClick(url); }));
    links.push_back(button);
    return Obj(button);
  };
  const shell::AppDelegate& app = shell::appDelegate();
  const shell::AppLinks& urls = app.links;
  auto logo = fl::make<fl::Sprite>(fl::Params{{"texture", std::string(kLogo)}});
  // A part of the window's width in its own world units: a credit, not the list's centrepiece.
  const double logoScale =
      kCreditsLogoSpan * list.view->layer()->viewport()->spanX / logo->getWidth();
  logo->setScl(logoScale, logoScale);

  fl::List children{
      Obj(text(kIntroduction, 4)),
      link("Our Website", {urls.willowleapUrl}, DIALOG_TEXT_FONT, 3, urls.willowleapUrl),
      link("Find us on Facebook", {urls.fbUrl}, DIALOG_TEXT_FONT, 3, urls.fbUrl),
      link("Follow us on Twitter", {urls.twitterUrl}, DIALOG_TEXT_FONT, 3, urls.twitterUrl),
      link("Like " + app.name, {app.getFBUrlText()}, DIALOG_TEXT_FONT, 3, app.getFBUrl()),
      Obj(text("Thanks for playing!", 3)),
      Obj(logo),
      link(ENGINE_CAPTION, {"www.libsdl.org", "by Willowleap and the SDL authors"}, "arial-rounded",
           5, ENGINE_URL),
  };

  list.scroller = makeVerticalList(
      list.view, children,
      {listW, listH, design.padding, design.padding, 0, base::layoutIPhoneAdjust(20)});
  for (const auto& button : links)
    button->setContainer(list.scroller);
  // The texts are centred well inside the window: the thumb has room at its right edge.
  list.thumb = ScrollThumb::attach(list.view, list.scroller,
                                   {kCreditsThumbColor, 0.012 * listW, 0.01 * listW, 0.01 * listW});
  return list;
}

}  // namespace screens
