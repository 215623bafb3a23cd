#pragma once

namespace game {

// The kinds of objects the hair collection places; each kind's header documents its settings.
class CollectionKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
