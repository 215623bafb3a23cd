#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (or a plain colour without one) drawn in the element's rectangle: stretched
// (Simple), with its borders kept (Sliced), or partly, as a bar or a clock face (Filled).
class Image final : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : std::uint8_t {
    Horizontal,  // a bar growing from fillOrigin
    Radial360,   // a sector growing clockwise from the top
  };
  enum class FillOrigin : std::uint8_t { Left, Right };

  Image() = default;

  const Sprite& sprite() const { return m_sprite; }
  void SetSprite(const Sprite& sprite);
  Type type() const { return m_type; }
  void SetType(Type type);
  FillMethod fillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method);
  // Where a horizontal fill starts.
  FillOrigin fillOrigin() const { return m_fillOrigin; }
  void SetFillOrigin(FillOrigin origin);
  // Share of a Filled image shown, 0..1 (clamped; a value that is not a number counts as 0).
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

 protected:
  void BuildMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;
  const Texture* texture() const override { return m_sprite.texture.get(); }

 private:
  void BuildSliced(UiMesh& mesh, const UiRect& rect) const;
  void BuildHorizontalFill(UiMesh& mesh, const UiRect& rect) const;
  void BuildRadialFill(UiMesh& mesh, const UiRect& rect) const;

  Sprite m_sprite;
  Type m_type = Type::Simple;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  FillOrigin m_fillOrigin = FillOrigin::Left;
  float m_fillAmount = 1.0f;
};

}  // namespace engine
