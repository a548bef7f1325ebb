// page.cpp
