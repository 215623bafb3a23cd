#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/render/OverlayCollector.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/BatchBuilder.h"
#include "engine/ui/Font.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelection.h"
#include "engine/ui/WorldPixelDensity.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The UI of an application: the canvases and the graphics drawn in the world, the pointer's
// presses on buttons and sliders, the layout and the batches the renderer draws. The newest
// system is the current one, which canvases and graphics join when they are attached. Main
// thread only.
//
// One Update a frame, after LateUpdate and before rendering:
// 1. the pointer: a touch that begins (the mouse counts as touch 0) presses the control nearest
//    above the topmost raycast target under it, as laid out in the previous frame; moving and
//    lifting that touch are handed to the same control; click and value actions run here;
//    then the keyboard's or gamepad's request to the selection, and the press it may make;
// 2. layout: each canvas is scaled to the screen and its elements' rectangles follow their
//    anchors; texts and images whose content or size changed rebuild their meshes, and so do
//    world graphics whose size on the main camera's screen changed by an eighth of an octave
//    (their texts are rasterised at that size);
//    the controls the selection can choose are those a press at their middle would reach:
//    interactable, active, on a drawn canvas, on screen, showing themselves, not covered;
// 3. batches: canvases in sort order, each in hierarchy order, in screen pixels (origin bottom
//    left, y up, z 0, model identity); then the world graphics, one group of batches per
//    topmost object of a RectTransform chain, in that object's local units with model = its
//    world matrix, in hierarchy order within the group.
// Batches are reused frame to frame: once they have grown, a frame allocates nothing.
// Hand it to Renderer::SetOverlayCollector to have its batches drawn.
class UiSystem final : public OverlayCollector {
 public:
  UiSystem();
  // Its canvases and graphics are left without a system: they draw no more.
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The system new canvases and graphics join, or nullptr.
  static UiSystem* current() { return s_current; }

  // One UI frame for a drawable of screenSize pixels (see above). A size that is not positive
  // (a minimised window) draws nothing and ends any press. Without paint the layout and the
  // pointer run on the canvases but no batches are built, and the world graphics are not laid
  // out (a headless run draws nothing).
  void Update(glm::ivec2 screenSize, bool paint = true);
  // Appends this frame's canvas batches in draw order (later on top). Valid until the next
  // Update or the end of the frame, whichever comes first.
  void CollectCanvas(std::vector<const QuadBatch*>& out) const override;
  // Appends this frame's world batches in draw order; same lifetime.
  void CollectWorld(std::vector<const QuadBatch*>& out) const override;
  // Canvas space to screen pixels for the lowest drawn canvas (the game has one), as of the
  // last Update; canvas particles are drawn through it.
  glm::mat4 CanvasToScreen() const override { return m_canvasToScreen; }

  // The keyboard's and gamepad's choice among the controls on screen; ask it to move or press.
  UiSelection& selection() { return m_selection; }
  const UiSelection& selection() const { return m_selection; }

  // The stock UI sprites, drawn on first use (a few milliseconds: ask at start-up).
  SpriteFactory& sprites();
  // The font of a style, loaded on first use. Without a font file: nullptr for Regular (one
  // error line names what was looked for and where) and the regular font for Bold.
  Font* font(FontStyle style);

 private:
  friend class Canvas;
  friend class Graphic;

  struct DrawItem {
    Graphic* graphic;
    glm::mat4 toBatch;
    int group;
  };
  struct HitTarget {
    Ref<Graphic> graphic;
    std::array<glm::vec2, 4> corners;  // screen pixels, counter-clockwise
  };
  struct CanvasState {
    Canvas* canvas;
    std::vector<DrawItem> items;
    std::vector<HitTarget> hits;
    BatchBuilder batches;
  };
  // What a walk down a hierarchy collects into.
  struct Walk {
    float pixelsPerUnit;           // on a canvas; in the world each graphic measures its own
    std::vector<DrawItem>* items;  // null: only mark the graphics as seen
    std::vector<HitTarget>* hits;  // null in the world
    int group;
    bool inWorld = false;
    int canvasRank = 0;  // the canvas's place in the draw order
  };
  struct LaidOutControl {
    Ref<Selectable> selectable;
    int canvasRank;
  };
  struct Press {
    int fingerId = -1;
    Ref<Selectable> target;
  };

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(Graphic& graphic);
  void Unregister(Graphic& graphic);

  void SortCanvases();
  void HandlePointer();
  void BeginPress();
  void EndPress(Selectable* target, const PointerEvent& event);
  Graphic* TopmostAt(glm::vec2 screenPoint) const;
  Selectable* SelectableAt(glm::vec2 screenPoint) const;

  void ReserveWalkLists();
  void LayOut(glm::vec2 screenSize, bool paint);
  void LayOutWorld();
  void Visit(GameObject& object, const UiRect& parentRect, const glm::mat4& toBatch, Walk& walk,
             bool isRoot);
  // The screen pixels a local unit of a graphic reached by the walk covers.
  float PixelsPerUnit(const Walk& walk, const glm::mat4& toBatch) const;
  void RefreshOutdatedTexts();
  // Hands the selection the controls of this layout it can choose.
  void OfferControls(glm::vec2 screenSize);
  static void ReserveForLargestGroup(BatchBuilder& batches, const std::vector<DrawItem>& items);
  void Paint();
  void Clear();
  std::unique_ptr<Font> LoadFont(FontStyle style) const;

  static inline UiSystem* s_current = nullptr;

  std::vector<std::unique_ptr<CanvasState>> m_canvases;  // by the canvases' slots
  std::vector<CanvasState*> m_sorted;                    // draw order
  std::vector<Graphic*> m_graphics;                      // by the graphics' slots
  std::vector<DrawItem> m_worldItems;
  std::vector<glm::mat4> m_worldModels;  // by group
  WorldPixelDensity m_worldDensity;      // as the main camera sees this frame
  BatchBuilder m_worldBatches;
  Press m_press;
  std::vector<LaidOutControl> m_laidOutControls;  // on drawn canvases, this layout
  UiSelection m_selection;
  std::unique_ptr<SpriteFactory> m_sprites;
  std::array<std::unique_ptr<Font>, 2> m_fonts;
  std::array<bool, 2> m_fontsLookedFor{};
  glm::mat4 m_canvasToScreen{1.0f};
  std::uint32_t m_frame = 0;
};

}  // namespace engine
