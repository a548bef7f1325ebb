// composite.cpp
