// The boxes' editing-done handlers: each box runs, through the error report, the handler named
// after it, which hands the box's name to the form (form/form.h); its declaration says what
// finishing it computes. The boxes and their handlers are bound by the declaration's names.
#include <QMetaMethod>

#include "Unit1.h"
#include "WindowView.h"
#include "form/form.h"
#include "widgets/EditBox.h"

void TForm1::bindEditingDone() {
    for (const form::BoxDeclaration& declared : form::boxes) {
        const std::string name(declared.name);
        EditBox* box = view_->box(declared.name);
        const int index = metaObject()->indexOfMethod((name + "EditingDone(QObject*)").c_str());
        if (index < 0) qFatal("TForm1 has no handler %sEditingDone", name.c_str());
        const QMetaMethod handler = metaObject()->method(index);
        box->setEditingDoneHandler([this, box, handler] {
            handler.invoke(this, Qt::DirectConnection, Q_ARG(QObject*, box));
            showFiguresInAddress();  // confirmed figures: the browser's address follows them
        });
    }
}

void TForm1::edit1EditingDone(QObject*) {
    form_->editingDone("edit1");
}
void TForm1::edit2EditingDone(QObject*) {
    form_->editingDone("edit2");
}
void TForm1::Ingrediente_1EditingDone(QObject*) {
    form_->editingDone("Ingrediente_1");
}
void TForm1::Ingrediente_2EditingDone(QObject*) {
    form_->editingDone("Ingrediente_2");
}
void TForm1::Ingrediente_3EditingDone(QObject*) {
    form_->editingDone("Ingrediente_3");
}
void TForm1::Edit6EditingDone(QObject*) {
    form_->editingDone("Edit6");
}
void TForm1::Edit7EditingDone(QObject*) {
    form_->editingDone("Edit7");
}
void TForm1::Edit8EditingDone(QObject*) {
    form_->editingDone("Edit8");
}
void TForm1::Edit9EditingDone(QObject*) {
    form_->editingDone("Edit9");
}
void TForm1::Edit10EditingDone(QObject*) {
    form_->editingDone("Edit10");
}
void TForm1::Cuad_1EditingDone(QObject*) {
    form_->editingDone("Cuad_1");
}
void TForm1::Cuad_2EditingDone(QObject*) {
    form_->editingDone("Cuad_2");
}
void TForm1::Cuad_3EditingDone(QObject*) {
    form_->editingDone("Cuad_3");
}
void TForm1::Cuad_4EditingDone(QObject*) {
    form_->editingDone("Cuad_4");
}
void TForm1::Cuad_5EditingDone(QObject*) {
    form_->editingDone("Cuad_5");
}
void TForm1::Cuad_6EditingDone(QObject*) {
    form_->editingDone("Cuad_6");
}
void TForm1::Cuad_7EditingDone(QObject*) {
    form_->editingDone("Cuad_7");
}
