#pragma once

// GLSL ES 3.00 sources of the renderer's programs (private to render/).
namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kPlainSpriteFragment;
extern const char* const kSolidSpriteFragment;

}
