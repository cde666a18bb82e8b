// The two fragment shaders, in the GLSL of legacy OpenGL 2.1 contexts (what SFML 2 gives).
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

namespace {

// The drawn texel, tinted by the vertex colour, turned to its luminance; alpha kept.
constexpr const char* BLANCO_Y_NEGRO = R"(#version 120
uniform sampler2D texture;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    float gris = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gris, gris, gris, pixel.a);
}
)";

// The greyscale picture of the room, lit by a round disc around the torch and black elsewhere.
// Texture coordinates and lightPos are fractions of the 320 by 200 picture, y upwards;
// distances are taken in picture pixels so that the disc is round on screen.
constexpr const char* LINTERNA = R"(#version 120
uniform sampler2D texture;
uniform vec2 lightPos;
uniform float lightRadius;

const vec2 PICTURE = vec2(320.0, 200.0);

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    vec4 pixel = texture2D(texture, uv) * gl_Color;
    float light = 0.0;
    if (lightPos.x >= 0.0 && lightPos.y >= 0.0) {
        float radius = lightRadius * PICTURE.x;
        float dist = length((uv - lightPos) * PICTURE);
        light = 1.0 - smoothstep(radius * 0.7, radius, dist);
    }
    gl_FragColor = vec4(pixel.rgb * light, 1.0);
}
)";

}  // namespace

std::vector<recurso> recursos_shaders() {
  return {texto("shaders/blanco&negro.frag", [] { return std::string(BLANCO_Y_NEGRO); }),
          texto("shaders/linterna.frag", [] { return std::string(LINTERNA); })};
}

}  // namespace genera
