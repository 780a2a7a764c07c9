#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "numbers/numbers.h"
#include "platform/UserSeparators.h"

class DesktopFit;
class EditBox;
class QLabel;
namespace Ui {
class TForm1;
}

// The path of a figure through the program, from what the user types to what a label shows:
//   typed text       an edit box (widgets/EditBox.h) reports that its editing is done, and its
//                    handler below runs through the error report (dialogs/HandlerDispatch.h)
//   entry rule       NumberIn.h reads the box with numbers/entry.h and the user's separators
//   recipe steps     the section's file (ServingsSection.cpp, RoundMouldSection.cpp,
//                    RectangularMouldSection.cpp) computes with recipe/*.h, checked arithmetic
//   formats          Captions.h formats with numbers/amount_format.h or general_format.h
//   caption          the result label takes the text and its size (fit/LabelFit.h)
// A rejected text or a failed step throws; the error dialog shows it and the handler ends there.
// The separators come from `separators` (platform/UserSeparators.h): read when the window is
// built and again whenever the user's regional settings change, passed to every read and every
// format, and told to the edit boxes for the keypad's decimal key.

// The calculator's one window. Its controls come from the form TForm1.ui and keep their
// designer names (ui->edit1); each calculator section lives in a file of its own, the menu and
// the links in another. The handlers take the event's sender and ignore it.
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
    const numbers::NumberFormat& numberFormat() const { return numberFormat_; }

    // Servings ("COMENSALES"): the diner boxes recompute the whole section, an ingredient box
    // its own need text, with the diner counts last stored.
    void edit1EditingDone(QObject* Sender);
    void edit2EditingDone(QObject* Sender);
    void Ingrediente_1EditingDone(QObject* Sender);
    void Ingrediente_2EditingDone(QObject* Sender);
    void Ingrediente_3EditingDone(QObject* Sender);

    // Round moulds: every box reads all five, rewrites the factor and its own need texts.
    void Edit6EditingDone(QObject* Sender);
    void Edit7EditingDone(QObject* Sender);
    void Edit8EditingDone(QObject* Sender);
    void Edit9EditingDone(QObject* Sender);
    void Edit10EditingDone(QObject* Sender);

    // Rectangular or square moulds: every box reads all seven and rewrites all four captions.
    void Cuad_1EditingDone(QObject* Sender);
    void Cuad_2EditingDone(QObject* Sender);
    void Cuad_3EditingDone(QObject* Sender);
    void Cuad_4EditingDone(QObject* Sender);
    void Cuad_5EditingDone(QObject* Sender);
    void Cuad_6EditingDone(QObject* Sender);
    void Cuad_7EditingDone(QObject* Sender);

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
    void readSeparators();
    void installMouseFilters();
    void bindMenu();
    void bindLinkClicks();
    QList<EditBox*> linkBoxes() const;
    std::string figuresLink(std::string_view base) const;  // the boxes' figures after `base`
    void showFiguresInAddress() const;

    // The sections' shared routines (ServingsSection.cpp, RoundMouldSection.cpp,
    // RectangularMouldSection.cpp): read the boxes, compute a step, show it, go on.
    void servingsDiners();
    void servingsIngredient(int k);  // 1, 2 or 3
    enum class FactorFormat { Amount, General };
    // Shows the factor in `factorFormat` and the needs of the labels `written` (of Label17,
    // Label18 and Label19); all three needs are computed either way.
    void roundMould(FactorFormat factorFormat, std::initializer_list<QLabel*> written);
    void rectangularMould();

    std::unique_ptr<Ui::TForm1> ui;
    DesktopFit* fit_;
    const platform::SeparatorSource separators_;
    numbers::NumberFormat numberFormat_;  // the user's separators, as last read

    // The servings section's diner counts, kept from one event to the next.
    double Comensales_Receta = 0;
    double Tus_Comensales = 0;
};
