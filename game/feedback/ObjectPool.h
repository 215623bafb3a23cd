#pragma once

#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/ReportedNames.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/feedback/PooledInstance.h"
#include "game/feedback/PooledObject.h"
#include "game/feedback/RingQueue.h"

namespace game {

// Keeps ready-made, inactive instances of the configured templates (bullets, particle bursts),
// so that play never creates or destroys them. Callers borrow an instance between a hand-out
// and its one return; the pool owns the instances and their holder "Object Pool".
// Idle lists are first in, first out. Instances carry exactly their template's name, which is
// how a returned one finds its list.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  using IdleList = RingQueue<engine::Ref<engine::GameObject>>;

  // The rows, set in the scene; their order decides every look-up.
  std::vector<PooledObject> objectsToPool;
  // The idle instances of each template, by the template's identity.
  std::unordered_map<const engine::Prefab*, IdleList> pooledObjects;
  // The holder under which idle instances are parked; made at creation.
  engine::Ref<engine::Transform> poolParent;

  // Makes the holder and poolSize parked instances of every row, in row order. When two rows
  // name one template, the later row's list replaces the earlier one's.
  void Awake() override;

  // The instance idle longest, activated; when the list is empty, one new instance (the way
  // the pool grows in play). nullptr for a template no row names, or null, which is logged as
  // an error once per template name.
  engine::GameObject* GetObject(const engine::Prefab* prefab);
  // Makes parked instances of the row's template until its idle list holds at least count
  // (never fewer than it has), at the back, so the order of those idle already stays; with
  // room for every instance of the pool to wait on a delayed return. For sizing the pool
  // outside play: an instance made in a frame costs the allocations play must not make. A
  // template no row names, or null, is logged as GetObject logs it.
  void Reserve(const engine::Prefab* prefab, int count);
  // GetObject, then under parent at local position zero; the rotation is left as it was.
  engine::GameObject* GetPooledObject(const engine::Prefab* prefab, engine::Transform& parent);
  // GetObject, then under parent (nullptr: the scene root) at the world pose. The instance is
  // activated before it moves, so its OnEnable sees the pose it was parked at.
  engine::GameObject* GetPooledObject(const engine::Prefab* prefab, const glm::vec3& position,
                                      const glm::quat& rotation, engine::Transform* parent);

  // Parks the instance after delay seconds of scaled time (a time scale of 0 holds it), or at
  // once when delay <= 0. A delayed return is dropped when the pool is disabled or destroyed
  // first, and ignored with a warning when the instance was given back meanwhile. A NaN or
  // infinite delay parks it at once, with a warning once per template name.
  void ReturnToPool(engine::GameObject& instance, float delay);
  // The delayed return of ReturnToPool; it runs on this pool's behaviour. A NaN or infinite
  // delay parks the instance at once, as ReturnToPool does.
  void ReturnToPoolAfterDelay(engine::GameObject& instance, float delay);
  // Parks the instance now: at the back of its template's list, under the holder at the world
  // origin with no rotation, then deactivated (so its OnDisable sees the origin). An instance
  // that is already parked, or that no row's template name matches, is left alone with a
  // warning.
  void ReturnPooledObject(engine::GameObject& instance);
  // The first row's template whose name equals the instance's name, or nullptr.
  const engine::Prefab* FindPrefabFromObject(const engine::GameObject& instance) const;
  // Under the holder at the world origin, with no rotation.
  void ResetTransform(engine::GameObject& instance);
  // The template's idle list, or nullptr when the pool has none for it.
  IdleList* GetObjectPool(const engine::Prefab* prefab);
  // Whether a row names the template, so that asking for it hands out an instance.
  bool Keeps(const engine::Prefab* prefab) const { return FindRow(prefab) != nullptr; }

 private:
  const PooledObject* FindRow(const engine::Prefab* prefab) const;
  void ReportNotARow(const engine::Prefab* prefab);
  // Bursts may come every frame: a template's non-finite delays are reported once.
  void ReportNonFiniteDelay(const engine::GameObject& instance, float delay);
  // A new instance of the row's template: named after it, marked, inactive, under the holder.
  engine::GameObject& MakeInstance(const engine::Prefab& prefab);
  // A new instance, parked at the back of the idle list.
  void ParkNewInstance(const engine::Prefab& prefab, IdleList& idle);
  engine::GameObject* TakeIdle(IdleList& idle);
  // Room under the parent for the template's idle instances, before one is handed out to it.
  void MakeRoomUnder(engine::Transform& parent, const engine::Prefab* prefab);
  // The instance's mark; one is added to a scene object the pool did not make.
  PooledInstance& MarkOf(engine::GameObject& instance);

  // Instances made so far, all rows together.
  std::size_t m_instances = 0;
  engine::ReportedNames m_reportedTemplates;
  engine::ReportedNames m_reportedDelays;
};

}  // namespace game
