#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// An RGBA8 picture made in code; row 0 is the bottom row (v = 0).
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    glm::u8vec4 At(int x, int y) const;
};

// Repeating surface textures by key: made in code ("White", "Checker", "Stripes", "Dots", "Grid",
// "Noise") or a generated PNG of the content folder by its path ("fills/Sparkle"). Materials and
// skin fills name them.
class Textures {
public:
    static const Bitmap* Find(const std::string& key);
    static std::vector<std::string> Keys();
};

// Sprites for the interface and particles packed into one picture so that they share a draw
// call: "White", "Particle/Soft", "Particle/Spark", "Particle/Ring", "Icons/Coin", "Icons/Skull",
// "Icons/Syringe", "Icons/Lock", "Icons/Advert", "Icons/Star", "Icons/Check", "Icons/Heart", the
// power-ups' "Icons/Dynamite", "Icons/Rocket", "Icons/Swallow", "Icons/Ufo", and every generated PNG
// under the content folder's icons/ by its path ("icons/skins/SyringeGold").
class SpriteAtlas {
public:
    // The atlas of the running engine's content folder.
    static const SpriteAtlas& Get();
    // UV rectangle (u0, v0, u1, v1) of a sprite; null for an unknown key.
    const glm::vec4* Find(const std::string& key) const;
    const Bitmap& Picture() const { return picture_; }
    std::vector<std::string> Keys() const;

private:
    explicit SpriteAtlas(const std::filesystem::path& content);
    Bitmap picture_;
    std::map<std::string, glm::vec4> rects_;
};

}
