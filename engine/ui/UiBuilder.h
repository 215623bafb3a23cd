#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Button;
class Canvas;
class RectTransform;
class Scene;
class TextLabel;
class Transform;

// A fixed-size element's place: its pivot offset from an anchor point, in the parent's units.
struct UiPlace {
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
  glm::vec2 pivot{0.5f};
};

// Margins between a stretched element and its parent's edges, in the parent's units.
struct UiInsets {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// How a text looks; font sizes are in the parent's units.
struct UiTextStyle {
  float fontSize = 36.0f;
  FontStyle fontStyle = FontStyle::Bold;
  glm::vec4 colour{1.0f};
  HorizontalAlignment horizontal = HorizontalAlignment::Center;
  VerticalAlignment vertical = VerticalAlignment::Middle;
};

// How an image looks and whether it takes the pointer.
struct UiImageStyle {
  // A stock sprite; none (or no current UI system) draws a plain colour.
  std::optional<SpriteFactory::Shape> shape;
  glm::vec4 colour{1.0f};
  Image::Type type = Image::Type::Simple;
  bool raycastTarget = true;
};

// A button's face, sliced from the stock button by default, and its caption's look.
struct UiButtonStyle {
  std::optional<SpriteFactory::Shape> shape = SpriteFactory::Shape::Button;
  glm::vec4 colour{1.0f};
  Image::Type type = Image::Type::Sliced;
  UiTextStyle caption{};
};

// Makes the objects of a screen or panel under one parent, set up as they would be by hand.
class UiBuilder {
 public:
  // Builds in scene, which must outlive the builder, under parent (nullptr: roots).
  explicit UiBuilder(Scene& scene, Transform* parent = nullptr)
      : m_scene(&scene), m_parent(parent) {}
  // Builds under parent in the parent's scene; parent must outlive the builder.
  explicit UiBuilder(Transform& parent);

  // A builder for the same scene that builds under parent.
  UiBuilder Under(Transform& parent) const { return UiBuilder(*m_scene, &parent); }
  // The scene everything is made in.
  Scene& scene() const { return *m_scene; }
  // Where new objects go; nullptr for roots.
  Transform* parent() const { return m_parent; }

  // A new object with a Canvas, owned by the scene; the UI update sizes it to the screen.
  engine::Canvas& Canvas(std::string name) const;

  // An empty element of a fixed size at a point of the parent, owned by the scene.
  RectTransform& Element(std::string name, const UiPlace& place) const;
  // An empty element filling the parent short of the insets, resized along with it.
  RectTransform& Stretched(std::string name, const UiInsets& insets = {}) const;

  // A text element, owned by the scene; the pointer passes through it.
  TextLabel& Text(std::string name, const UiPlace& place, std::string_view text,
                  const UiTextStyle& style = {}) const;
  // A text named "Caption" filling the parent: a button's or a panel's label.
  TextLabel& Caption(std::string_view text, const UiTextStyle& style = {}) const;
  // An image element, owned by the scene.
  engine::Image& Image(std::string name, const UiPlace& place,
                       const UiImageStyle& style = {}) const;
  // A button on a face image that takes the pointer, with a caption unless that is empty.
  engine::Button& Button(std::string name, const UiPlace& place, std::string_view caption = {},
                         const UiButtonStyle& style = {}) const;
  // An invisible button over the whole parent; made last, it is on top of its siblings.
  engine::Button& TapArea(std::string name = "TapArea") const;

  // Moves an element made already to a place.
  static void Place(RectTransform& element, const UiPlace& place);
  // Puts a text on an element made already (a stretched one, say); it takes no pointer.
  static TextLabel& Text(RectTransform& element, std::string_view text,
                         const UiTextStyle& style = {});
  // Puts an image on an element made already.
  static engine::Image& Image(RectTransform& element, const UiImageStyle& style = {});
  // Puts a face image and a Button, without a caption, on an element made already.
  static engine::Button& Button(RectTransform& element, const UiButtonStyle& style = {});

 private:
  Scene* m_scene;
  Transform* m_parent;
};

}  // namespace engine
