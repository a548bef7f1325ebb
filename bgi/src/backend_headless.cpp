// backend_headless.cpp
