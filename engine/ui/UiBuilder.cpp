/*
 * Creates game objects with UI components under one parent transform. The methods that take a name
 * first create an element with a rectangle, either placed at a point or stretched over the parent;
 * for texts, images and buttons they then pass it to the static overloads, which add and set up
 * the component on that same object.
 */
#include "engine/ui/UiBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

RectTransform& AddRect(Scene& scene, std::string name, Transform* parent) {
  return scene.CreateGameObject(std::move(name), parent).AddComponent<RectTransform>();
}

}  // namespace

// The scene is taken from the parent, so what is built lands in the same scene.
UiBuilder::UiBuilder(Transform& parent) : UiBuilder(parent.gameObject().scene(), &parent) {
}

engine::Canvas& UiBuilder::Canvas(std::string name) const {
  return m_scene->CreateGameObject(std::move(name), m_parent).AddComponent<engine::Canvas>();
}

RectTransform& UiBuilder::Element(std::string name, const UiPlace& place) const {
  RectTransform& rect = AddRect(*m_scene, std::move(name), m_parent);
  Place(rect, place);
  return rect;
}

void UiBuilder::Place(RectTransform& element, const UiPlace& place) {
  // Both anchors share one point, so the size is absolute: a resized parent moves the element but
  // does not stretch it.
  element.SetAnchorMin(place.anchor);
  element.SetAnchorMax(place.anchor);
  element.SetPivot(place.pivot);
  element.SetSizeDelta(place.size);
  element.SetAnchoredPosition(place.position);
}

RectTransform& UiBuilder::Stretched(std::string name, const UiInsets& insets) const {
  RectTransform& rect = AddRect(*m_scene, std::move(name), m_parent);
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  // In a parent 200 wide, insets of 10 left and 30 right give a delta of -40, so a width of 160,
  // and an offset of -10: the element runs from 10 to 170.
  rect.SetSizeDelta({-(insets.left + insets.right), -(insets.bottom + insets.top)});
  // The pivot stays in the middle, so the offset is half the difference of opposite insets.
  rect.SetAnchoredPosition(
      {(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f});
  return rect;
}

TextLabel& UiBuilder::Text(std::string name, const UiPlace& place, std::string_view text,
                           const UiTextStyle& style) const {
  return Text(Element(std::move(name), place), text, style);
}

TextLabel& UiBuilder::Caption(std::string_view text, const UiTextStyle& style) const {
  return Text(Stretched("Caption"), text, style);
}

engine::Image& UiBuilder::Image(std::string name, const UiPlace& place,
                                const UiImageStyle& style) const {
  return Image(Element(std::move(name), place), style);
}

engine::Button& UiBuilder::Button(std::string name, const UiPlace& place, std::string_view caption,
                                  const UiButtonStyle& style) const {
  engine::Button& button = Button(Element(std::move(name), place), style);
  // An empty caption creates no child, so such a button has no label to set a text on later.
  if (!caption.empty()) Under(button.transform()).Caption(caption, style.caption);
  return button;
}

engine::Button& UiBuilder::TapArea(std::string name) const {
  // Fully transparent and without a sprite, yet still hit by taps, as Button makes its image a
  // raycast target.
  return Button(Stretched(std::move(name)), {.shape = std::nullopt,
                                             .colour = {0.0f, 0.0f, 0.0f, 0.0f},
                                             .type = engine::Image::Type::Simple});
}

TextLabel& UiBuilder::Text(RectTransform& element, std::string_view text,
                           const UiTextStyle& style) {
  auto& label = element.gameObject().AddComponent<TextLabel>();
  label.SetText(text);
  label.SetFontSize(style.fontSize);
  label.SetFontStyle(style.fontStyle);
  label.SetColour(style.colour);
  label.SetHorizontalAlignment(style.horizontal);
  label.SetVerticalAlignment(style.vertical);
  // Labels sit on buttons and over tap areas: a tap on one has to reach what is beneath.
  label.SetRaycastTarget(false);
  return label;
}

engine::Image& UiBuilder::Image(RectTransform& element, const UiImageStyle& style) {
  auto& image = element.gameObject().AddComponent<engine::Image>();
  UiSystem* ui = UiSystem::current();
  // Without a shape or a current UI system the image gets no sprite and draws its plain colour.
  if (style.shape && ui != nullptr) image.SetSprite(ui->sprites().Get(*style.shape));
  image.SetType(style.type);
  image.SetColour(style.colour);
  image.SetRaycastTarget(style.raycastTarget);
  return image;
}

engine::Button& UiBuilder::Button(RectTransform& element, const UiButtonStyle& style) {
  // The image is what a tap hits, so its raycast target is fixed to true here and not left to the
  // caller.
  Image(element,
        {.shape = style.shape, .colour = style.colour, .type = style.type, .raycastTarget = true});
  return element.gameObject().AddComponent<engine::Button>();
}

}  // namespace engine
