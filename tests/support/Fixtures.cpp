#include "tests/support/Fixtures.h"

#include "platform/system/Files.h"

namespace test {

std::filesystem::path fixturePath(const std::filesystem::path& name) {
    return PENLOOM_FIXTURES / name;
}

std::string contentsOf(const std::filesystem::path& path) {
    return platform::readFile(path, SIZE_MAX);
}

}  // namespace test
