// backend_sdl.cpp
