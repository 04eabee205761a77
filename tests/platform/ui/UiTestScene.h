#pragma once
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace testing_support {

// Builds interface trees from code for the interface tests.
struct UiScene {
    explicit UiScene(TestEngine& test) : test(test)
    {
        canvas = &test.engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    // An image element of this size whose pivot sits at position from the parent's centre.
    engine::Image& AddImage(const std::string& name, glm::vec2 position, glm::vec2 size, engine::Transform* parent = nullptr)
    {
        engine::GameObject& object = test.engine.CreateObject(name, parent ? parent : &canvas->GetTransform());
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SizeDelta = size;
        rect.SetAnchoredPosition(position);
        return object.AddComponent<engine::Image>();
    }

    void Tap(glm::vec2 at, int finger = 0)
    {
        test.engine.GetInput().PressFinger(finger, at);
        test.Frames(1);
        test.engine.GetInput().ReleaseFinger(finger);
        test.Frames(1);
    }

    TestEngine& test;
    engine::Canvas* canvas = nullptr;
};

}
