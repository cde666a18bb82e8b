# Build settings shared by the game and its tools, written into one generated header.

set(CLAVE_RECURSOS "" CACHE STRING
  "Clave del paquete de recursos: 128 cifras hexadecimales (AES-256 y luego HMAC-SHA256); vacía, se sortea una por árbol de compilación")
set(CORREO_DESARROLLADOR "brol587@example.org" CACHE STRING
  "Dirección de contacto del enlace de correo de los créditos")

if(CLAVE_RECURSOS STREQUAL "")
  if(NOT CLAVE_RECURSOS_SORTEADA)
    file(READ /dev/urandom _azar LIMIT 64 HEX)
    string(LENGTH "${_azar}" _largo)
    if(NOT _largo EQUAL 128)
      message(FATAL_ERROR "No se pudo sortear la clave de los recursos")
    endif()
    set(CLAVE_RECURSOS_SORTEADA "${_azar}" CACHE INTERNAL "Clave sorteada para este árbol")
  endif()
  set(_clave "${CLAVE_RECURSOS_SORTEADA}")
else()
  set(_clave "${CLAVE_RECURSOS}")
endif()

string(TOLOWER "${_clave}" _clave)
if(NOT _clave MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "CLAVE_RECURSOS debe tener solo cifras hexadecimales")
endif()
string(LENGTH "${_clave}" _largo)
if(NOT _largo EQUAL 128)
  message(FATAL_ERROR "CLAVE_RECURSOS debe tener 128 cifras hexadecimales, tiene ${_largo}")
endif()
if(CORREO_DESARROLLADOR MATCHES "[\"\\\\?&]" OR CORREO_DESARROLLADOR MATCHES "[ \t\r\n]")
  message(FATAL_ERROR "CORREO_DESARROLLADOR no puede llevar espacios, comillas, barras, ? ni &")
endif()

set(DIR_GENERADO ${CMAKE_BINARY_DIR}/generado)
set(CLAVE_RECURSOS_HEX "${_clave}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ajustes.hpp.in ${DIR_GENERADO}/ajustes.hpp @ONLY)
