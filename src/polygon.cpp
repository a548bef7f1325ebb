// polygon.cpp
