#pragma once

#include <QMainWindow>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/declaration.h"
#include "numbers/number_format.h"
#include "platform/UserSeparators.h"

class DesktopFit;
class WindowView;
namespace form {
class Form;
}
namespace Ui {
class TForm1;
}

// The path of a figure through the program, from what the user types to what a label shows:
//   typed text       an edit box (widgets/EditBox.h) reports that its editing is done, and the
//                    handler named after it below runs through the error report
//                    (dialogs/HandlerDispatch.h)
//   the form         form/form.h runs what the box's declaration says (form/declaration.h):
//                    it reads the boxes with the entry rule and the user's separators, computes
//                    with recipe/*.h and formats each caption (numbers/*)
//   caption          WindowView.h shows it in its label, which takes its size (fit/LabelFit.h)
// A rejected text or a failed step throws; the error dialog shows it and the handler ends there.
// The separators come from `separators` (platform/UserSeparators.h): read when the window is
// built and again whenever the user's regional settings change, handed to the form for every
// read and every format, and told to the edit boxes for the keypad's decimal key.

// The calculator's one window. Its controls come from the form TForm1.ui and keep their
// designer names (ui->edit1), the names the form declares; the menu and the links live in files
// of their own. The handlers take the event's sender and ignore it.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(platform::SeparatorSource separators = &platform::readUserSeparators,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's fit to the desktop: how much the layout grew for the user's font (1 where
    // the stored layout fits it), and the role of each control of the form.
    double layoutFactor() const;
    const DesktopFit& desktopFit() const { return *fit_; }

    // The separators the window reads boxes and writes captions with, as it last read them.
    const numbers::NumberFormat& numberFormat() const;

    // The boxes' editing-done handlers, one for each box the form declares and named after it
    // (edit2EditingDone, Cuad_3EditingDone): each hands its box's name to the form, whose
    // declaration says what finishing it computes. Servings ("COMENSALES"): the diner boxes
    // recompute the whole section, an ingredient box its own need text, with the diner counts
    // last stored. Round moulds: every box reads all five, rewrites the factor and its own need
    // texts. Rectangular or square moulds: every box reads all seven and rewrites all four
    // captions. bindEditingDone() binds each box to its own (EditingDone.cpp). They are called
    // as members, not through the meta-object, so moc has no need to see them.
#ifndef Q_MOC_RUN
#define ZEV_EDITING_DONE_HANDLER(box, ...) \
    void box##EditingDone(QObject*) {      \
        editingDone(#box);                 \
    }
    ZEV_FORM_BOXES(ZEV_EDITING_DONE_HANDLER)
#undef ZEV_EDITING_DONE_HANDLER
#endif

    // The focus in the first box, its text selected: at start, and again once the window shows.
    void focusFirstBox();

    // Recipe links (RecipeLinks.cpp): what the program was started with (one link, or nothing),
    // and a link opened: its figures go into their boxes and each section it names is computed,
    // or nothing changes and a message says what was wrong with it.
    void openStartArguments(const QStringList& arguments);
    void openRecipeLink(const QString& link);

    // Menu, links and the about message; "Copiar enlace" puts the figures' link on the clipboard.
    void MenuItem5Click(QObject* Sender);
    void MenuItem2Click(QObject* Sender);
    void MenuItem4Click(QObject* Sender);
    void StaticText1Click(QObject* Sender);
    void StaticText2Click(QObject* Sender);
    void Image1Click(QObject* Sender);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    using Handler = void (TForm1::*)(QObject*);
    void bindEditingDone();
    void editingDone(std::string_view box);  // what each box's handler does
    void readSeparators();
    void installMouseFilters();
    void bindMenu();
    void bindLinkClicks();
    // The sections a link names from `next` on, each in turn; a failure's dialog comes before
    // the next section, which is computed once the dialog's OK has closed it.
    void computeLinkSections(std::vector<form::Section> sections, std::size_t next);
    std::string figuresLink(std::string_view base) const;  // the boxes' figures after `base`
    void showFiguresInAddress() const;

    std::unique_ptr<Ui::TForm1> ui;
    DesktopFit* fit_;
    const platform::SeparatorSource separators_;
    std::unique_ptr<WindowView> view_;
    // The calculators, with the user's separators as last read and the servings section's
    // diner counts, kept from one event to the next.
    std::unique_ptr<form::Form> form_;
};
