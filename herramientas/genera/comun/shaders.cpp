// The fragment shader, in the GLSL of legacy OpenGL 2.1 contexts (what SFML 2 gives).
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

namespace {

// A lit element of a dark room as the torch shows it: the drawn texel, tinted by the vertex
// colour, turned to its luminance and shaded by a round disc around the torch, black beyond;
// alpha kept, so the elements blend over each other as they would in colour. lightPos is a
// fraction of the 320 by 200 picture, y upwards, as gl_FragCoord over windowSize is;
// distances are taken in picture pixels so that the disc is round on screen.
constexpr const char* LINTERNA = R"(#version 120
uniform sampler2D texture;
uniform vec2 lightPos;
uniform float lightRadius;
uniform vec2 windowSize;

const vec2 PICTURE = vec2(320.0, 200.0);

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    float gris = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    float light = 0.0;
    if (lightPos.x >= 0.0 && lightPos.y >= 0.0) {
        float radius = lightRadius * PICTURE.x;
        float dist = length((gl_FragCoord.xy / windowSize - lightPos) * PICTURE);
        light = 1.0 - smoothstep(radius * 0.7, radius, dist);
    }
    gl_FragColor = vec4(vec3(gris * light), pixel.a);
}
)";

}  // namespace

std::vector<recurso> recursos_shaders() {
  return {texto("shaders/linterna.frag", [] { return std::string(LINTERNA); })};
}

}  // namespace genera
