#include "desktop/help.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/follows_language.h"
#include "desktop/menu_bar_keys.h"
#include "desktop/panel_look.h"

// the text is compiled into this library; Qt wants it registered from
// outside any namespace
static void registerHelpText() { Q_INIT_RESOURCE(help); }

namespace desktop {

namespace {

// Closed (Escape, its button), the window of ours hands the keys back to the
// game's: with no window manager nobody else would, and they went nowhere.
void keysBackWhenClosed(QDialog& dialog, QWidget& window)
{
    QObject::connect(&dialog, &QDialog::finished, &window, [&window] { window.activateWindow(); });
}

} // namespace

QString howToPlayText()
{
    registerHelpText();
    //: the help's text in this language, compiled in by desktop/help.qrc
    QFile file(QCoreApplication::translate("desktop::Help", ":/help/how_to_play.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {}; // compiled in: it is always there
    return QString::fromUtf8(file.readAll());
}

QString aboutText()
{
    // version from the build, licence and address from the AppStream metadata
    return QCoreApplication::translate("desktop::Help", "<h3>КРОМБАТ</h3>"
                                                        "<p>Пошаговая битва с Мудокопом.</p>"
                                                        "<p>Версия %1</p>"
                                                        "<p>Лицензия %2</p>")
               .arg(QStringLiteral(KROMBAT_VERSION), QStringLiteral(KROMBAT_LICENSE)) +
           QStringLiteral("<p><a href=\"" KROMBAT_HOMEPAGE "\">" KROMBAT_HOMEPAGE "</a></p>");
}

namespace {

// "Как играть": the text, its title and its button, in the language in use.
class HowToPlayDialog : public FollowsLanguage<QDialog> {
public:
    explicit HowToPlayDialog(QWidget& over)
        : FollowsLanguage(&over), text_(new QTextBrowser(this)),
          buttons_(new QDialogButtonBox(QDialogButtonBox::Close, this))
    {
        setObjectName(QStringLiteral("howToPlay"));
        setPalette(panelPalette());
        QObject::connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(buttons_);
        say();
    }

private:
    void say() override
    {
        setWindowTitle(QCoreApplication::translate("desktop::Help", "Как играть"));
        text_->setMarkdown(howToPlayText());
        colourLikeThePanel(*text_->document());
        buttons_->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("desktop::Help", "Закрыть"));
    }
    QTextBrowser* text_;
    QDialogButtonBox* buttons_;
};

// "О программе", in the language in use.
class AboutBox : public FollowsLanguage<QMessageBox> {
public:
    explicit AboutBox(QWidget& over)
        : FollowsLanguage(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, &over)
    {
        setObjectName(QStringLiteral("about"));
        setPalette(panelPalette());
        setIconPixmap(over.windowIcon().pixmap(64));
        setTextFormat(Qt::RichText);
        setTextInteractionFlags(Qt::TextBrowserInteraction);
        setAttribute(Qt::WA_DeleteOnClose);
        say();
    }

private:
    void say() override
    {
        setWindowTitle(QCoreApplication::translate("desktop::Help", "О программе"));
        setText(panelStyleElement() + aboutText());
    }
};

} // namespace

QDialog* makeHowToPlayDialog(QWidget& over)
{
    auto* dialog = new HowToPlayDialog(over);
    // inside the game's window, whatever the font: the text scrolls instead
    const QSize room = over.size() - QSize(40, 40);
    dialog->resize(room.boundedTo(QSize(640, 520)));
    QRect place(QPoint(), dialog->size());
    place.moveCenter(over.geometry().center());
    dialog->move(place.topLeft());
    keysBackWhenClosed(*dialog, over);
    return dialog;
}

void sayHelpMenu(QMenu& help)
{
    // Alt+С, as the other titles
    help.setTitle(MenuBarKeys::withMnemonic(QCoreApplication::translate("desktop::Help", "Справка")));
    const QList<QAction*> items = help.actions();
    items.at(0)->setText(QCoreApplication::translate("desktop::Help", "Как играть"));
    items.at(1)->setText(QCoreApplication::translate("desktop::Help", "О программе"));
}

QMenu* addHelpMenu(QMenuBar& bar, QWidget& window)
{
    QMenu* help = bar.addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));

    QAction* howToPlay = help->addAction(QString());
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    howToPlay->setShortcutContext(Qt::WindowShortcut);
    // one dialog, brought up again when it is already open
    QObject::connect(howToPlay, &QAction::triggered, &window, [&window, dialog = QPointer<QDialog>()]() mutable {
        if (!dialog)
            dialog = makeHowToPlayDialog(window);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });

    QAction* about = help->addAction(QString());
    QObject::connect(about, &QAction::triggered, &window, [&window, box = QPointer<QMessageBox>()]() mutable {
        if (!box) {
            box = new AboutBox(window);
            keysBackWhenClosed(*box, window);
        }
        box->show();
        box->raise();
        box->activateWindow();
    });
    sayHelpMenu(*help);
    return help;
}

} // namespace desktop
