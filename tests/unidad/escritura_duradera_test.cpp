// The durable write of a whole file: the text lands whole or not at all, through a temporary
// file of its own beside the target, flushed before the rename and the folder after it, and
// nothing is left behind by a failure at any step.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "motor/plataforma.hpp"
#include "tests/carpeta_temporal.hpp"

namespace fs = std::filesystem;

namespace {

// The two texts differ in content and length, so a mixed or cut file equals neither of them.
const std::string VIEJO = "brol587_v2\nla partida de antes\n";
const std::string NUEVO = "brol587_v2\nla partida nueva, algo más larga que la de antes\n";

// A file that cannot be opened reads as an empty string, which differs from both texts. Binary
// mode keeps the bytes exactly as written.
std::string lee(const fs::path& ruta) {
  std::ifstream in(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Tests compare this whole set, so a stray file under an unexpected name also makes them fail.
std::set<std::string> nombres_en(const fs::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& e : fs::directory_iterator(carpeta)) nombres.insert(e.path().filename().string());
  return nombres;
}

// The real system calls, each noted by what it acts on ("escribe:temporal", "renombra"), one
// of which can be made to fail.
struct registro {
  // With an empty falla no noted call matches and everything goes through to the system.
  // resultado_falla serves only opening and writing; the other calls report failure as -1.
  explicit registro(fs::path carpeta, std::string falla = {}, ssize_t resultado_falla = -1)
      : carpeta(std::move(carpeta)), falla(std::move(falla)), resultado_falla(resultado_falla) {}

  fs::path carpeta;
  std::string falla;        // the noted call that fails; none when empty
  ssize_t resultado_falla;  // what it returns then
  std::vector<std::string> llamadas;
  // Filled when an open succeeds, because the later calls receive only a number. Entries are not
  // erased on close: if the system reuses the number for the folder, the next open overwrites the
  // old name.
  std::map<int, std::string> que_es;  // open descriptor -> "temporal" or "carpeta"
  // Noted before the failure check, so a path whose opening is made to fail is recorded as well.
  std::vector<std::string> abiertas;  // the paths asked to be made

  // Returns true when the caller must fake a failure, with errno already set. Every call that
  // matches falla fails, not just the first one.
  bool anota(const std::string& llamada) {
    llamadas.push_back(llamada);
    if (llamada != falla) return false;
    errno = EIO;
    return true;
  }

  // The returned functions capture this object, so the registro must outlive any write that uses
  // them.
  plataforma::llamadas_archivo llamadas_sistema() {
    const plataforma::llamadas_archivo& real = plataforma::llamadas_del_sistema();
    return {
        [this, &real](const char* ruta, int flags, mode_t modo) {
          // Only the folder's own path counts as the folder; any other path opened is taken for
          // the temporary file.
          const std::string que = fs::path(ruta) == carpeta ? "carpeta" : "temporal";
          if (que == "temporal") abiertas.push_back(ruta);
          if (anota("abre:" + que)) return int(resultado_falla);
          const int fd = real.abre(ruta, flags, modo);
          if (fd >= 0) que_es[fd] = que;
          return fd;
        },
        [this, &real](int fd, const void* datos, size_t n) {
          // A faked failure writes nothing. It can return 0 as well as -1, since a write that
          // makes no progress must also count as a failure rather than be retried for ever.
          return anota("escribe:" + que_es[fd]) ? resultado_falla : real.escribe(fd, datos, n);
        },
        [this, &real](int fd) { return anota("sincroniza:" + que_es[fd]) ? -1 : real.sincroniza(fd); },
        [this, &real](int fd) {
          const bool falla_aqui = anota("cierra:" + que_es[fd]);
          const int r = real.cierra(fd);  // a failed close still frees the descriptor
          return falla_aqui ? -1 : r;
        },
        [this, &real](const char* de, const char* a) { return anota("renombra") ? -1 : real.renombra(de, a); },
        [this, &real](const char* ruta) {
          // Deletion is noted but cannot be made to fail: it goes straight to the log without
          // passing through anota.
          llamadas.push_back("borra");
          return real.borra(ruta);
        },
    };
  }
};

// Each test gets a fresh fixture, and so a folder of its own where destino() does not exist until
// something writes it.
class Escritura_duradera : public ::testing::Test {
 protected:
  fs::path destino() const { return carpeta.ruta() / "partida.save"; }
  bool escribe(const std::string& texto) { return plataforma::escribe_archivo_duradero(destino(), texto); }

  carpeta_temporal carpeta;
};

TEST_F(Escritura_duradera, Escribe_el_texto_entero_y_no_deja_temporales) {
  ASSERT_TRUE(escribe(NUEVO));
  EXPECT_EQ(lee(destino()), NUEVO);
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"partida.save"});
}

TEST_F(Escritura_duradera, Dos_guardados_seguidos_dejan_un_archivo_y_ningun_temporal) {
  ASSERT_TRUE(escribe(VIEJO));
  ASSERT_TRUE(escribe(NUEVO));
  EXPECT_EQ(lee(destino()), NUEVO);
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"partida.save"});
}

TEST_F(Escritura_duradera, Antes_de_escribir_borra_los_temporales_que_dejo_otro_guardado) {
  // Only the first two names have the form target, dot, something, ".tmp", and the middle part may
  // be a single character. The others must survive: one has no middle part, one ends in ".tmpx",
  // one belongs to another target and one is a backup.
  for (const char* nombre : {"partida.save.Ab12cD.tmp", "partida.save.x.tmp", "partida.save.tmp",
                             "partida.save.Ab12cD.tmpx", "otra.save.Ab12cD.tmp", "partida.save.bak"})
    carpeta.escribe(nombre, std::string("resto"));
  ASSERT_TRUE(escribe(NUEVO));
  EXPECT_EQ(nombres_en(carpeta.ruta()),
            (std::set<std::string>{"partida.save", "partida.save.tmp", "partida.save.Ab12cD.tmpx",
                                   "otra.save.Ab12cD.tmp", "partida.save.bak"}));
}

TEST_F(Escritura_duradera, El_temporal_es_nuevo_y_esta_junto_al_destino_con_un_nombre_propio) {
  registro r{carpeta.ruta()};
  ASSERT_TRUE(plataforma::escribe_archivo_duradero(destino(), VIEJO, r.llamadas_sistema()));
  ASSERT_TRUE(plataforma::escribe_archivo_duradero(destino(), NUEVO, r.llamadas_sistema()));
  ASSERT_EQ(r.abiertas.size(), 2u);
  // The target path is escaped first, so the dots in it match only dots. After it the name must
  // have a dot, exactly six letters or digits, and ".tmp".
  const std::regex forma(std::regex_replace(destino().string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                         R"(\.[A-Za-z0-9]{6}\.tmp)");
  for (const std::string& ruta : r.abiertas) EXPECT_TRUE(std::regex_match(ruta, forma)) << ruta;
  EXPECT_NE(r.abiertas[0], r.abiertas[1]);
}

TEST_F(Escritura_duradera, Sincroniza_el_archivo_antes_de_renombrarlo_y_la_carpeta_despues) {
  registro r{carpeta.ruta()};
  ASSERT_TRUE(plataforma::escribe_archivo_duradero(destino(), NUEVO, r.llamadas_sistema()));
  // Flushing the file before the rename keeps a crash from leaving the final name on incomplete
  // data; flushing the folder afterwards makes the rename itself last. The text is short enough to
  // go out in a single write.
  EXPECT_EQ(r.llamadas, (std::vector<std::string>{"abre:temporal", "escribe:temporal", "sincroniza:temporal",
                                                  "cierra:temporal", "renombra", "abre:carpeta",
                                                  "sincroniza:carpeta", "cierra:carpeta"}));
}

TEST_F(Escritura_duradera, Un_fallo_en_cualquier_paso_da_falso_y_no_deja_temporal) {
  struct caso {
    std::string falla;
    ssize_t resultado;
    bool queda_el_nuevo;  // the failure came after the rename
  };
  const caso casos[] = {
      {"abre:temporal", -1, false},   {"escribe:temporal", -1, false},    {"escribe:temporal", 0, false},
      {"sincroniza:temporal", -1, false}, {"cierra:temporal", -1, false}, {"renombra", -1, false},
      {"abre:carpeta", -1, true},     {"sincroniza:carpeta", -1, true},
  };
  for (const caso& c : casos) {
    const std::string nombre = c.falla + " da " + std::to_string(c.resultado);
    // Each case starts again from the old text, written with the real calls, because a case that
    // fails after the rename leaves the new one in place.
    ASSERT_TRUE(escribe(VIEJO)) << nombre;
    registro r{carpeta.ruta(), c.falla, c.resultado};
    EXPECT_FALSE(plataforma::escribe_archivo_duradero(destino(), NUEVO, r.llamadas_sistema())) << nombre;
    // Once renamed, the new text stays even though the call reports false: false then means that
    // its durability is not confirmed, not that the old text is still there.
    EXPECT_EQ(lee(destino()), c.queda_el_nuevo ? NUEVO : VIEJO) << nombre;
    EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"partida.save"}) << nombre;
    // Deletion is expected only while a temporary exists: none was made if opening it failed, and
    // after the rename that name is already gone.
    const bool borro = std::ranges::find(r.llamadas, "borra") != r.llamadas.end();
    EXPECT_EQ(borro, !c.queda_el_nuevo && c.falla != "abre:temporal") << nombre;
  }
}

TEST_F(Escritura_duradera, Escrituras_cortas_e_interrumpidas_se_completan) {
  const auto& real = plataforma::llamadas_del_sistema();
  plataforma::llamadas_archivo sistema = real;
  int llamadas = 0;
  sistema.escribe = [&](int fd, const void* datos, size_t n) -> ssize_t {
    // Calls 1, 4, 7 and so on are interrupted before writing anything; the rest accept at most 5
    // bytes. The writer must retry after EINTR and go on from the byte where the last short write
    // stopped.
    if (++llamadas % 3 == 1) {
      errno = EINTR;
      return -1;
    }
    return real.escribe(fd, datos, std::min<size_t>(n, 5));
  };
  ASSERT_TRUE(plataforma::escribe_archivo_duradero(destino(), NUEVO, sistema));
  EXPECT_EQ(lee(destino()), NUEVO);
  // Steps of 5 bytes need at least size / 5 successful calls, and the interrupted ones come on
  // top.
  EXPECT_GT(llamadas, int(NUEVO.size() / 5));
}

TEST_F(Escritura_duradera, Un_nombre_temporal_ya_usado_se_cambia_por_otro) {
  const auto& real = plataforma::llamadas_del_sistema();
  plataforma::llamadas_archivo sistema = real;
  std::vector<std::string> intentos;
  sistema.abre = [&](const char* ruta, int flags, mode_t modo) {
    // The folder is opened through the same function, so O_DIRECTORY tells that call apart and
    // keeps it out of the attempts.
    if ((flags & O_DIRECTORY) == 0) {
      intentos.push_back(ruta);
      // The path is already in the list, so attempts 1 to 3 are refused and the fourth reaches the
      // system.
      if (intentos.size() < 4) {
        errno = EEXIST;
        return -1;
      }
    }
    return real.abre(ruta, flags, modo);
  };
  ASSERT_TRUE(plataforma::escribe_archivo_duradero(destino(), NUEVO, sistema));
  EXPECT_EQ(lee(destino()), NUEVO);
  EXPECT_EQ(intentos.size(), 4u);
  // A set drops repeats: four entries mean that no refused name was tried again.
  EXPECT_EQ(std::set<std::string>(intentos.begin(), intentos.end()).size(), 4u);
}

TEST_F(Escritura_duradera, Sobre_una_carpeta_con_contenido_da_falso_y_la_deja_como_estaba) {
  // A file cannot be renamed over a directory, so the failure comes late, when the temporary is
  // already written and has to be removed.
  carpeta.escribe("partida.save/dentro.txt", VIEJO);
  EXPECT_FALSE(escribe(NUEVO));
  EXPECT_TRUE(fs::is_directory(destino()));
  EXPECT_EQ(lee(destino() / "dentro.txt"), VIEJO);
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"partida.save"});
}

TEST_F(Escritura_duradera, En_una_carpeta_que_no_existe_da_falso) {
  EXPECT_FALSE(plataforma::escribe_archivo_duradero(carpeta.ruta() / "no_existe" / "partida.save", NUEVO));
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{});
}

// A disk that fills up: the system refuses to grow any file past a few bytes.
TEST_F(Escritura_duradera, Sin_sitio_para_el_archivo_da_falso_y_deja_el_viejo_intacto) {
  ASSERT_TRUE(escribe(VIEJO));
  const std::string grande(4096, 'x');
  // The size limit would hold for the rest of the process, so it is set in a child. The child
  // leaves through _exit, which skips destructors and so leaves the temporary folder to the
  // parent.
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing
    // With 10 bytes allowed, the 4096-byte text cannot fit, even if a first short write gets
    // through.
    const rlimit limite{10, 10};
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(3);
    // The exit code is inverted: 0 means the write returned false, which is the result wanted
    // here.
    _exit(plataforma::escribe_archivo_duradero(destino(), grande) ? 2 : 0);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado)) << estado;
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "2: the write claimed success; 3: no limit could be set";
  EXPECT_EQ(lee(destino()), VIEJO);
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"partida.save"});
}

}  // namespace
