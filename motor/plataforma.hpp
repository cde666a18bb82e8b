// The few services the game asks of the desktop: where it lives, where the user keeps
// files, the window's place and icon, a colour cursor and the mail program.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>
#include <filesystem>
#include <optional>

namespace plataforma {

// The running program's own file; nothing when the system will not tell.
std::optional<std::filesystem::path> ruta_ejecutable();
// The home folder of the real user from the user database; nothing when it has none.
std::optional<std::filesystem::path> carpeta_usuario();
// Where applications keep per-user data: $XDG_DATA_HOME when set and absolute,
// else home/.local/share.
std::filesystem::path carpeta_datos_aplicacion(const std::filesystem::path& home);
// The window icon's picture, beside the resource folder.
std::filesystem::path ruta_icono();

// Puts a full-colour cursor built from the picture on the window (hot spot at the top-left
// corner); false when the desktop cannot, and the caller keeps SFML's own.
bool pon_cursor_color(sf::WindowHandle ventana, const sf::Image& imagen);
// Drops the colour cursor so that a system cursor set through SFML shows.
void quita_cursor_color(sf::WindowHandle ventana);

// Starts the desktop's handler for a URL, without a shell; false when it cannot be started.
bool abre_url(const std::string& url);

}  // namespace plataforma

void CONFIGURA_ICONO_DOCK();
void CENTRA_VENTANA(sf::Window& w);
void ABRE_CORREO_DESARROLLADOR();
