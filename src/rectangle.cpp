// rectangle.cpp
