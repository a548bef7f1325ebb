// board.cpp
