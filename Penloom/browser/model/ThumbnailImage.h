#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace penloom {

/// A picture that the front end made of a thumbnail file; the core only holds and hands it on.
class ThumbnailImage {
public:
    virtual ~ThumbnailImage() = default;
};

/// Makes an image of an SVG file, a square of the given number of device pixels, drawn at that size so that no line
/// is lost to shrinking; none when the file is missing or unreadable. Called on worker threads.
using ThumbnailLoader = std::function<std::shared_ptr<const ThumbnailImage>(const std::filesystem::path&, int side)>;

}  // namespace penloom
