#pragma once
#include <string>

#include "platform/core/Object.h"

namespace engine {

// A read-only authored record (skins, price lists, layouts) loaded by key from content/data.
class DataAsset : public Object {
public:
    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

private:
    std::string key_;
};

// A reference to a template by key, instantiated when the game asks for it.
struct TemplateKey {
    std::string Key;
    bool Empty() const { return Key.empty(); }
    bool operator==(const TemplateKey&) const = default;
};

}
