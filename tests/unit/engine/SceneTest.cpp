/*
 * Checks the life of objects and components: the order of their hooks, activation through parents,
 * destruction, handles and look-ups. Probes append each hook call to the shared list Recorded, and
 * their UpdateAction, StartAction and DestroyAction let a test act from inside a hook. Destruction
 * has two steps, which many tests rely on: Destroy makes an object dead to handles and look-ups at
 * once, while its OnDisable, OnDestroy and release wait for the end of the frame. Raw pointers to
 * a destroyed object are therefore usable only until that frame ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Handle.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTest : public SceneFixture {};

TEST_F(SceneTest, HooksRunInLifecycleOrder) {
    Probe* a = nullptr;
    Load([&](Scene& scene) {
        a = &scene.CreateObject("A").AddComponent<Probe>("A", Recorded);
        scene.CreateObject("B").AddComponent<Probe>("B", Recorded);
    });
    // Each component gets its Awake and OnEnable as it is added, before the next object is made.
    EXPECT_THAT(TakeEvents(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    // Every Start of the built scene runs before the first Update.
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("A.Update", "B.Update"));

    a->GetGameObject().SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("A.OnDisable"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("B.Update"));
    a->GetGameObject().SetActive(true);
    // Start ran once already and is not repeated when the object comes back.
    EXPECT_THAT(TakeEvents(), ElementsAre("A.OnEnable"));

    Manager.ActiveScene()->Destroy(a->GetGameObject());
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Frame();
    // A was destroyed before this frame, so it no longer updates, yet its last hooks come after
    // the updates of the others.
    EXPECT_THAT(TakeEvents(), ElementsAre("B.Update", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(SceneTest, InactiveOrDisabledComponentAwakesButStartsOnlyOnceLive) {
    Probe* probe = nullptr;
    Load([&](Scene& scene) {
        auto& object = scene.CreateObject("A");
        // Switched off before the component is added, so that the probe awakes without being
        // enabled.
        object.SetActive(false);
        probe = &object.AddComponent<Probe>("A", Recorded);
    });
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("A.Awake"));

    probe->GetGameObject().SetActive(true);
    probe->SetEnabled(false);
    Frame();
    // Activation enables the probe and the next call disables it again, both before a frame has
    // run, so Start is still owed.
    EXPECT_THAT(TakeEvents(), ElementsAre("A.OnEnable", "A.OnDisable"));

    probe->SetEnabled(true);
    Frame();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.Update"));
}

TEST_F(SceneTest, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject* root = nullptr;
    Load([&](Scene& scene) {
        root = &scene.CreateObject("Root");
        auto& child = scene.CreateObject("Child", &root->GetTransform());
        child.AddComponent<Probe>("Child", Recorded);
        auto& hidden = scene.CreateObject("Hidden", &child.GetTransform());
        hidden.AddComponent<Probe>("Hidden", Recorded);
        // Hidden is off by its own flag as well, so switching the root off and on changes nothing
        // for it and it records no hooks.
        hidden.SetActive(false);
    });
    TakeEvents();

    root->SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("Child.OnDisable"));
    root->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Child.OnEnable"));
    // The first child of the first child is Hidden, still inactive although everything above it is
    // active again.
    EXPECT_FALSE(root->GetTransform().GetChild(0).GetChild(0).GetGameObject().ActiveInHierarchy());
}

TEST_F(SceneTest, DestroyedObjectIsDeadAtOnceAndFreedAtTheEndOfTheFrame) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* other = nullptr;
    Load([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        child = &scene.CreateObject("Child", &parent->GetTransform());
        child->AddComponent<Probe>("Child", Recorded);
        other = &scene.CreateObject("Other", &parent->GetTransform());
    });
    Frame();
    TakeEvents();
    // Handles are taken while the objects live, to show below that they turn null by themselves.
    Handle<GameObject> parentHandle = parent;
    Handle<Probe> probeHandle = child->GetComponent<Probe>();
    ASSERT_TRUE(probeHandle);

    auto& scene = *Manager.ActiveScene();
    scene.Destroy(*parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(probeHandle);
    // Only the parent was passed to Destroy; its children die with it.
    EXPECT_FALSE(Handle<GameObject>(other));
    EXPECT_TRUE(parent->IsDestroyed());
    // Still in memory for the rest of the frame; the destruction hooks wait for its end.
    EXPECT_EQ(child->GetComponent<Probe>()->GetGameObject().Name, "Child");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Child.OnDisable", "Child.OnDestroy"));

    // The freed slots are reused by new objects; the old handles stay null.
    auto& reborn = scene.CreateObject("Reborn");
    reborn.AddComponent<Probe>("Reborn", Recorded);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(probeHandle);
    // The new object may sit in a freed slot, and a handle taken now must find it.
    EXPECT_EQ(Handle<GameObject>(reborn).Get(), &reborn);
}

TEST_F(SceneTest, AComponentDestroyedOnItsOwnLeavesItsObjectAtTheEndOfTheFrame) {
    Probe* doomed = nullptr;
    Probe* kept = nullptr;
    Load([&](Scene& scene) {
        auto& object = scene.CreateObject("A");
        doomed = &object.AddComponent<Probe>("Doomed", Recorded);
        kept = &object.AddComponent<Probe>("Kept", Recorded);
    });
    Frame();
    TakeEvents();
    Handle<Probe> handle = doomed;
    int ran = 0;
    // Due in the very frame in which its owner is destroyed. Routines run after the updates, so it
    // must be dropped.
    ExecuteInNextUpdate(*doomed, [&] { ++ran; });

    // Dead at once: no handle, no lookup, no update, no routine; its hooks wait for the flush.
    kept->UpdateAction = [&] { Manager.ActiveScene()->Destroy(*doomed); };
    Frame();
    EXPECT_FALSE(handle);
    // Both are probes on one object, and the doomed one was added first, so a look-up that still
    // counted it would return it.
    EXPECT_EQ(kept->GetGameObject().GetComponent<Probe>(), kept);
    EXPECT_EQ(ran, 0);
    // Doomed was added first and updates before Kept destroys it, so its own update is still
    // there.
    EXPECT_THAT(TakeEvents(), ElementsAre("Doomed.Update", "Kept.Update", "Doomed.OnDisable", "Doomed.OnDestroy"));

    // The action holds a raw pointer to the component just freed, so it must not run again.
    kept->UpdateAction = nullptr;
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Kept.Update"));
    EXPECT_EQ(kept->GetGameObject().GetComponents<Probe>().size(), 1u);
}

TEST_F(SceneTest, AnObjectDestroyedByAnotherOnesOnDestroyGetsItsHooksInTheSameFlush) {
    Probe* first = nullptr;
    Load([&](Scene& scene) {
        first = &scene.CreateObject("First").AddComponent<Probe>("First", Recorded);
        auto& second = scene.CreateObject("Second").AddComponent<Probe>("Second", Recorded);
        auto& third = scene.CreateObject("Third").AddComponent<Probe>("Third", Recorded);
        // The target is held by handle, so the action does nothing if that object is already gone
        // when it runs.
        first->DestroyAction = [&scene, target = Handle<GameObject>(second.GetGameObject())] {
            if (auto* object = target.Get()) scene.Destroy(*object);
        };
        second.DestroyAction = [&scene, target = Handle<GameObject>(third.GetGameObject())] {
            if (auto* object = target.Get()) scene.Destroy(*object);
        };
    });
    Frame();
    TakeEvents();
    Manager.ActiveScene()->Destroy(first->GetGameObject());
    Frame();
    // Second and Third are still alive during the updates and are destroyed from within the flush.
    // The flush must go on until no newly destroyed object is left: First takes Second with it,
    // and Second takes Third.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Second.Update", "Third.Update", "First.OnDisable", "First.OnDestroy", "Second.OnDisable",
                            "Second.OnDestroy", "Third.OnDisable", "Third.OnDestroy"));
    EXPECT_TRUE(Manager.ActiveScene()->RootObjects().empty());
    // Another frame shows that no hook is called twice.
    Frame();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SceneTest, AHandleToADestroyedObjectStaysNullWhenItsSlotIsReused) {
    GameObject* doomed = nullptr;
    Load([&](Scene& scene) { doomed = &scene.CreateObject("Doomed"); });
    // An id pairs a slot index with a generation. The index can be used again, so the generation
    // is what tells the old object from the new.
    const ObjectId old = doomed->Id();
    const Handle<GameObject> handle = doomed;
    auto& scene = *Manager.ActiveScene();
    scene.Destroy(*doomed);
    Frame();
    // New objects until one takes the old slot, whatever other tests left in the table.
    GameObject* reusing = nullptr;
    for (int i = 0; i < 1000 && !reusing; ++i)
        if (auto& object = scene.CreateObject("New"); object.Id().Index == old.Index) reusing = &object;
    ASSERT_NE(reusing, nullptr) << "the slot was never reused";
    EXPECT_NE(reusing->Id().Generation, old.Generation);
    // The same slot answers to the new id and refuses the old one.
    EXPECT_EQ(Object::Find(reusing->Id()), reusing);
    EXPECT_EQ(Object::Find(old), nullptr);
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, DestroyedChildLeavesItsParentAtOnce) {
    GameObject* parent = nullptr;
    Load([&](Scene& scene) {
        parent = &scene.CreateObject("Parent");
        scene.CreateObject("A", &parent->GetTransform());
        scene.CreateObject("B", &parent->GetTransform());
    });
    // Children are destroyed while the loop walks over them, so the range that Children gives must
    // not be disturbed by a child leaving its parent.
    for (auto* child : parent->GetTransform().Children()) Manager.ActiveScene()->Destroy(child->GetGameObject());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    Frame();
    // Releasing the children at the end of the frame must not touch the parent's list again.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
}

TEST_F(SceneTest, ObjectDestroyedEarlierInThePassDoesNotUpdate) {
    Load([&](Scene& scene) {
        auto& killer = scene.CreateObject("Killer").AddComponent<Probe>("Killer", Recorded);
        auto& victim = scene.CreateObject("Victim");
        victim.AddComponent<Probe>("Victim", Recorded);
        Handle<GameObject> target = victim;
        // Killer updates in every frame; the handle turns null after the first, so the victim is
        // not destroyed twice.
        killer.UpdateAction = [&scene, target] {
            if (auto* object = target.Get()) scene.Destroy(*object);
        };
    });
    TakeEvents();
    Frame();
    // Every Start comes before the first update, so the victim still starts, but it dies before
    // its turn to update.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Killer.Start", "Victim.Start", "Killer.Update", "Victim.OnDisable", "Victim.OnDestroy"));
}

TEST_F(SceneTest, ObjectsMadeDuringAFrameJoinTheNextOne) {
    Load([&](Scene& scene) {
        auto& spawner = scene.CreateObject("Spawner").AddComponent<Probe>("Spawner", Recorded);
        // The flag lives in the closure, hence mutable, and limits the action to one new object.
        spawner.UpdateAction = [&scene, this, spawned = false]() mutable {
            if (std::exchange(spawned, true)) return;
            scene.CreateObject("New").AddComponent<Probe>("New", Recorded);
        };
    });
    TakeEvents();
    Frame();
    // Awake and OnEnable run at once, inside the update that makes the object; Start and Update do
    // not.
    EXPECT_THAT(TakeEvents(), ElementsAre("Spawner.Start", "Spawner.Update", "New.Awake", "New.OnEnable"));
    Frame();
    // Starts form their own phase before the updates, so the new probe starts ahead of the older
    // one's update.
    EXPECT_THAT(TakeEvents(), ElementsAre("New.Start", "Spawner.Update", "New.Update"));
}

TEST_F(SceneTest, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    Load([&](Scene& scene) {
        auto& failing = scene.CreateObject("Failing").AddComponent<Probe>("Failing", Recorded);
        failing.UpdateAction = [] { throw std::runtime_error("Creature params missed: 7."); };
        scene.CreateObject("Next").AddComponent<Probe>("Next", Recorded);
    });
    TakeEvents();
    Frame();
    // A second frame shows that a failing component is not switched off: it updates, throws and is
    // logged again.
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Failing.Start", "Next.Start", "Failing.Update", "Next.Update",
                                          "Failing.Update", "Next.Update"));
    EXPECT_THAT(Logged.Errors, ElementsAre("Creature params missed: 7.", "Creature params missed: 7."));
}

TEST_F(SceneTest, ThrowingStartIsNotRetried) {
    Load([&](Scene& scene) {
        auto& failing = scene.CreateObject("Failing").AddComponent<Probe>("Failing", Recorded);
        // An int is not a std::exception and carries no message, so the log gets a fixed text.
        failing.StartAction = [] { throw 42; };
    });
    TakeEvents();
    Frame();
    Frame();
    // A Start that threw counts as done, and the component goes on to its updates.
    EXPECT_THAT(TakeEvents(), ElementsAre("Failing.Start", "Failing.Update", "Failing.Update"));
    EXPECT_THAT(Logged.Errors, ElementsAre("Unknown exception."));
}

TEST_F(SceneTest, FindsComponentsOnTheObjectAndItsAncestors) {
    Load([&](Scene& scene) {
        auto& root = scene.CreateObject("Root");
        root.AddComponent<Probe>("Root", Recorded);
        // Middle has no components, so the search from the leaf has to pass over it to reach the
        // root.
        auto& leaf = scene.CreateObject("Leaf", &scene.CreateObject("Middle", &root.GetTransform()).GetTransform());
        EXPECT_EQ(leaf.GetComponent<Probe>(), nullptr);
        EXPECT_EQ(leaf.GetComponentInParent<Probe>(), root.GetComponent<Probe>());
        // Asking for the base type finds a derived component. The leaf and Middle have transforms,
        // yet nothing on them matches, so a transform is not counted here.
        EXPECT_EQ(leaf.GetComponentInParent<Component>(), root.GetComponent<Probe>());
    });
}

TEST_F(SceneTest, FindAllFollowsComponentsAddedAndDestroyedSinceTheLastLookUp) {
    Scene& scene = Load([](Scene&) {});
    auto& first = scene.CreateObject("First").AddComponent<Probe>("First", Recorded);
    // Looking up before each change matters: a result kept from an earlier call would be out of
    // date at the next one.
    EXPECT_THAT(scene.FindAll<Probe>(), ElementsAre(&first));
    auto& second = scene.CreateObject("Second").AddComponent<Probe>("Second", Recorded);
    EXPECT_THAT(scene.FindAll<Probe>(), ElementsAre(&first, &second));
    scene.Destroy(first);
    EXPECT_THAT(scene.FindAll<Probe>(), ElementsAre(&second));
    // Destroys the whole object this time, where the call before destroyed a component alone; both
    // must leave the look-up.
    scene.Destroy(second.GetGameObject());
    EXPECT_THAT(scene.FindAll<Probe>(), IsEmpty());
    // Freed at the end of the frame: neither the look-up nor the update phase may still hold them.
    Frame();
    EXPECT_THAT(scene.FindAll<Probe>(), IsEmpty());
    Frame();
}

// A probe's hooks, inherited: the update phase must still find them.
class InheritedProbe : public Probe {
public:
    using Probe::Probe;
};

// No hooks of its own.
class Plain : public Component {};

// Settled at compile time: hooks must be recognised when a class merely inherits them, or its
// updates would be skipped.
static_assert(GameObject::HasFrameHooks<Probe>() && GameObject::HasFrameHooks<InheritedProbe>());
static_assert(!GameObject::HasFrameHooks<Plain>());

TEST_F(SceneTest, InheritedHooksRunBesideAComponentWithoutHooks) {
    Load([&](Scene& scene) {
        auto& object = scene.CreateObject("Object");
        // The component without hooks comes first on the object, so the update phase must get past
        // it to reach the probe.
        object.AddComponent<Plain>();
        object.AddComponent<InheritedProbe>("Inherited", Recorded);
    });
    TakeEvents();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Inherited.Start", "Inherited.Update"));
}

}  // namespace
}  // namespace engine::testing
