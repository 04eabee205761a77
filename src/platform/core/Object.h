#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Shared liveness flag of one engine object; weak references read it.
struct AliveToken {
    bool Alive = true;
};

// Base of everything the engine owns and the game refers to weakly (objects, components, assets).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<AliveToken>& Token() const { return token_; }

private:
    std::shared_ptr<AliveToken> token_;
    std::uint64_t id_;
};

}
