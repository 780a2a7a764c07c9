#include "ColumnArrangement.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QtMath>
#include <algorithm>

namespace {

// One line of controls: each with its left edge; the line is as tall as its tallest control,
// and each control stands centred in that height.
struct Line {
    QList<QWidget*> widgets;
    QList<int> lefts;
    void add(QWidget* widget, int left) {
        widgets.append(widget);
        lefts.append(left);
    }
    int height() const {
        int tallest = 0;
        for (const QWidget* widget : widgets)
            tallest = std::max(tallest, widget->height());
        return tallest;
    }
    // Places the line with its top at `top`; returns its bottom.
    int place(int top) const {
        const int h = height();
        for (qsizetype i = 0; i < widgets.size(); ++i)
            widgets[i]->move(lefts[i], top + (h - widgets[i]->height()) / 2);
        return top + h;
    }
};

// Where a group box's contents may start: below its title, whatever the box's size.
int contentsTop(const QWidget* container) {
    const auto* group = qobject_cast<const QGroupBox*>(container);
    if (!group) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return title.bottom() + 1;
}

// A box and the short caption before it, which stay together on a line.
struct Piece {
    QList<QWidget*> widgets;
    int width = 0;
};

QList<Piece> piecesOf(const QList<QWidget*>& fields, int shortGap) {
    QList<Piece> pieces;
    Piece piece;
    for (QWidget* field : fields) {
        if (!piece.widgets.isEmpty()) piece.width += shortGap;
        piece.widgets.append(field);
        piece.width += field->width();
        if (!qobject_cast<QLabel*>(field)) {  // a box ends its piece
            pieces.append(piece);
            piece = {};
        }
    }
    if (!piece.widgets.isEmpty()) pieces.append(piece);
    return pieces;
}

// Lays lines of centred controls out between left and right, wrapping where a line is full;
// returns the bottom of the last line.
int placeCentred(const QList<QWidget*>& widgets, int left, int right, int top,
                 const ColumnSpacing& s) {
    QList<QList<QWidget*>> lines;
    int used = 0;
    for (QWidget* widget : widgets) {
        if (lines.isEmpty() || used + s.gap + widget->width() > right - left) {
            lines.append(QList<QWidget*>());
            used = -s.gap;
        }
        lines.last().append(widget);
        used += s.gap + widget->width();
    }
    int y = top;
    for (const QList<QWidget*>& widgetsOnLine : lines) {
        int width = -s.gap;
        for (const QWidget* widget : widgetsOnLine)
            width += s.gap + widget->width();
        Line line;
        int x = left + std::max(0, (right - left - width) / 2);
        for (QWidget* widget : widgetsOnLine) {
            line.add(widget, x);
            x += widget->width() + s.gap;
        }
        y = line.place(y) + s.rowGap;
    }
    return lines.isEmpty() ? top : y - s.rowGap;
}

// The result caption after the boxes: beside the last one where it fits on its line, else
// under the boxes, else from the row's left edge, broken over lines where it must be.
void placeResult(QLabel* result, QList<Line>& lines, int x, int boxesLeft, int left, int right,
                 const ColumnSpacing& s) {
    const int oneLine = result->width();
    if (x + s.gap + oneLine <= right && !lines.last().widgets.isEmpty()) {
        lines.last().add(result, x + s.gap);
        return;
    }
    Line below;
    if (boxesLeft + oneLine <= right) {
        below.add(result, boxesLeft);
    } else {
        if (oneLine > right - left) {
            const int width = right - left;
            result->resize(width, result->heightForWidth(width));
        }
        below.add(result, left);
    }
    lines.append(below);
}

// Where the boxes start, the same in every section so that they line up down the column: after
// the widest row caption, or, where that leaves a box no room, at the left edge, each row's
// caption on a line of its own above its boxes.
struct BoxColumn {
    int left;
    bool captionsAbove;
};

BoxColumn boxColumn(const QList<FormSection>& sections, int left, int right,
                    const ColumnSpacing& s) {
    int captions = 0;
    int widestPiece = 0;
    for (const FormSection& section : sections) {
        for (const SectionRow& row : section.rows) {
            if (row.caption) captions = std::max(captions, row.caption->width());
            for (const Piece& piece : piecesOf(row.fields, s.shortGap))
                widestPiece = std::max(widestPiece, piece.width);
        }
    }
    const int boxesLeft = left + captions + s.gap;
    if (boxesLeft + widestPiece > right) return {left, true};
    return {boxesLeft, false};
}

// Lays a section's rows out between left and right from top; returns the bottom of the last.
int placeRows(const QList<SectionRow>& rows, BoxColumn boxes, int left, int right, int top,
              const ColumnSpacing& s) {
    const int boxesLeft = boxes.left;
    const bool captionsAbove = boxes.captionsAbove;
    int y = top;
    for (const SectionRow& row : rows) {
        QList<Line> lines(1);
        if (row.caption) lines.first().add(row.caption, left);
        if (captionsAbove && row.caption) lines.append(Line());
        int x = boxesLeft;
        bool lineHasBoxes = false;
        for (const Piece& piece : piecesOf(row.fields, s.shortGap)) {
            if (lineHasBoxes && x + piece.width > right) {
                lines.append(Line());
                x = boxesLeft;
            }
            for (QWidget* widget : piece.widgets) {
                lines.last().add(widget, x);
                x += widget->width() + s.shortGap;
            }
            x -= s.shortGap;
            x += s.gap;
            lineHasBoxes = true;
        }
        if (row.result) placeResult(row.result, lines, x - s.gap, boxesLeft, left, right, s);
        // A row that takes more than one line keeps its lines a little apart.
        for (const Line& line : lines)
            y = line.place(y) + s.shortGap;
        y += s.rowGap - s.shortGap;
    }
    return rows.isEmpty() ? top : y - s.rowGap;
}

}  // namespace

ColumnSpacing columnSpacing(double layoutFactor) {
    const auto grown = [layoutFactor](int pixels) { return qRound(pixels * layoutFactor); };
    return {grown(8), grown(8), grown(4), grown(9), grown(12)};
}

ColumnArrangement::ColumnArrangement(const QList<FormSection>& sections, double layoutFactor)
    : sections_(sections), spacing_(columnSpacing(layoutFactor)) {
    for (const FormSection& section : sections_)
        contentsTops_.append(section.container ? contentsTop(section.container) : 0);
}

int ColumnArrangement::arrangeAt(int width) const {
    const ColumnSpacing& s = spacing_;
    const BoxColumn boxes = boxColumn(sections_, s.margin, width - s.margin, s);
    int y = s.margin;
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        const FormSection& section = sections_[i];
        // A section's controls are laid out in its container's coordinates, with the container
        // spanning the column; controls without one lie on the client area itself.
        const int top = section.container ? contentsTops_[i] + s.rowGap / 2 : y;
        int bottom = top;
        if (!section.centred.isEmpty())
            bottom = placeCentred(section.centred, s.margin, width - s.margin, bottom, s);
        if (!section.rows.isEmpty()) {
            if (!section.centred.isEmpty()) bottom += s.rowGap;
            bottom = placeRows(section.rows, boxes, s.margin, width - s.margin, bottom, s);
        }
        if (section.container) {
            section.container->setGeometry(0, y, width, bottom + s.margin);
            y += section.container->height();
        } else {
            y = bottom;
        }
        y += s.sectionGap;
    }
    return y - s.sectionGap + s.margin;
}
