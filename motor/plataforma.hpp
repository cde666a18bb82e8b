// The few services the game asks of the desktop: where it lives, where the user keeps
// files, the window's place and icon, a colour cursor and the mail program.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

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

// Until devuelve_memoria_libre, big blocks come straight from the system and go back to it when
// freed, whichever thread frees them: start-up decodes on several threads, and the heap of
// each thread keeps what is freed at its top, which the trim does not hand back.
void bloques_grandes_aparte();
// Hands the heap's free pages back to the system. Start-up decodes every picture before it
// uploads it, and those freed buffers would otherwise stay resident for the whole game. Big
// blocks come from the heap again afterwards, as the library would have them by then: the
// frames allocate and free them all the time.
void devuelve_memoria_libre();

// Starts the desktop's handler for a URL, without a shell; false when it cannot be started.
bool abre_url(const std::string& url);

// The system calls a durable write makes, each with the signature and result of its POSIX
// namesake (open, write, fsync, close, rename, unlink), so that a test can watch or fail them.
struct llamadas_archivo {
  std::function<int(const char* ruta, int flags, mode_t modo)> abre;
  std::function<ssize_t(int fd, const void* datos, size_t n)> escribe;
  std::function<int(int fd)> sincroniza;
  std::function<int(int fd)> cierra;
  std::function<int(const char* de, const char* a)> renombra;
  std::function<int(const char* ruta)> borra;
};
const llamadas_archivo& llamadas_del_sistema();

// Replaces the target with the whole text so that a crash at any moment leaves either the
// old file or the new one, never a part: the text goes to a new temporary file beside the
// target ("<target>.XXXXXX.tmp"), is flushed to the disk, renamed onto the target, and the
// folder's entry is flushed too. Temporary files that a failed or interrupted earlier write
// left beside the target are cleared first. On a failure before the rename the temporary file
// is removed and the target is untouched; false as well when the folder cannot be flushed,
// though the target then already holds the new text.
bool escribe_archivo_duradero(const std::filesystem::path& destino, std::string_view texto,
                              const llamadas_archivo& sistema = llamadas_del_sistema());

}  // namespace plataforma

void CONFIGURA_ICONO_DOCK();
void CENTRA_VENTANA(sf::Window& w);
void ABRE_CORREO_DESARROLLADOR();
