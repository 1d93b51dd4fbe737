#pragma once
// Thrown by a driver command to fail its script line; the driver reports FILE:LINE: message.
#include <stdexcept>
#include <string>

namespace hueworks::host {

class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hueworks::host
