// pose.cpp
