/* The Ogg Vorbis decoder the music streams through, compiled once here from
   the single-file library (Debian's libstb-dev). */
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
