/*
 * Gives each distinct path a promise that one background thread fulfils in list order, while the
 * map of futures stays with the caller; take() redeems a future once and otherwise loads directly.
 */
#include "forms/picture_prefetch.h"

#include <exception>
#include <system_error>
#include <utility>

#include "forms/picture.h"

namespace forms {

PicturePrefetch::PicturePrefetch(const std::vector<std::string>& paths)
{
    std::vector<std::pair<std::string, std::promise<PicturePtr>>> work;
    for (const std::string& path : paths) {
        if (pending_.contains(path))
            continue;
        std::promise<PicturePtr> promise;
        // The future is drawn before the promise moves into the work list, which the thread then
        // owns.
        pending_.emplace(path, promise.get_future());
        work.emplace_back(path, std::move(promise));
    }
    try {
        reader_ = std::thread([work = std::move(work)]() mutable {
            for (auto& [path, promise] : work) {
                try {
                    promise.set_value(Picture::load(path));
                } catch (...) {
                    // An exception leaving the thread function would end the program, so it
                    // travels through the promise to take().
                    promise.set_exception(std::current_exception());
                }
            }
        });
    } catch (const std::system_error&) {
        // no thread to be had: every picture is read when it is taken
        pending_.clear();
    }
}

PicturePrefetch::~PicturePrefetch()
{
    if (reader_.joinable())
        reader_.join();
}

PicturePtr PicturePrefetch::take(const std::string& path)
{
    const auto found = pending_.find(path);
    if (found == pending_.end())
        return Picture::load(path);
    std::future<PicturePtr> picture = std::move(found->second);
    // Erased before get(), which may throw, so a later take() of this path loads afresh either
    // way.
    pending_.erase(found);
    return picture.get();
}

} // namespace forms
