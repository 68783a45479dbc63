// A window of ours that puts its words again whenever the language changes
// (Qt's LanguageChange reaches every window, open or hidden), so that it
// always speaks the language in use.
#pragma once

#include <QEvent>

namespace desktop {

template <class Window>
class FollowsLanguage : public Window {
public:
    using Window::Window;

protected:
    // Puts every word the window shows; its own constructor calls it first.
    virtual void say() = 0;

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            say();
        Window::changeEvent(event);
    }
};

} // namespace desktop
