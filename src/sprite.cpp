// sprite.cpp
