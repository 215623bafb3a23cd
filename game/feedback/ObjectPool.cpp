#include "game/feedback/ObjectPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

// The name of the holder object of parked instances.
constexpr const char* kHolderName = "Object Pool";

// The delayed return of one hand-out: it parks the instance only if that hand-out is still
// going on, so a return left over from an earlier hand-out cannot take the instance away from
// its next borrower.
void ReturnIfStillLent(engine::ObjectHandle markHandle, std::uint32_t lease) {
  auto* mark = dynamic_cast<PooledInstance*>(engine::ObjectRegistry::Resolve(markHandle));
  if (mark == nullptr || mark->destroyRequested()) return;
  if (mark->idle() || mark->lease() != lease) {
    engine::Log::Warning("ObjectPool: a delayed return of '" + mark->gameObject().name() +
                         "' came after it had been given back; ignored");
    return;
  }
  mark->owner().ReturnPooledObject(mark->gameObject());
}

}  // namespace

void ObjectPool::Awake() {
  engine::Scene& scene = gameObject().scene();
  poolParent = &scene.CreateGameObject(kHolderName).transform();
  for (const PooledObject& row : objectsToPool) {
    if (row.prefab == nullptr) continue;
    IdleList idle;
    idle.reserve(static_cast<std::size_t>(std::max(row.poolSize, 0)));
    for (int i = 0; i < row.poolSize; ++i) ParkNewInstance(*row.prefab, idle);
    pooledObjects.insert_or_assign(row.prefab.get(), std::move(idle));
  }
  // Every instance may be out at once, each with its delayed return waiting.
  scene.ReserveDelayedActions(m_instances);
}

void ObjectPool::Reserve(const engine::Prefab* prefab, int count) {
  const PooledObject* row = FindRow(prefab);
  if (row == nullptr) {
    ReportNotARow(prefab);
    return;
  }
  IdleList& idle = pooledObjects[prefab];
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  if (idle.size() >= wanted) return;
  idle.reserve(wanted);
  while (idle.size() < wanted) ParkNewInstance(*row->prefab, idle);
  // Room for all instances, not only the new ones: the pool's earlier reserve was for the
  // instances it had then, and nothing need wait now.
  gameObject().scene().ReserveDelayedActions(m_instances);
}

engine::GameObject* ObjectPool::GetObject(const engine::Prefab* prefab) {
  if (IdleList* idle = GetObjectPool(prefab)) {
    if (engine::GameObject* instance = TakeIdle(*idle)) return instance;
  }
  const PooledObject* row = FindRow(prefab);
  if (row == nullptr) {
    ReportNotARow(prefab);
    return nullptr;
  }
  engine::GameObject& instance = MakeInstance(*row->prefab);
  pooledObjects.try_emplace(prefab);
  MarkOf(instance).MarkHandedOut();
  instance.SetActive(true);
  return &instance;
}

engine::GameObject* ObjectPool::TakeIdle(IdleList& idle) {
  while (!idle.empty()) {
    engine::GameObject* instance = idle.front().Get();
    idle.pop_front();
    // An instance destroyed behind the pool's back is dropped rather than handed out.
    if (instance == nullptr || instance->destroyRequested()) continue;
    MarkOf(*instance).MarkHandedOut();
    instance->SetActive(true);
    return instance;
  }
  return nullptr;
}

engine::GameObject* ObjectPool::GetPooledObject(const engine::Prefab* prefab,
                                                engine::Transform& parent) {
  MakeRoomUnder(parent, prefab);
  engine::GameObject* instance = GetObject(prefab);
  if (instance == nullptr) return nullptr;
  instance->transform().SetParent(&parent, true);
  instance->transform().SetLocalPosition(glm::vec3(0.0f));
  return instance;
}

engine::GameObject* ObjectPool::GetPooledObject(const engine::Prefab* prefab,
                                                const glm::vec3& position,
                                                const glm::quat& rotation,
                                                engine::Transform* parent) {
  if (parent != nullptr) MakeRoomUnder(*parent, prefab);
  engine::GameObject* instance = GetObject(prefab);
  if (instance == nullptr) return nullptr;
  engine::Transform& transform = instance->transform();
  transform.SetParent(parent, true);
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  return instance;
}

// The idle instances of the template may all come to the parent, besides the children it has
// and the one a hand-out makes when none is idle: its room for them is made at once, so
// parenting hand-outs under it allocates nothing later. The sum stays put as instances move
// between the parent and the idle list.
void ObjectPool::MakeRoomUnder(engine::Transform& parent, const engine::Prefab* prefab) {
  const IdleList* idle = GetObjectPool(prefab);
  if (idle == nullptr) return;
  parent.ReserveChildren(static_cast<std::size_t>(parent.childCount()) + idle->size() + 1);
}

void ObjectPool::ReturnToPool(engine::GameObject& instance, float delay) {
  // NaN and infinities go to the wait, which refuses them.
  if (delay > 0.0f || !std::isfinite(delay)) {
    ReturnToPoolAfterDelay(instance, delay);
  } else {
    ReturnPooledObject(instance);
  }
}

void ObjectPool::ReturnToPoolAfterDelay(engine::GameObject& instance, float delay) {
  // A wait without end would keep the instance out for ever.
  if (!std::isfinite(delay)) {
    ReportNonFiniteDelay(instance, delay);
    ReturnPooledObject(instance);
    return;
  }
  const PooledInstance& mark = MarkOf(instance);
  // A handle and a count fit the action's inline storage: scheduling allocates nothing.
  RunAfter(delay, [markHandle = mark.handle(), lease = mark.lease()] {
    ReturnIfStillLent(markHandle, lease);
  });
}

void ObjectPool::ReturnPooledObject(engine::GameObject& instance) {
  const engine::Prefab* prefab = FindPrefabFromObject(instance);
  if (prefab == nullptr) {
    engine::Log::Warning("ObjectPool: '" + instance.name() +
                         "' matches no template of the pool; not taken back");
    return;
  }
  PooledInstance& mark = MarkOf(instance);
  if (mark.idle()) {
    engine::Log::Warning("ObjectPool: '" + instance.name() +
                         "' was given back twice; the second return is ignored");
    return;
  }
  mark.MarkParked();
  pooledObjects[prefab].push_back(instance);
  instance.transform().SetParent(poolParent.Get(), true);
  ResetTransform(instance);
  instance.SetActive(false);
}

const engine::Prefab* ObjectPool::FindPrefabFromObject(const engine::GameObject& instance) const {
  for (const PooledObject& row : objectsToPool) {
    if (row.prefab != nullptr && row.prefab->name() == instance.name()) return row.prefab.get();
  }
  return nullptr;
}

void ObjectPool::ResetTransform(engine::GameObject& instance) {
  engine::Transform& transform = instance.transform();
  transform.SetParent(poolParent.Get(), true);
  transform.SetPosition(glm::vec3(0.0f));
  transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

ObjectPool::IdleList* ObjectPool::GetObjectPool(const engine::Prefab* prefab) {
  const auto found = pooledObjects.find(prefab);
  return found != pooledObjects.end() ? &found->second : nullptr;
}

void ObjectPool::ReportNotARow(const engine::Prefab* prefab) {
  const std::string_view name = prefab != nullptr ? std::string_view(prefab->name()) : "(none)";
  if (m_reportedTemplates.FirstReport(name)) {
    engine::Log::Error("ObjectPool: '" + std::string(name) + "' is not a row of the pool");
  }
}

void ObjectPool::ReportNonFiniteDelay(const engine::GameObject& instance, float delay) {
  if (!m_reportedDelays.FirstReport(instance.name())) return;
  engine::Log::Warning("ObjectPool: a delay of " + std::to_string(delay) +
                       " seconds before returning '" + instance.name() +
                       "' is not a finite time; parked at once");
}

const PooledObject* ObjectPool::FindRow(const engine::Prefab* prefab) const {
  if (prefab == nullptr) return nullptr;
  for (const PooledObject& row : objectsToPool) {
    if (row.prefab.get() == prefab) return &row;
  }
  return nullptr;
}

engine::GameObject& ObjectPool::MakeInstance(const engine::Prefab& prefab) {
  engine::GameObject& instance = gameObject().scene().Instantiate(prefab);
  ++m_instances;
  instance.SetName(prefab.name());
  instance.AddComponent<PooledInstance>(*this);
  instance.SetActive(false);
  instance.transform().SetParent(poolParent.Get(), true);
  return instance;
}

void ObjectPool::ParkNewInstance(const engine::Prefab& prefab, IdleList& idle) {
  engine::GameObject& instance = MakeInstance(prefab);
  MarkOf(instance).MarkParked();
  idle.push_back(instance);
}

PooledInstance& ObjectPool::MarkOf(engine::GameObject& instance) {
  if (auto* mark = instance.GetComponent<PooledInstance>()) return *mark;
  return instance.AddComponent<PooledInstance>(*this);
}

}  // namespace game
