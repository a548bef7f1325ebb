// png.cpp
