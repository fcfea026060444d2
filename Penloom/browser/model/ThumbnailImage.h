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

/// Makes an image of an SVG file; none when the file is missing or unreadable. Called on worker threads.
using ThumbnailLoader = std::function<std::shared_ptr<const ThumbnailImage>(const std::filesystem::path&)>;

}  // namespace penloom
