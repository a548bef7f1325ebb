// line.cpp
