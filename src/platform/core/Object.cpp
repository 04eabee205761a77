/*
 * Numbers objects upwards from 1 and marks each one's shared token dead on destruction.
 */
#include "platform/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : token_(std::make_shared<AliveToken>()), id_(nextId++) {}

Object::~Object() { token_->Alive = false; }

}
