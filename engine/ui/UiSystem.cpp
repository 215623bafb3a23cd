/*
 * Runs the canvases and graphics registered with it: takes pointer input, lays out the hierarchies
 * and turns them into batches to be collected. Update is the frame: input is tested against the
 * hit quads of the last layout, then LayOut walks the hierarchies through Visit, filling draw
 * items, hit quads and laid-out controls, OfferControls hands the reachable controls to the
 * selection, and Paint turns items into batches. Canvases and graphics store their slot in the
 * system's lists, so Register and Unregister must keep slots and positions in step. m_frame marks
 * what the current walk has reached.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

glm::mat4 LocalMatrix(const Transform& transform) {
  const glm::mat4 translation = glm::translate(glm::mat4(1.0f), transform.localPosition());
  return glm::scale(translation * glm::mat4_cast(transform.localRotation()),
                    transform.localScale());
}

// The corners go round the rectangle from min, so that 0-2 and 1-3 are diagonals as InsideQuad
// expects.
std::array<glm::vec2, 4> ScreenCorners(const glm::mat4& toScreen, const UiRect& rect) {
  const auto map = [&](glm::vec2 p) { return glm::vec2(toScreen * glm::vec4(p, 0.0f, 1.0f)); };
  return {map(rect.min()), map({rect.max().x, rect.min().y}), map(rect.max()),
          map({rect.min().x, rect.max().y})};
}

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Inside a convex quad of either winding (a mirrored element turns it round); a quad squashed
// flat holds nothing.
bool InsideQuad(const std::array<glm::vec2, 4>& quad, glm::vec2 point) {
  // Twice the signed area, whose sign is the winding. The unit square from (0,0) has diagonals
  // (1,1) and (-1,1), giving 1 * 1 - 1 * -1 = 2.
  const float area = Cross(quad[2] - quad[0], quad[3] - quad[1]);
  if (std::abs(area) < 1e-6f) return false;
  for (int i = 0; i < 4; ++i) {
    const float side = Cross(quad[(i + 1) % 4] - quad[i], point - quad[i]);
    // The point must lie on the same side of the four edges as the winding; a point exactly on an
    // edge gives 0 and counts as inside.
    if (side * area < 0.0f) return false;
  }
  return true;
}

const Touch* FindTouch(int fingerId) {
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).fingerId == fingerId) return &Input::GetTouch(i);
  }
  return nullptr;
}

bool IsDrawn(const Canvas& canvas) {
  return canvas.enabled() && canvas.gameObject().activeInHierarchy() && !canvas.destroyRequested();
}

}  // namespace

UiSystem::UiSystem() {
  s_current = this;
}

// Registered canvases and graphics may live on after the system, so their links back to it are
// cut.
UiSystem::~UiSystem() {
  for (const auto& state : m_canvases) {
    state->canvas->m_system = nullptr;
    state->canvas->m_slot = Canvas::kNoSlot;
  }
  for (Graphic* graphic : m_graphics) {
    graphic->m_system = nullptr;
    graphic->m_slot = Graphic::kNoSlot;
  }
  if (s_current == this) s_current = nullptr;
}

void UiSystem::Register(Canvas& canvas) {
  canvas.m_system = this;
  canvas.m_slot = m_canvases.size();
  // Held by pointer so that the addresses in m_sorted survive growth of m_canvases.
  auto state = std::make_unique<CanvasState>();
  state->canvas = &canvas;
  m_canvases.push_back(std::move(state));
}

void UiSystem::Unregister(Canvas& canvas) {
  const std::size_t slot = canvas.m_slot;
  // Must come first: the next line destroys this state, and m_sorted holds plain pointers to it.
  std::erase(m_sorted, m_canvases[slot].get());
  m_canvases[slot] = std::move(m_canvases.back());
  m_canvases[slot]->canvas->m_slot = slot;
  m_canvases.pop_back();
  canvas.m_system = nullptr;
  // Written after the swap, which gives the last canvas its own slot again when it is the one
  // leaving.
  canvas.m_slot = Canvas::kNoSlot;
}

void UiSystem::Register(Graphic& graphic) {
  graphic.m_system = this;
  graphic.m_slot = m_graphics.size();
  m_graphics.push_back(&graphic);
}

void UiSystem::Unregister(Graphic& graphic) {
  const std::size_t slot = graphic.m_slot;
  // The last graphic fills the gap, so removal needs no shifting but changes the order of
  // m_graphics.
  m_graphics[slot] = m_graphics.back();
  m_graphics[slot]->m_slot = slot;
  m_graphics.pop_back();
  graphic.m_system = nullptr;
  graphic.m_slot = Graphic::kNoSlot;
  // Draw items hold plain pointers until the next Update; a graphic gone before then must not
  // be painted.
  const auto gone = [&](const DrawItem& item) { return item.graphic == &graphic; };
  std::erase_if(m_worldItems, gone);
  for (const auto& state : m_canvases) std::erase_if(state->items, gone);
}

SpriteFactory& UiSystem::sprites() {
  if (m_sprites == nullptr) m_sprites = std::make_unique<SpriteFactory>();
  return *m_sprites;
}

Font* UiSystem::font(FontStyle style) {
  const auto index = static_cast<std::size_t>(style);
  if (!m_fontsLookedFor[index]) {
    // Set whether or not loading succeeds, so a missing font is searched for and logged once per
    // style.
    m_fontsLookedFor[index] = true;
    m_fonts[index] = LoadFont(style);
  }
  // The fallback ends with Regular, so the result is nullptr when that font is missing too.
  if (m_fonts[index] == nullptr && style != FontStyle::Regular) return font(FontStyle::Regular);
  return m_fonts[index].get();
}

std::unique_ptr<Font> UiSystem::LoadFont(FontStyle style) const {
  const bool bold = style == FontStyle::Bold;
  const std::string fileName = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const auto file = FontLocator::Find(fileName);
  if (file) return Font::Load(*file);
  const std::string where = "looked for " + fileName + " in " + FontLocator::DescribeSearchPaths() +
                            " and below (Debian: install fonts-dejavu-core)";
  if (bold) {
    Log::Warning("UI: no bold font found (" + where + "); bold texts use the regular font");
  } else {
    Log::Error("UI: no font found (" + where + "); texts are not drawn");
  }
  return nullptr;
}

void UiSystem::Update(glm::ivec2 screenSize, bool paint) {
  ++m_frame;
  if (screenSize.x <= 0 || screenSize.y <= 0) {
    // Without a screen area a press under way is ended with a default event, and Clear drops
    // items, hit quads and batches so nothing old is collected.
    EndPress(m_press.target.Get(), PointerEvent{});
    Clear();
    return;
  }
  SortCanvases();
  // Input comes before layout, so it is judged by the hit quads of the previous layout, and
  // changes it causes are laid out in this same frame.
  HandlePointer();
  m_selection.Apply();
  // Click actions may have made or destroyed canvases.
  SortCanvases();
  LayOut(glm::vec2(screenSize), paint);
  // Needs the hit quads and screen matrices LayOut has just written, so it follows it even when
  // nothing is painted.
  OfferControls(glm::vec2(screenSize));
  if (paint) Paint();
}

void UiSystem::CollectCanvas(std::vector<const QuadBatch*>& out) const {
  for (const CanvasState* state : m_sorted) state->batches.Collect(out);
}

void UiSystem::CollectWorld(std::vector<const QuadBatch*>& out) const {
  m_worldBatches.Collect(out);
}

void UiSystem::SortCanvases() {
  m_sorted.clear();
  for (const auto& state : m_canvases) m_sorted.push_back(state.get());
  std::sort(m_sorted.begin(), m_sorted.end(), [](const CanvasState* a, const CanvasState* b) {
    if (a->canvas->sortOrder() != b->canvas->sortOrder()) {
      return a->canvas->sortOrder() < b->canvas->sortOrder();
    }
    // Equal sort orders are settled by instance ID, so the order does not vary with the slots that
    // Unregister shuffles.
    return a->canvas->GetInstanceID() < b->canvas->GetInstanceID();
  });
}

void UiSystem::HandlePointer() {
  if (m_press.fingerId < 0) {
    BeginPress();
    return;
  }
  Selectable* target = m_press.target.Get();
  const Touch* touch = FindTouch(m_press.fingerId);
  const bool usable = target != nullptr && target->isActiveAndEnabled() && target->interactable();
  // Losing the touch or the control ends the press with a flag of false, as if released off the
  // control.
  if (!usable || touch == nullptr || touch->phase == TouchPhase::Canceled) {
    EndPress(target, PointerEvent{touch != nullptr ? touch->position : glm::vec2(0.0f), false});
    return;
  }
  // The flag tells whether the finger is still over the pressed control; a press that slides off
  // stays with its target.
  const PointerEvent event{touch->position, SelectableAt(touch->position) == target};
  if (touch->phase == TouchPhase::Ended) {
    EndPress(target, event);
    return;
  }
  target->PointerMove(event);
}

// Only the first touch that begins in a frame can press; later fingers steer, not click.
void UiSystem::BeginPress() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& touch = Input::GetTouch(i);
    if (touch.phase != TouchPhase::Began) continue;
    Selectable* target = SelectableAt(touch.position);
    if (target != nullptr && target->PointerDown(PointerEvent{touch.position, true})) {
      m_press = {touch.fingerId, target};
    }
    return;
  }
}

void UiSystem::EndPress(Selectable* target, const PointerEvent& event) {
  // Reset before PointerUp, so whatever that call sets off finds no press under way.
  m_press = {};
  if (target != nullptr) target->PointerUp(event);
}

// Searches topmost canvas first and, within it, latest laid out first, the reverse of drawing.
// Corners date from the last layout, but whether the graphic still exists and takes the pointer is
// asked afresh.
Graphic* UiSystem::TopmostAt(glm::vec2 screenPoint) const {
  for (auto state = m_sorted.rbegin(); state != m_sorted.rend(); ++state) {
    const std::vector<HitTarget>& hits = (*state)->hits;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
      Graphic* graphic = hit->graphic.Get();
      if (graphic == nullptr || !graphic->drawable() || !graphic->raycastTarget()) continue;
      if (InsideQuad(hit->corners, screenPoint)) return graphic;
    }
  }
  return nullptr;
}

Selectable* UiSystem::SelectableAt(glm::vec2 screenPoint) const {
  Graphic* graphic = TopmostAt(screenPoint);
  if (graphic == nullptr) return nullptr;
  // Climbing from the hit graphic lets a child image press the button above it. Disabled controls
  // are climbed past, but one that is enabled and not interactable is still returned and so blocks
  // those further up.
  for (Transform* link = &graphic->transform(); link != nullptr; link = link->parent()) {
    auto* selectable = link->gameObject().GetComponent<Selectable>();
    if (selectable != nullptr && selectable->isActiveAndEnabled()) return selectable;
  }
  return nullptr;
}

// A walk reaches each graphic once a frame, so no list it fills holds more entries than there
// are graphics: with that room, graphics coming and going never grow them.
void UiSystem::ReserveWalkLists() {
  // Capacity, not size, so the room asked for changes only when m_graphics itself has grown.
  const std::size_t room = m_graphics.capacity();
  for (const auto& state : m_canvases) {
    state->items.reserve(room);
    state->hits.reserve(room);
  }
  m_worldItems.reserve(room);
  m_worldModels.reserve(room);
  m_laidOutControls.reserve(room);
}

void UiSystem::LayOut(glm::vec2 screenSize, bool paint) {
  ReserveWalkLists();
  std::array<std::uint32_t, 2> generations{};
  for (std::size_t i = 0; i < m_fonts.size(); ++i) {
    if (m_fonts[i] == nullptr) continue;
    m_fonts[i]->BeginFrame();
    generations[i] = m_fonts[i]->generation();
  }
  bool lowestDrawn = true;
  m_laidOutControls.clear();
  int canvasRank = 0;
  for (CanvasState* state : m_sorted) {
    ++canvasRank;
    state->items.clear();
    state->hits.clear();
    Canvas& canvas = *state->canvas;
    canvas.Resize(screenSize);
    if (!canvas.gameObject().activeInHierarchy()) continue;
    // A switched-off canvas still claims its graphics, so they do not draw in the world.
    const bool drawn = IsDrawn(canvas);
    Walk walk{canvas.scaleFactor(),
              drawn ? &state->items : nullptr,
              drawn ? &state->hits : nullptr,
              0,
              false,
              canvasRank};
    const glm::mat4 toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(canvas.scaleFactor()));
    if (drawn && lowestDrawn) {
      // Taken from the lowest drawn canvas; its world matrix is undone first and then canvas units
      // are scaled to pixels.
      m_canvasToScreen = toScreen * canvas.transform().worldToLocalMatrix();
      lowestDrawn = false;
    }
    // The root's own transform is not applied, since Visit multiplies in local matrices from the
    // children down.
    Visit(canvas.gameObject(), UiRect{}, toScreen, walk, true);
  }
  // World graphics take no input and are only drawn: a run that draws nothing skips them.
  if (paint) LayOutWorld();
  for (std::size_t i = 0; i < m_fonts.size(); ++i) {
    if (m_fonts[i] != nullptr && m_fonts[i]->generation() != generations[i]) {
      RefreshOutdatedTexts();
      break;
    }
  }
}

// Each graphic no canvas claimed draws with the hierarchy of RectTransforms it belongs to: the
// walk starts at the topmost object of that chain, so a world panel's pieces keep their order.
void UiSystem::LayOutWorld() {
  m_worldItems.clear();
  m_worldModels.clear();
  m_worldDensity = WorldPixelDensity(Camera::main());
  for (std::size_t i = 0; i < m_graphics.size(); ++i) {
    Graphic* graphic = m_graphics[i];
    // Skips graphics claimed by a canvas or already reached by the walk of an earlier root.
    if (graphic->m_visitedFrame == m_frame || !graphic->drawable()) continue;
    Transform* root = &graphic->transform();
    while (root->parent() != nullptr &&
           root->parent()->gameObject().GetComponent<RectTransform>() != nullptr) {
      root = root->parent();
    }
    Walk walk{WorldPixelDensity::kFallback, &m_worldItems, nullptr,
              static_cast<int>(m_worldModels.size()), true};
    // The group number is the index this matrix receives, so it is taken before the push, and the
    // push comes before Visit, where PixelsPerUnit reads the matrix.
    m_worldModels.push_back(root->localToWorldMatrix());
    Visit(root->gameObject(), UiRect{}, glm::mat4(1.0f), walk, true);
  }
}

void UiSystem::Visit(GameObject& object, const UiRect& parentRect, const glm::mat4& toBatch,
                     Walk& walk, bool isRoot) {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  Selectable* selectable = nullptr;
  // Gathers the parts in one pass, before anything is changed, because finding a nested Canvas
  // abandons the whole subtree.
  for (const auto& component : object.components()) {
    Component* part = component.get();
    if (auto* asRect = dynamic_cast<RectTransform*>(part)) {
      rect = asRect;
    } else if (auto* asGraphic = dynamic_cast<Graphic*>(part)) {
      if (graphic == nullptr) graphic = asGraphic;
    } else if (auto* asSelectable = dynamic_cast<Selectable*>(part)) {
      if (selectable == nullptr) selectable = asSelectable;
    } else if (!isRoot && dynamic_cast<Canvas*>(part) != nullptr) {
      return;  // a canvas of its own draws this part
    }
  }
  // Without a RectTransform the children get an empty parent rectangle at the origin.
  const UiRect ownRect = rect != nullptr ? rect->Sync(parentRect) : UiRect{};
  if (rect != nullptr && walk.hits != nullptr) {
    rect->m_localToScreen = toBatch;
    rect->m_onScreen = true;
  }
  if (selectable != nullptr && walk.items != nullptr) selectable->RefreshLook();
  if (selectable != nullptr && walk.hits != nullptr) {
    m_laidOutControls.push_back({selectable, walk.canvasRank});
  }
  if (graphic != nullptr) {
    // Marked even when not drawn, which keeps LayOutWorld from taking up the graphics of a
    // switched-off canvas.
    graphic->m_visitedFrame = m_frame;
    if (walk.items != nullptr && graphic->drawable()) {
      graphic->m_drawnInWorld = walk.inWorld;
      graphic->Refresh(ownRect, PixelsPerUnit(walk, toBatch));
      walk.items->push_back({graphic, toBatch, walk.group});
      if (walk.hits != nullptr && graphic->raycastTarget()) {
        walk.hits->push_back({graphic, ScreenCorners(toBatch, ownRect)});
      }
    }
  }
  // Children follow their parent's graphic in the lists, so they are drawn over it and hit before
  // it.
  for (Transform* child : object.transform().children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    Visit(child->gameObject(), ownRect, toBatch * LocalMatrix(*child), walk, false);
  }
}

// A control is offered where it shows itself (its target graphic), if a press there would
// reach it: a higher canvas that takes the pointer, such as a full-screen overlay, hides what
// lies under it from the selection as from the pointer.
void UiSystem::OfferControls(glm::vec2 screenSize) {
  m_selection.BeginControls();
  const UiRect screen{{0.0f, 0.0f}, screenSize};
  for (const LaidOutControl& laidOut : m_laidOutControls) {
    Selectable* control = laidOut.selectable.Get();
    if (control == nullptr || !control->isActiveAndEnabled() || !control->interactable() ||
        !control->ShowsItself()) {
      continue;
    }
    const Graphic* shown = control->targetGraphic();
    // A target graphic that this frame's walk did not reach has an outdated screen matrix and
    // cannot place the control.
    if (shown != nullptr && (shown->m_visitedFrame != m_frame || !shown->drawable())) continue;
    const RectTransform* rect = shown != nullptr
                                    ? shown->rectTransform()
                                    : control->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const glm::vec2 centre(rect->m_localToScreen * glm::vec4(rect->rect().center(), 0.0f, 1.0f));
    // The press test runs at the centre alone, so a control covered just there is not offered.
    if (screen.Contains(centre) && SelectableAt(centre) == control) {
      m_selection.AddControl(*control, centre, laidOut.canvasRank);
    }
  }
  m_selection.EndControls();
}

float UiSystem::PixelsPerUnit(const Walk& walk, const glm::mat4& toBatch) const {
  if (!walk.inWorld) return walk.pixelsPerUnit;
  // World units have no fixed pixel size, so the density follows from the item's full matrix from
  // local to world space.
  return WorldPixelDensity::Quantised(m_worldDensity.At(m_worldModels[walk.group] * toBatch));
}

// A full glyph atlas was emptied during the layout: texts laid out before that point stale.
void UiSystem::RefreshOutdatedTexts() {
  const auto refresh = [](const DrawItem& item) {
    Graphic& graphic = *item.graphic;
    graphic.Refresh(graphic.m_meshRect, graphic.m_meshPixelsPerUnit);
  };
  for (const CanvasState* state : m_sorted)
    std::for_each(state->items.begin(), state->items.end(), refresh);
  std::for_each(m_worldItems.begin(), m_worldItems.end(), refresh);
}

// A batch holds meshes of one group only, so no batch needs more room than the meshes of the
// largest group have. Their room rather than their content bounds it: a text that grows within
// its room asks for no more, and the bound stays put from frame to frame.
void UiSystem::ReserveForLargestGroup(BatchBuilder& batches, const std::vector<DrawItem>& items) {
  std::size_t vertices = 0;
  std::size_t indices = 0;
  std::size_t mostVertices = 0;
  std::size_t mostIndices = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Relies on items of a group being adjacent. Meshes with room for 40 and 80 vertices in group
    // 0 and 60 in group 1 reserve 120.
    if (i > 0 && items[i].group != items[i - 1].group) vertices = indices = 0;
    const UiMesh& mesh = items[i].graphic->m_mesh;
    vertices += mesh.vertices().capacity();
    indices += mesh.indices().capacity();
    mostVertices = std::max(mostVertices, vertices);
    mostIndices = std::max(mostIndices, indices);
  }
  batches.Reserve(mostVertices, mostIndices);
}

void UiSystem::Paint() {
  const auto paintItem = [](BatchBuilder& batches, const DrawItem& item, const glm::mat4& model,
                            bool flat) {
    const Graphic& graphic = *item.graphic;
    MeshPaint paint;
    paint.colour = graphic.paintColour();
    paint.effectColour = graphic.meshEffectColour();
    // The effect fades with its graphic: alphas of 0.5 and 0.5 give 0.25.
    paint.effectColour.a *= paint.colour.a;
    if (paint.colour.a <= 0.0f && paint.effectColour.a <= 0.0f) return;
    paint.texture = graphic.texture();
    paint.alphaOnlyTexture = graphic.alphaOnlyTexture();
    paint.toBatch = item.toBatch;
    paint.group = item.group;
    paint.model = model;
    paint.flat = flat;
    batches.Append(graphic.m_mesh, paint);
  };
  for (CanvasState* state : m_sorted) {
    // Cleared for undrawn canvases too; their items are empty, so they contribute nothing.
    state->batches.Clear();
    ReserveForLargestGroup(state->batches, state->items);
    // toBatch already leads to screen pixels, so the model matrix is the identity.
    for (const DrawItem& item : state->items)
      paintItem(state->batches, item, glm::mat4(1.0f), true);
  }
  m_worldBatches.Clear();
  ReserveForLargestGroup(m_worldBatches, m_worldItems);
  for (const DrawItem& item : m_worldItems) {
    paintItem(m_worldBatches, item, m_worldModels[item.group], false);
  }
}

// m_worldModels may keep its matrices, as no item is left to index them and LayOutWorld clears
// them before use.
void UiSystem::Clear() {
  for (const auto& state : m_canvases) {
    state->items.clear();
    state->hits.clear();
    state->batches.Clear();
  }
  m_worldItems.clear();
  m_worldBatches.Clear();
}

}  // namespace engine
