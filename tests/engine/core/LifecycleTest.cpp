/*
 * Runs scenes frame by frame and checks which behaviour hooks are called, in which order, and
 * which objects are left afterwards. Recorder is the probe: it appends "label.Hook" lines to the
 * journal of the Lifecycle fixture and can run an action planted in its next Update, OnDisable or
 * OnDestroy. A typical test builds objects, runs a frame to get the first Start out of the way,
 * clears the journal, acts, and compares the new lines. Creation order matters throughout, because
 * hooks and teardown follow it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Writes every hook it receives, prefixed with its label, into a shared journal.
class Recorder : public Behaviour {
 public:
  // Only a reference to the journal is kept, so the vector has to outlive the recorder.
  Recorder(std::vector<std::string>& journal, std::string label)
      : m_journal(journal), m_label(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    // The action runs after the note, so hooks of objects it makes appear in the journal behind
    // this Update.
    RunOnce(onNextUpdate);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override {
    Note("OnDisable");
    RunOnce(onDisable);
  }
  void OnDestroy() override {
    Note("OnDestroy");
    RunOnce(onDestroy);
  }

  // Each runs once, in the next call of its hook.
  std::function<void()> onNextUpdate;
  std::function<void()> onDisable;
  std::function<void()> onDestroy;

 private:
  // Takes the action out of its slot before calling it. An action that plants a new one in the
  // same slot therefore neither destroys itself while running nor loses the new one, which waits
  // for the next call of the hook.
  static void RunOnce(std::function<void()>& slot) {
    if (!slot) return;
    const std::function<void()> action = std::move(slot);
    // A moved-from std::function is valid but unspecified, so it is emptied explicitly; otherwise
    // the test at the top could let the action run again.
    slot = nullptr;
    action();
  }
  void Note(const char* hook) { m_journal.push_back(m_label + "." + hook); }
  std::vector<std::string>& m_journal;
  std::string m_label;
};

class Lifecycle : public testing::EngineTest {
 protected:
  // The quit hooks write into the journal, so they must run before it goes.
  ~Lifecycle() override { app->Shutdown(); }

  // The object and its journal lines share the label, so a test can look for the same text with
  // scene().Find and in the journal. The returned reference is good only until the object is
  // destroyed.
  Recorder& AddRecorder(const std::string& label, Transform* parent = nullptr) {
    return scene().CreateGameObject(label, parent).AddComponent<Recorder>(journal, label);
  }
  // The journal without the per-frame hooks, which most tests do not care about.
  std::vector<std::string> Transitions() const {
    std::vector<std::string> kept;
    for (const auto& line : journal) {
      // "Update" also occurs in "FixedUpdate" and "LateUpdate", so one search drops the three
      // per-frame hooks and leaves Awake, OnEnable, Start, OnDisable and OnDestroy. A label
      // containing "Update" would be dropped as well.
      if (line.find("Update") == std::string::npos) kept.push_back(line);
    }
    return kept;
  }

  // An object whose OnDisable and OnDestroy make objects: one kept across loads, one under an
  // object that was torn down before it.
  void AddTeardownMaker() {
    // Made first, so it is torn down first: by the time the maker's OnDestroy hangs an object
    // under this transform, its own OnDisable and OnDestroy have already run.
    Transform& earlier = AddRecorder("earlier").transform();
    Recorder& maker = AddRecorder("maker");
    maker.onDisable = [this] { AddRecorder("made in OnDisable"); };
    maker.onDestroy = [this, &earlier] {
      AddRecorder("made in OnDestroy");
      scene().DontDestroyOnLoad(AddRecorder("kept").gameObject());
      AddRecorder("under earlier", &earlier);
    };
  }

  // A member of the derived class is destroyed before the base class that owns app, which is why
  // the destructor shuts the app down itself.
  std::vector<std::string> journal;
};

// Makes another of itself in every OnDestroy, so a teardown that waited for it would never end.
class EndlessMaker : public Behaviour {
 public:
  void OnDestroy() override {
    gameObject().scene().CreateGameObject("endless").AddComponent<EndlessMaker>();
  }
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationThenStartOnceBeforeTheFirstUpdate) {
  AddRecorder("a");
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  journal.clear();
  // Two frames, to show that Start comes in the first one only.
  RunFrames(2);
  // The first frame of 1/60 s runs no fixed step; the second runs one.
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                   "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsOnTheNextFrame) {
  Recorder& maker = AddRecorder("maker");
  // Awake and OnEnable of the new object run inside the maker's Update, while its Start has to
  // wait although the frame is not over yet.
  maker.onNextUpdate = [&] { AddRecorder("made"); };
  RunFrames(1);
  EXPECT_THAT(Transitions(), ElementsAre("maker.Awake", "maker.OnEnable", "maker.Start",
                                         "made.Awake", "made.OnEnable"));
  journal.clear();
  RunFrames(1);
  // The late Start comes ahead of the fixed step, so the new object takes part in the whole second
  // frame, behind the maker that was created before it.
  EXPECT_THAT(journal,
              ElementsAre("made.Start", "maker.FixedUpdate", "made.FixedUpdate", "maker.Update",
                          "made.Update", "maker.LateUpdate", "made.LateUpdate"));
}

TEST_F(Lifecycle, BehavioursOfAPhaseRunInCreationOrder) {
  GameObject& parent = scene().CreateGameObject("parent");
  AddRecorder("first", &parent.transform());
  AddRecorder("second");
  // "third" sits on the object that was made first, but its component was added last. Its place at
  // the end shows that the order follows the components and not the objects or the hierarchy.
  parent.AddComponent<Recorder>(journal, "third");
  // This frame uses up the Start calls; the next one includes a fixed step, so the three per-frame
  // phases can be compared.
  RunFrames(1);
  journal.clear();
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("first.FixedUpdate", "second.FixedUpdate", "third.FixedUpdate",
                                   "first.Update", "second.Update", "third.Update",
                                   "first.LateUpdate", "second.LateUpdate", "third.LateUpdate"));
}

TEST_F(Lifecycle, DeactivatingAnAncestorDisablesAndReactivatingEnables) {
  GameObject& root = scene().CreateGameObject("root");
  GameObject& middle = scene().CreateGameObject("middle", &root.transform());
  AddRecorder("leaf", &middle.transform());
  RunFrames(1);
  journal.clear();

  middle.SetActive(false);
  root.SetActive(false);   // already inactive below: nothing more
  middle.SetActive(true);  // still under an inactive root
  EXPECT_THAT(journal, ElementsAre("leaf.OnDisable"));
  RunFrames(1);
  // Compares the whole journal and not only the transitions: the frame just run must not have
  // given the inactive leaf any per-frame hook.
  EXPECT_THAT(journal, ElementsAre("leaf.OnDisable"));

  root.SetActive(true);
  RunFrames(1);
  // No second Start: the leaf had its own in the first frame, before the journal was cleared.
  EXPECT_THAT(Transitions(), ElementsAre("leaf.OnDisable", "leaf.OnEnable"));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  GameObject& holder = scene().CreateGameObject("holder");
  holder.SetActive(false);
  Recorder& late = AddRecorder("late", &holder.transform());
  RunFrames(1);
  EXPECT_THAT(journal, IsEmpty());
  // Disabled while its holder is still inactive, to separate the two conditions: Awake needs an
  // active object, OnEnable and Start also need an enabled behaviour.
  late.SetEnabled(false);
  holder.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("late.Awake"));  // Awake even when disabled
  RunFrames(1);
  late.SetEnabled(true);
  RunFrames(1);
  // OnEnable comes from SetEnabled and Start from the frame after it, even though Awake ran a
  // frame earlier.
  EXPECT_THAT(Transitions(), ElementsAre("late.Awake", "late.OnEnable", "late.Start"));
}

TEST_F(Lifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
  GameObject& parent = scene().CreateGameObject("parent");
  parent.AddComponent<Recorder>(journal, "parent");
  Recorder& child = AddRecorder("child", &parent.transform());
  Recorder& killer = AddRecorder("killer");
  Ref<GameObject> parentRef = parent;
  Ref<Recorder> childRef = child;
  RunFrames(1);
  journal.clear();

  // The killer was created last, so its Update comes after those of its victims, and they still
  // get theirs in this frame.
  killer.onNextUpdate = [&] {
    scene().Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
  };
  RunFrames(1);
  // Once Destroy has been called, parent and child get no LateUpdate. At the end of the frame the
  // parent receives both its teardown hooks before the child receives any.
  EXPECT_THAT(journal, ElementsAre("parent.FixedUpdate", "child.FixedUpdate", "killer.FixedUpdate",
                                   "parent.Update", "child.Update", "killer.Update",
                                   "killer.LateUpdate", "parent.OnDisable", "parent.OnDestroy",
                                   "child.OnDisable", "child.OnDestroy"));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // A Ref to a destroyed object reads as null instead of dangling, also for a component that went
  // only because its parent did.
  EXPECT_EQ(childRef.Get(), nullptr);
  journal.clear();
  RunFrames(2);
  EXPECT_THAT(Transitions(), IsEmpty());
  // Only the killer remains.
  EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  GameObject& object = scene().CreateGameObject("object");
  Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
  Ref<Recorder> ref = recorder;
  Object::Destroy(&recorder);
  Object::Destroy(&object.transform());  // refused: a transform goes only with its object
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  // The transform is still there after a frame that has carried out the other destroy.
  EXPECT_NE(object.GetComponent<Transform>(), nullptr);
  EXPECT_THAT(Transitions(), ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  GameObject& object = scene().CreateGameObject("object");
  Ref<GameObject> ref = object;
  Object::Destroy(&object, 0.5f);
  // At 1/60 s a frame, 29 frames make 0.483 s and 31 make 0.517 s. The check leaves out frame 30,
  // where the rounding of the summed time would decide.
  RunFrames(29);
  EXPECT_TRUE(ref);
  RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InstantiatedHierarchyWakesAfterItIsComplete) {
  // Awake of the root's behaviour must already see the child made after it.
  struct FindsChild : Behaviour {
    void Awake() override { childFound = transform().Find("child") != nullptr; }
    bool childFound = false;
  };
  // The component is added before the child exists, so an Awake called straight from AddComponent
  // would not find it. Instantiate has to hold Awake back until this function has returned.
  const Prefab prefab("Thing", [](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateGameObject("root");
    root.AddComponent<FindsChild>();
    scene.CreateGameObject("child", &root.transform());
    return root;
  });
  // glm::quat takes w first, so this is the identity rotation.
  GameObject& instance = scene().Instantiate(prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  // The instance takes the name of the prefab, not the "root" given by the function.
  EXPECT_EQ(instance.name(), "Thing");
  EXPECT_EQ(instance.prefab(), &prefab);
  EXPECT_EQ(instance.transform().position(), glm::vec3(1, 2, 3));
  EXPECT_TRUE(instance.GetComponent<FindsChild>()->childFound);
}

TEST_F(Lifecycle, ReloadRebuildsTheSceneAndKeepsSurvivors) {
  struct Counter : Behaviour {
    int value = 0;
  };
  int builds = 0;
  // The builder is run again at a reload, so what it captures by reference must live as long as
  // the scene can be reloaded.
  app->LoadScene([&](Scene& scene) {
    ++builds;
    scene.CreateGameObject("level").AddComponent<Recorder>(journal, "level");
  });
  GameObject& keeper = scene().CreateGameObject("keeper");
  Counter& counter = keeper.AddComponent<Counter>();
  counter.value = 7;
  scene().DontDestroyOnLoad(keeper);
  // The rebuilt object has the same name, so only a Ref to the first one can show that it really
  // went.
  Ref<GameObject> oldLevel = scene().Find("level");
  RunFrames(1);
  journal.clear();

  // Only a request: the teardown and the rebuild happen in the next frame.
  scene().RequestReload();
  RunFrames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(oldLevel);
  // The old level is torn down completely before the new one wakes. The new one has no Start yet,
  // since that waits for the following frame.
  EXPECT_THAT(Transitions(),
              ElementsAre("level.OnDisable", "level.OnDestroy", "level.Awake", "level.OnEnable"));
  // Comparing addresses shows that the survivor is the same object and not a copy.
  EXPECT_EQ(scene().FindObjectOfType<Counter>(), &counter);
  EXPECT_EQ(counter.value, 7);
  EXPECT_EQ(scene().objectCount(), 2u);
}

TEST_F(Lifecycle, ReloadDestroysWhatTheTeardownMadeExceptSurvivors) {
  AddTeardownMaker();
  RunFrames(1);
  journal.clear();
  LogCapture log;

  scene().RequestReload();
  RunFrames(1);
  // The first pass destroys "earlier" and "maker", and what the maker's hooks create wakes at
  // once. A second pass then tears down these newcomers in the order they were made. "kept" wakes
  // but has no teardown lines, because DontDestroyOnLoad took it out of the reload.
  EXPECT_THAT(
      Transitions(),
      ElementsAre("earlier.OnDisable", "earlier.OnDestroy", "maker.OnDisable",
                  "made in OnDisable.Awake", "made in OnDisable.OnEnable", "maker.OnDestroy",
                  "made in OnDestroy.Awake", "made in OnDestroy.OnEnable", "kept.Awake",
                  "kept.OnEnable", "under earlier.Awake", "under earlier.OnEnable",
                  "made in OnDisable.OnDisable", "made in OnDisable.OnDestroy",
                  "made in OnDestroy.OnDisable", "made in OnDestroy.OnDestroy",
                  "under earlier.OnDisable", "under earlier.OnDestroy"));
  EXPECT_EQ(scene().Find("made in OnDisable"), nullptr);
  EXPECT_EQ(scene().Find("made in OnDestroy"), nullptr);
  ASSERT_NE(scene().Find("kept"), nullptr);
  EXPECT_EQ(scene().objectCount(), 1u);
  // One warning lists the objects that needed the extra pass, in creation order.
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "'made in OnDisable', 'made in OnDestroy', 'under earlier'"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "'kept'"));
}

TEST_F(Lifecycle, ObjectMadeUnderOneDestroyedInTheSameFrameGoesWithIt) {
  Recorder& doomed = AddRecorder("doomed");
  Recorder& maker = AddRecorder("maker");
  // The doomed object is destroyed first, so its teardown hooks are over when the orphan is
  // attached to it.
  maker.onDestroy = [this, &doomed] { AddRecorder("orphan", &doomed.transform()); };
  RunFrames(1);
  journal.clear();
  LogCapture log;

  scene().Destroy(doomed.gameObject());
  scene().Destroy(maker.gameObject());
  RunFrames(1);
  // The orphan still goes through both pairs of hooks, Awake and OnEnable, then OnDisable and
  // OnDestroy, within this one frame.
  EXPECT_THAT(Transitions(), ElementsAre("doomed.OnDisable", "doomed.OnDestroy", "maker.OnDisable",
                                         "maker.OnDestroy", "orphan.Awake", "orphan.OnEnable",
                                         "orphan.OnDisable", "orphan.OnDestroy"));
  EXPECT_EQ(scene().objectCount(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "at the end of a frame; destroying them in pass 2: 'orphan'"));
}

TEST_F(Lifecycle, QuitDestroysWhatTheTeardownMadeSurvivorsIncluded) {
  AddTeardownMaker();
  RunFrames(1);
  journal.clear();
  LogCapture log;

  // Quit tears down at once; no frame is run before the checks.
  scene().Quit();
  EXPECT_EQ(scene().objectCount(), 0u);
  // Checks only that these lines occur, not their order or what else was written.
  EXPECT_THAT(Transitions(),
              IsSupersetOf({"made in OnDisable.OnDestroy", "made in OnDestroy.OnDestroy",
                            "kept.OnDestroy", "under earlier.OnDestroy"}));
  // Outliving a reload does not help at quit, so "kept" is reported like the other late objects.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'kept'"));
}

TEST_F(Lifecycle, TeardownThatKeepsMakingObjectsEndsAndIsReported) {
  scene().CreateGameObject("endless").AddComponent<EndlessMaker>();
  LogCapture log;

  scene().RequestReload();
  RunFrames(1);
  // Each pass that runs OnDestroy leaves one new object, so the passes have to stop at some point.
  // What is left then is removed without its hooks, since calling them would only make another,
  // and an error names it.
  EXPECT_EQ(scene().Find("endless"), nullptr);
  EXPECT_EQ(scene().objectCount(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'endless'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "without OnDisable/OnDestroy: 'endless'"));
}

TEST_F(Lifecycle, SceneIsBuildingWhileItsBuilderRunsAndWhatItMadeWakes) {
  struct NotesBuilding : Behaviour {
    // Awake is the hook to look from, because it runs while the builder's objects are being woken.
    void Awake() override { wokeInBuild = gameObject().scene().isBuilding(); }
    bool wokeInBuild = false;
  };
  std::vector<bool> seenByBuilder;
  app->LoadScene([&](Scene& scene) {
    seenByBuilder.push_back(scene.isBuilding());
    scene.CreateGameObject("built").AddComponent<NotesBuilding>();
  });
  EXPECT_FALSE(scene().isBuilding());
  // The builder's objects wake before the building state ends, so Awake can tell a level being
  // built from something made during play.
  EXPECT_TRUE(scene().Find("built")->GetComponent<NotesBuilding>()->wokeInBuild);

  const Prefab prefab("Thing", [](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateGameObject("root");
    root.AddComponent<NotesBuilding>();
    return root;
  });
  EXPECT_FALSE(scene().CreateGameObject("later").AddComponent<NotesBuilding>().wokeInBuild);
  // Instantiate also delays Awake until its hierarchy is complete, yet that does not count as
  // building.
  EXPECT_FALSE(scene().Instantiate(prefab).GetComponent<NotesBuilding>()->wokeInBuild);

  scene().RequestReload();
  RunFrames(1);
  // One entry from the first load and one from the reload.
  EXPECT_THAT(seenByBuilder, ElementsAre(true, true));
  EXPECT_TRUE(scene().Find("built")->GetComponent<NotesBuilding>()->wokeInBuild);
  EXPECT_FALSE(scene().isBuilding());
}

TEST_F(Lifecycle, DelayedActionFollowsScaledTimeAndDiesWithItsBehaviour) {
  Recorder& owner = AddRecorder("owner");
  int runs = 0;
  // 0.1 s is six frames of 1/60 s; the seven run below leave one to spare for rounding.
  owner.RunAfter(0.1f, [&] { ++runs; });
  Time::SetTimeScale(0.0f);
  // Half a second of frames at scale 0 does not advance the action at all.
  RunFrames(30);
  EXPECT_EQ(runs, 0);
  Time::SetTimeScale(1.0f);
  RunFrames(7);
  EXPECT_EQ(runs, 1);

  owner.RunAfter(0.1f, [&] { ++runs; });
  owner.SetEnabled(false);
  owner.SetEnabled(true);  // a break in being enabled drops the action
  // Adds 10 so that the total would tell which action slipped through: 2 for the one dropped by
  // the disable, 11 for this one.
  owner.RunAfter(0.1f, [&] { runs += 10; });
  // 0.05 s is about three frames, so the owner is gone before this last action falls due.
  Object::Destroy(&owner.gameObject(), 0.05f);  // and so does a destroy
  RunFrames(10);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
