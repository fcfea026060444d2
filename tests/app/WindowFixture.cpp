/*
 * Implements the fixture that plays the user in window tests: it triggers menu items, fills in the
 * file dialog and presses alert buttons. Items and dialogs are looked up when they are needed, so
 * a test must bring a dialog up before it calls enterPath() or answer().
 */
#include "tests/app/WindowFixture.h"

#include "Penloom/help/HelpState.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

namespace test {
using namespace penloom;
namespace {

// Throws because the assertion macros that end a function work only where nothing is returned. The
// exception fails the running test with the name of what was sought.
template <typename Object>
Object& required(Object* object, const std::string& what) {
    if (!object)
        throw std::runtime_error("There is no " + what);
    return *object;
}

}  // namespace

// Members are initialised in the order of their declaration, so document and app are ready when
// the window is opened.
WindowFixture::WindowFixture()
    : document(PenloomDocument::create(modelWith({svgLayer(), textLayer()}))), window(&app.newDocument(document)) {
    // The help page is remembered for the whole process, as in the program.
    HelpState::shared().selectedPage.set(std::nullopt);
}

void WindowFixture::pump() {
    // An event can start work whose result arrives as another event, so one round is not enough.
    // Three is a fixed number, not a wait until all is quiet.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        settle();
    }
}

QAction& WindowFixture::command(const QString& key) const {
    return required(window->findChild<QAction*>(key), key.toStdString());
}

void WindowFixture::choose(const QString& key) const {
    command(key).trigger();
}

void WindowFixture::edit(const std::string& name) const {
    // A group takes any name, so the menu shows it as it is, ampersand and all.
    DocumentEditor& editor = window->session().editor();
    editor.beginEdit();
    editor.setName(document->model().layers[0], name);
    editor.commit("Cut & Paste");
}

void WindowFixture::enterPath(const std::filesystem::path& path) const {
    // Held as a QDialog because accept() is public there but protected in QFileDialog.
    QDialog& chooser = required(dialog<QFileDialog>(), "file dialog");
    chooser.findChild<QListView*>("listView")->clearSelection();  // as typing does in a focused window
    chooser.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    chooser.accept();
}

void WindowFixture::answer(QMessageBox::ButtonRole role) const {
    const QMessageBox& alert = required(dialog<QMessageBox>(), "alert");
    // Returns right after the click, which may close the alert and make its list of buttons stale.
    for (QAbstractButton* button : alert.buttons())
        if (alert.buttonRole(button) == role)
            return button->click();
    FAIL() << "no such button in: " << alertText();
}

std::string WindowFixture::alertText() const {
    const QMessageBox* alert = dialog<QMessageBox>();
    return alert ? alert->text().toStdString() : "";
}

}  // namespace test
