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

QDialog* makeHowToPlayDialog(QWidget& over)
{
    auto* dialog = new QDialog(&over);
    dialog->setObjectName(QStringLiteral("howToPlay"));
    dialog->setWindowTitle(QCoreApplication::translate("desktop::Help", "Как играть"));
    dialog->setPalette(panelPalette());
    auto* text = new QTextBrowser(dialog);
    text->setMarkdown(howToPlayText());
    colourLikeThePanel(*text->document());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("desktop::Help", "Закрыть"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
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
            box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("desktop::Help", "О программе"),
                                  panelStyleElement() + aboutText(), QMessageBox::Ok, &window);
            box->setObjectName(QStringLiteral("about"));
            box->setPalette(panelPalette());
            box->setIconPixmap(window.windowIcon().pixmap(64));
            box->setTextFormat(Qt::RichText);
            box->setTextInteractionFlags(Qt::TextBrowserInteraction);
            box->setAttribute(Qt::WA_DeleteOnClose);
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
