// input.cpp
