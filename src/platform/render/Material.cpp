/*
 * Builds and copies materials, reads and writes their named floats, and keeps a separate table of
 * global colours and texture keys. The floats are a plain list searched from the front, so the
 * first entry with a name decides. The global tables sit in one GlobalValues reached through
 * Globals(), and each ShaderGlobals function works on it.
 */
#include "platform/render/Material.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace engine {

std::shared_ptr<Material> Material::Create(ShaderKind shader, Color color)
{
    auto material = std::make_shared<Material>();
    material->Shader = shader;
    material->MainColor = color;
    return material;
}

std::shared_ptr<Material> Material::Copy() const
{
    // Values are copied one by one into a fresh asset, so a field added to Material keeps its
    // default in copies until it is listed here.
    auto copy = std::make_shared<Material>();
    copy->Shader = Shader;
    copy->MainColor = MainColor;
    copy->Texture = Texture;
    copy->Floats = Floats;
    copy->UseGlobalFill = UseGlobalFill;
    copy->ChangeColor = ChangeColor;
    copy->RimStrength = RimStrength;
    // A copy of "Stone" gets the key "Stone (Instance)"; a material without a key gives a copy
    // without one.
    copy->SetKey(Key().empty() ? std::string() : Key() + " (Instance)");
    return copy;
}

float Material::GetFloat(const std::string& name, float fallback) const
{
    for (const MaterialFloat& entry : Floats)
        if (entry.Name == name)
            return entry.Value;
    return fallback;
}

void Material::SetFloat(const std::string& name, float value)
{
    for (MaterialFloat& entry : Floats)
        if (entry.Name == name) {
            entry.Value = value;
            return;
        }
    // Reached only when no entry has the name, so setting a float twice updates it instead of
    // adding a duplicate.
    Floats.push_back({name, value});
}

bool Material::HasFloat(const std::string& name) const
{
    for (const MaterialFloat& entry : Floats)
        if (entry.Name == name)
            return true;
    return false;
}

void Material::Register(Registry& registry)
{
    // The names carry no values of their own, so they must stay in the order of the ShaderKind
    // enumerators.
    registry.Enum<ShaderKind>({"Lit", "Unlit", "Transparent", "Additive"});
    registry.Record<MaterialFloat>("MaterialFloat").Field("Name", &MaterialFloat::Name).Field("Value", &MaterialFloat::Value);
    registry.Asset<Material>("Material")
        .Field("Shader", &Material::Shader)
        .Field("Color", &Material::MainColor)
        .Field("Texture", &Material::Texture)
        .Field("Floats", &Material::Floats)
        .Field("UseGlobalFill", &Material::UseGlobalFill)
        .Field("ChangeColor", &Material::ChangeColor)
        .Field("RimStrength", &Material::RimStrength);
}

namespace {

struct GlobalValues {
    std::map<std::string, Color> colors;
    std::map<std::string, std::string> textures;
};

GlobalValues& Globals() { return Statics<GlobalValues>(); }

}

void ShaderGlobals::SetGlobalColor(const std::string& name, const Color& color) { Globals().colors[name] = color; }

Color ShaderGlobals::GetGlobalColor(const std::string& name, const Color& fallback)
{
    // Uses find, not operator[], because reading a missing name must not add it and make
    // HasGlobalColor true.
    auto found = Globals().colors.find(name);
    return found == Globals().colors.end() ? fallback : found->second;
}

bool ShaderGlobals::HasGlobalColor(const std::string& name) { return Globals().colors.contains(name); }

void ShaderGlobals::SetGlobalTexture(const std::string& name, const std::string& textureKey) { Globals().textures[name] = textureKey; }

std::string ShaderGlobals::GetGlobalTexture(const std::string& name)
{
    auto found = Globals().textures.find(name);
    return found == Globals().textures.end() ? std::string() : found->second;
}

}
