// PNG encoding. SFML's own writer takes half a second over the world picture; here bands of
// rows are filtered and deflated on separate threads. Each band is a raw deflate stream ended
// by a sync flush (the last one by the final block), so together they form one stream.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>

namespace genera {

// The whole PNG file: 8-bit RGBA, no interlace. Throws fallo if zlib fails.
std::string png_de(const sf::Image& imagen);

}  // namespace genera
