#include "SectionRows.h"

#include "ui_TForm1.h"

QList<FormSection> sectionRows(const Ui::TForm1& ui) {
    const FormSection servings{
        ui.servingsSection,
        {ui.Label12},
        {
            {ui.Label1, {ui.edit1}, nullptr},
            {ui.Label2, {ui.edit2}, ui.Result0},
            {ui.Label3, {ui.Ingrediente_1}, ui.Result1},
            {ui.Label4, {ui.Ingrediente_2}, ui.Result2},
            {ui.Label5, {ui.Ingrediente_3}, ui.Result3},
        },
    };
    const FormSection roundMoulds{
        ui.GroupBox2,
        {},
        {
            {ui.Label7, {ui.Edit6}, nullptr},
            {ui.Label8, {ui.Edit7}, ui.Label16},
            {ui.Label9, {ui.Edit8}, ui.Label17},
            {ui.Label10, {ui.Edit9}, ui.Label18},
            {ui.Label11, {ui.Edit10}, ui.Label19},
        },
    };
    const FormSection rectangularMoulds{
        ui.GroupBox1,
        {},
        {
            {ui.Label13, {ui.Label22, ui.Cuad_1, ui.Label24, ui.Cuad_2}, nullptr},
            {ui.Label21, {ui.Label23, ui.Cuad_3, ui.Label25, ui.Cuad_4}, ui.Label30},
            {ui.Label14, {ui.Cuad_5}, ui.Label26},
            {ui.Label15, {ui.Cuad_6}, ui.Label27},
            {ui.Label20, {ui.Cuad_7}, ui.Label28},
        },
    };
    return {
        servings,
        {nullptr, {ui.Label6}, {}},
        roundMoulds,
        rectangularMoulds,
        {nullptr, {ui.StaticText1, ui.Image1, ui.StaticText2}, {}},
    };
}
