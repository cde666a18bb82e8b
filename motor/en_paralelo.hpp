// Named pieces of CPU work made ahead by a few worker threads while the caller does something
// else (at start-up, the GL uploads), each taken once by whoever needs it.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

template <class T>
class en_paralelo {
 public:
  // Makes haz of each name, in their order, on up to MAX_HILOS threads, leaving a core to the
  // caller. haz must be safe to run on several threads at once.
  en_paralelo(std::vector<std::string> nombres_, std::function<T(const std::string&)> haz_)
      : nombres(std::move(nombres_)), piezas(nombres.size()), haz(std::move(haz_)) {
    for (std::size_t i = 0; i < nombres.size(); ++i) donde.emplace(nombres[i], i);
    const std::size_t nucleos = std::max(std::thread::hardware_concurrency(), 2u);
    const std::size_t n = std::min({nucleos - 1, MAX_HILOS, nombres.size()});
    for (std::size_t i = 0; i < n; ++i) hilos.emplace_back([this] { trabaja(); });
  }
  // The workers finish the piece in hand and stop; they are joined before the pieces go.
  ~en_paralelo() { siguiente = piezas.size(); }
  en_paralelo(const en_paralelo&) = delete;
  en_paralelo& operator=(const en_paralelo&) = delete;

  // The named piece, once: waited for while a worker has it in hand, made here when none has
  // started it. Nothing when it is none of them or was taken already. Each piece is taken
  // from one thread.
  std::optional<T> toma(const std::string& nombre) {
    const auto it = donde.find(nombre);
    if (it == donde.end()) return std::nullopt;
    pieza& p = piezas[it->second];
    if (!p.empezada.exchange(true)) {
      p.tomada = true;
      return haz(nombre);
    }
    std::unique_lock cerrojo(m);
    if (p.tomada) return std::nullopt;
    lista.wait(cerrojo, [&] { return p.hecha; });
    p.tomada = true;
    return std::move(p.hecho);
  }

 private:
  static constexpr std::size_t MAX_HILOS = 6;
  struct pieza {
    std::atomic<bool> empezada = false;
    std::optional<T> hecho;  // hecho and hecha under m
    bool hecha = false;
    bool tomada = false;  // only the thread that takes it
  };

  void trabaja() {
    for (std::size_t i; (i = siguiente++) < piezas.size();) {
      if (piezas[i].empezada.exchange(true)) continue;
      T hecho = haz(nombres[i]);
      const std::lock_guard cerrojo(m);
      piezas[i].hecho = std::move(hecho);
      piezas[i].hecha = true;
      lista.notify_all();
    }
  }

  const std::vector<std::string> nombres;
  std::map<std::string, std::size_t> donde;
  std::vector<pieza> piezas;
  const std::function<T(const std::string&)> haz;
  std::atomic<std::size_t> siguiente{0};
  std::mutex m;
  std::condition_variable lista;
  std::vector<std::jthread> hilos;  // last: joined first
};
