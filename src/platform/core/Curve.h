#pragma once
#include <vector>

namespace engine {

// A designer-authored curve: keys with in and out tangents, Hermite between keys, clamped at the ends.
class Curve {
public:
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        float InTangent = 0.0f;
        float OutTangent = 0.0f;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float time0, float value0, float time1, float value1);
    static Curve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(Key key);
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys_;
};

}
