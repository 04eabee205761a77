#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/reflect/DataAsset.h"

namespace engine {

class Registry;

enum class ShaderKind { Lit, Unlit, Transparent, Additive };

struct MaterialFloat {
    std::string Name;
    float Value = 0.0f;
};

// How a surface looks: shader, colour, texture and named floats ("_Change" is the damage tint).
// A material from content is shared by every renderer that names it; a private copy affects one.
class Material : public DataAsset {
public:
    ShaderKind Shader = ShaderKind::Lit;
    Color MainColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Key of a code-made texture ("" for none; see Textures).
    std::string Texture;
    std::vector<MaterialFloat> Floats;
    // Reads the weapon's global fill ("_ColorMainGl", "_MainTexGl") instead of its own colour and texture.
    bool UseGlobalFill = false;
    // The colour "_Change" blends towards at 1.
    Color ChangeColor{0.95f, 0.25f, 0.45f, 1.0f};
    float RimStrength = 0.35f;

    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit, Color color = {});
    // A private copy with the same values.
    std::shared_ptr<Material> Copy() const;

    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetFloat(const std::string& name, float value);
    bool HasFloat(const std::string& name) const;
    void SetColor(const Color& color) { MainColor = color; }

    static void Register(Registry& registry);
};

// Values every shader can read, set by the game (the weapon's fill colour and texture).
class ShaderGlobals {
public:
    static void SetGlobalColor(const std::string& name, const Color& color);
    static Color GetGlobalColor(const std::string& name, const Color& fallback = {});
    static bool HasGlobalColor(const std::string& name);
    static void SetGlobalTexture(const std::string& name, const std::string& textureKey);
    static std::string GetGlobalTexture(const std::string& name);
};

}
