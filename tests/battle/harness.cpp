#include "harness.h"

#include "forms/picture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace test {

namespace fs = std::filesystem;

Battle::Battle(const std::string& picFolder, Opening opening) : screen(picFolder, clock, report, random)
{
    open(opening);
}

Battle::Battle(forms::ErrorReport& reportTo, const std::string& picFolder) : screen(picFolder, clock, reportTo, random)
{
    open(Opening::Started);
}

void Battle::open(Opening opening)
{
    screen.listen([this](const battle::Event& event) {
        if (const auto* made = std::get_if<battle::event::ChoiceMade>(&event))
            kept.push_back(std::string(battle::keyOf(made->choice)) + "=" + made->word);
        if (const auto* refusal = std::get_if<battle::event::MoveRefused>(&event))
            refused.push_back(refusal->why);
    });
    if (opening == Opening::Started)
        screen.form.create();
}

Battle::Battle(const battle::Setup& keptBefore, const std::string& picFolder) : Battle(picFolder, Opening::BuiltOnly)
{
    // Creating the form starts the battle, so the kept choices have to be in place first.
    screen.startFrom(keptBefore);
    screen.form.create();
}

void Battle::place(forms::Image& frame, forms::Image& figure, int left, int top)
{
    frame.setBounds({left, top, frame.width(), frame.height()});
    figure.setBounds({left, top, figure.width(), figure.height()});
}

std::pair<int, int> Battle::pointOn(const forms::Element& element) const
{
    const forms::Rect r = element.screenBounds();
    // from the centre outwards, so the usual answer is the middle of the element
    const int cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    // Each round tries a square one pixel larger on every side, skipping points outside the
    // element or taken by another one. An element with no free point fails the test but still
    // returns its centre, so the test runs on.
    for (int radius = 0; radius < std::max(r.width, r.height); ++radius)
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x)
                if (r.contains(x, y) && screen.form.elementAt(x, y) == &element)
                    return {x, y};
    ADD_FAILURE() << element.name() << " takes the pointer nowhere";
    return {cx, cy};
}

void Battle::clickAt(int x, int y, forms::MouseButton button)
{
    screen.form.mouseMove(x, y);
    screen.form.mouseDown(x, y, button);
    screen.form.mouseUp(x, y, button);
}

void Battle::click(const forms::Element& element)
{
    const auto [x, y] = pointOn(element);
    clickAt(x, y);
}

void Battle::clickInPlace(const forms::Element& element)
{
    const auto [x, y] = pointOn(element);
    screen.form.mouseDown(x, y, forms::MouseButton::Left);
    screen.form.mouseUp(x, y, forms::MouseButton::Left);
}

void Battle::doubleClick(const forms::Element& element)
{
    const auto [x, y] = pointOn(element);
    clickAt(x, y);
    // The first click is complete; only the second press carries the double-click mark.
    screen.form.mouseDown(x, y, forms::MouseButton::Left, true);
    screen.form.mouseUp(x, y, forms::MouseButton::Left);
}

void Battle::hover(const forms::Element& element)
{
    const auto [x, y] = pointOn(element);
    screen.form.mouseMove(x, y);
}

void Battle::key(int code, unsigned shift) { screen.form.keyDown(code, shift); }
void Battle::release(int code) { screen.form.keyUp(code); }

std::int64_t Battle::runUntilIdle(std::int64_t limit)
{
    const std::int64_t start = clock.now();
    // A negative nextDue means no timer is waiting. The limit is checked before a tick, so the
    // time returned can pass it: with ticks every 400 ms and a limit of 1000, it returns 1200.
    while (clock.nextDue() >= 0 && clock.now() - start < limit)
        toNextTick();
    return clock.now() - start;
}

std::string Battle::shows(const forms::Image& image) const
{
    if (!image.picture())
        return "";
    const std::string& source = image.picture()->source();
    // Only a match at position 0 counts as the folder; a source from elsewhere is returned whole.
    return source.rfind(screen.picFolder, 0) == 0 ? source.substr(screen.picFolder.size()) : source;
}

std::vector<std::string> Battle::runningTimers() const
{
    std::vector<std::string> names;
    for (const auto& timer : screen.form.timers())
        if (timer->running())
            names.push_back(timer->name());
    return names;
}

PictureFolderCopy::PictureFolderCopy()
{
    static int counter = 0;
    const fs::path dir =
        fs::temp_directory_path() / ("krombat-pics-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(dir);
    fs::copy(KROMBAT_PICS_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    path_ = dir.string() + "/";
}

PictureFolderCopy::~PictureFolderCopy()
{
    std::error_code ignored;
    // The error code form does not throw on a failed removal, which would end the program from a
    // destructor.
    fs::remove_all(path_, ignored);
}

void PictureFolderCopy::remove(const std::string& name) const { fs::remove(path_ + name); }

void PictureFolderCopy::restore(const std::string& name) const
{
    fs::copy_file(KROMBAT_PICS_DIR + name, path_ + name, fs::copy_options::overwrite_existing);
}

void Battle::nextRollIs(std::int32_t value, battle::Damage damage)
{
    for (std::uint32_t ms = 0; ms < 86400000u; ++ms) {
        forms::Random probe([ms] { return ms; });
        probe.randomize();
        // Repeats the hit's own reseed and first draw for each millisecond of the day. For damage
        // 10 to 20, below(11) gives 0 to 10, so a value of 15 needs a draw of 5. A value outside
        // the range is never found and fails the test.
        if (damage.least + probe.below(damage.most - damage.least + 1) == value) {
            millisecond = ms;
            return;
        }
    }
    ADD_FAILURE() << "no millisecond of the day rolls " << value;
}

void PictureFolderCopy::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(path_ + name, std::ios::binary) << bytes;
}

void PictureFolderCopy::cutShort(const std::string& name) const
{
    // Half is measured on the game's own file, so cutting twice leaves the same length.
    fs::resize_file(path_ + name, fs::file_size(KROMBAT_PICS_DIR + name) / 2);
}

} // namespace test
