#pragma once
#include <cstdint>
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

// Repeating surface textures made in code, by key: "White", "Checker", "Stripes", "Dots",
// "Grid", "Noise". Materials name them in Texture.
class Textures {
public:
    static const Bitmap* Find(const std::string& key);
    static std::vector<std::string> Keys();
};

// Sprites for the interface and particles packed into one picture so that they share a draw
// call: "White", "Particle/Soft", "Particle/Spark", "Particle/Ring", "Icons/Coin", "Icons/Skull",
// "Icons/Syringe", "Icons/Lock", "Icons/Advert", "Icons/Star", "Icons/Check", "Icons/Heart", and the
// power-ups' "Icons/Dynamite", "Icons/Rocket", "Icons/Swallow", "Icons/Ufo".
class SpriteAtlas {
public:
    static const SpriteAtlas& Get();
    // UV rectangle (u0, v0, u1, v1) of a sprite; null for an unknown key.
    const glm::vec4* Find(const std::string& key) const;
    const Bitmap& Picture() const { return picture_; }
    std::vector<std::string> Keys() const;

private:
    SpriteAtlas();
    Bitmap picture_;
    std::map<std::string, glm::vec4> rects_;
};

}
