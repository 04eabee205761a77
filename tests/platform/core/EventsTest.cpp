/*
 * Covers how listeners are called and dropped, and what outlives a scene or an engine. SceneEvent
 * runs wired listeners, found by type and method name, before those added from code; Notification
 * carries a value and can tie a listener to an owner. Destroy and LoadScene take effect at the end
 * of a frame, so the tests run one frame before they look at the outcome. Statics holds shared
 * values per engine: they last through a scene load but not into the next engine.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    int Heard = 0;
    void Hear() { ++Heard; }
};

}

TEST(SceneEvents, ListenersMayComeAndGoWhileRaised)
{
    testing_support::TestEngine test;
    SceneEvent event;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener needs an id that exists only after the
    // second has been added.
    ListenerId second = 0;
    // Removing takes effect within the same raise, so "second" is not called; adding waits, so
    // "added" is first heard in the next raise.
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back("added"); });
    });
    second = event.AddListener([&] { calls.push_back("second"); });
    event.AddListener([&] { calls.push_back("third"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Invoke();
    // Only one "added" is heard, though the first listener has just added another for the raise
    // after this. It also removes "second" again, which does nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(SceneEvents, WiredListenersRunFirstAndSurviveRemovingCodeListeners)
{
    testing_support::TestEngine test;
    // Wired listeners look the method up by name, so it has to be registered.
    test.engine.GetRegistry().Component<Listener>("Listener").Method("Hear", &Listener::Hear);
    GameObject& object = test.engine.CreateObject("Target");
    Listener& listener = object.AddComponent<Listener>();
    // Components added from code find their registered type too.
    ASSERT_NE(listener.Type(), nullptr);
    GameObject& other = test.engine.CreateObject("Other");
    other.SetActive(false);

    SceneEvent event;
    // The last value is the argument: empty for Hear, which takes none, and true for SetActive.
    event.Wired.push_back({Ref<Object>(&listener), "Listener", "Hear", {}});
    event.Wired.push_back({Ref<Object>(&other), "GameObject", "SetActive", true});
    int code = 0;
    event.AddListener([&] {
        ++code;
        // The count is already 1 here because the wired call ran before this listener.
        EXPECT_EQ(listener.Heard, 1);
    });
    event.Invoke();
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(other.ActiveSelf());

    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(code, 1);
    // The wired listener ran again while the code listener stayed at 1, so RemoveAllListeners
    // leaves the wired ones in place.
    EXPECT_EQ(listener.Heard, 2);

    test.engine.Destroy(object);
    test.Frames(1);
    event.Invoke();  // a removed target is skipped
}

TEST(Notifications, OwnedListenersLeaveWithTheirOwner)
{
    testing_support::TestEngine test;
    Notification<int> coins;
    GameObject& label = test.engine.CreateObject("Label");
    int shown = 0;
    int logged = 0;
    // Tied to label: nobody removes it by id, it goes when label does.
    coins.Add(label, [&](int value) { shown = value; });
    const ListenerId id = coins.Add([&](int value) { logged += value; });
    coins.Raise(150);
    EXPECT_EQ(shown, 150);
    EXPECT_EQ(logged, 150);

    test.engine.Destroy(label);
    test.Frames(1);
    coins.Remove(id);
    coins.Raise(10);
    EXPECT_EQ(shown, 150);
    // Would be 160 if the listener removed by id had still heard the second raise.
    EXPECT_EQ(logged, 150);
    EXPECT_EQ(coins.Count(), 0u);
}

namespace {

class Singleton : public Component {
public:
    struct Shared {
        Ref<Singleton> Instance;
        int Loads = 0;
    };
    // The last one to wake takes the place, which is how a reloaded scene replaces the instance of
    // the scene before it.
    void Awake() override { Statics<Shared>().Instance = Ref<Singleton>(this); }
};

}

TEST(Scenes, ReloadKeepsSurvivorsAndReplacesSingletons)
{
    testing_support::TestEngine test;
    test.engine.SetBuildList({"MainScene", "Other"});
    test.engine.SetSceneBuilder([](Engine& engine, const std::string& name) {
        engine.CreateObject(name + "Object").AddComponent<Singleton>();
        ++Statics<Singleton::Shared>().Loads;
        return true;
    });
    ASSERT_TRUE(test.engine.LoadSceneNow("MainScene"));
    GameObject& survivor = test.engine.CreateObject("Loader");
    GameObject& child = test.engine.CreateObject("LoaderChild", &survivor.GetTransform());
    // Called on the child, yet the parent Loader survives the load too, as checked below.
    test.engine.DontDestroyOnLoad(child);
    Ref<Singleton> first = Statics<Singleton::Shared>().Instance;
    ASSERT_TRUE(first);

    test.Seconds(2);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 2.0f, 1e-4);
    EXPECT_TRUE(test.engine.LoadScene(0));
    EXPECT_TRUE(first);  // the load waits for the end of the frame
    test.Frames(1);

    // The old component is gone and its Ref reads false, while Instance already points at the one
    // made by the second build.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Statics<Singleton::Shared>().Instance);
    EXPECT_EQ(Statics<Singleton::Shared>().Loads, 2);
    EXPECT_NE(test.engine.Find("Loader"), nullptr);
    EXPECT_NE(test.engine.Find("LoaderChild"), nullptr);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0f, 1e-6);
    EXPECT_EQ(test.engine.ActiveSceneIndex(), 0);

    LogCapture log;
    // The build list has two entries, so index 7 is out of range. A refused load returns false and
    // logs one line.
    EXPECT_FALSE(test.engine.LoadScene(7));
    EXPECT_FALSE(test.engine.LoadScene("Nowhere"));
    EXPECT_EQ(log.Count("LoadScene"), 2);
}

TEST(Scenes, EachEngineStartsClean)
{
    {
        testing_support::TestEngine test;
        // The block ends the first engine before the second is made; the value must go with it and
        // read as the default 0 again.
        Statics<Singleton::Shared>().Loads = 5;
    }
    testing_support::TestEngine fresh;
    EXPECT_EQ(Statics<Singleton::Shared>().Loads, 0);
}
