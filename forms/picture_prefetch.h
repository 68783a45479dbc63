// Pictures read and decoded on a thread of their own while the caller goes
// on with other work (at start-up: laying out the labels, which loads the
// fonts), then taken one by one, in any order, as Picture::load would give
// them.
#pragma once

#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "forms/picture_ptr.h"

namespace forms {

class PicturePrefetch {
public:
    // Starts reading the pictures at once, in the order given.
    explicit PicturePrefetch(const std::vector<std::string>& paths);
    // Waits for the reading to end.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The picture at path, waiting for it if it is still being read; a
    // failure is thrown here as Picture::load throws it. A path not given,
    // or one taken before, is read here and now: the file as it is then.
    PicturePtr take(const std::string& path);

private:
    std::map<std::string, std::future<PicturePtr>> pending_;
    std::thread reader_;
};

} // namespace forms
