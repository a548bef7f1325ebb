// scratch.h: the temporary array of one drawing call, kept on the stack when it is small,
// as the device points of a rectangle are: a paint then allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

// n elements of T, uninitialised; from the heap only when n exceeds N.
template <typename T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t n) : data_(small_) {
        if (n > N) {
            large_.resize(n);
            data_ = large_.data();
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T* data() { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }

private:
    T small_[N];
    std::vector<T> large_;
    T* data_;
};
