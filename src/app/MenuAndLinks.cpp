#include "Unit1.h"

void TForm1::bindMenuAndLinks() {}
void TForm1::MenuItem2Click(QObject*) {}
void TForm1::MenuItem4Click(QObject*) {}
void TForm1::StaticText1Click(QObject*) {}
void TForm1::StaticText2Click(QObject*) {}
void TForm1::Image1Click(QObject*) {}
