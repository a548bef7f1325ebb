// canvas.cpp
