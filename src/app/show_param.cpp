/*
 * Builds a fixed-size dialog from hand-placed coordinates and moves a ParamWerte in and out of its
 * controls. Fuellen writes the six values into the controls and Werte collects them again; no copy
 * is kept in between. OK and Abbr only end the dialog with accept or reject, so the caller has to
 * look at the result before using Werte.
 */
#include "app/show_param.h"

#include "app/num_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace dachvis {

namespace {

constexpr int FeldX = 88;
constexpr int FeldBreite = 65;
constexpr int FeldHoehe = 21;
constexpr int ErsteZeile = 40;
constexpr int ZeilenAbstand = 32;
constexpr int MaxWiderstand = 100;

} // namespace

TShowParam::TShowParam(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("ShowParam"));
    setFixedSize(Breite, Hoehe);
    // A dialog is a window of its own and does not inherit the parent's font. It is set before the
    // labels are made, because adjustSize measures them with it.
    if (parent)
        setFont(parent->font());

    RundCheckBox = new QCheckBox(tr("rund"), this);
    RundCheckBox->setGeometry(FeldX, 10, FeldBreite, 17);

    // Rows count from 0: row 4 puts its field at 40 + 4 * 32 = 168 and its label 3 pixels lower,
    // at 171.
    auto feld = [this](const QString& text, int zeile) {
        auto* label = new QLabel(text, this);
        label->move(12, ErsteZeile + zeile * ZeilenAbstand + 3);
        label->adjustSize();
        auto* edit = new TNumRealEdit(this);
        edit->setGeometry(FeldX, ErsteZeile + zeile * ZeilenAbstand, FeldBreite, FeldHoehe);
        edit->NachKomma = 2;
        label->setBuddy(edit);
        return edit;
    };
    X1NumRealEdit = feld(QStringLiteral("X1  (m)"), 0);
    Y1NumRealEdit = feld(QStringLiteral("Y1  (m)"), 1);
    X2NumRealEdit = feld(QStringLiteral("X2  (m)"), 2);
    Y2NumRealEdit = feld(QStringLiteral("Y2  (m)"), 3);
    WiderstandNumRealEdit = feld(tr("Widerstand"), 4);
    WiderstandNumRealEdit->MaxValue = MaxWiderstand;

    OkBitBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OkBitBtn->setGeometry(8, Hoehe - 44, 72, 28);
    OkBitBtn->setDefault(true);
    connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBitBtn = new QPushButton(tr("Abbr"), this);
    CancelBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBitBtn->setGeometry(Breite - 80, Hoehe - 44, 72, 28);
    // Keeps OK the default button even while this one has the focus.
    CancelBitBtn->setAutoDefault(false);
    connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(RundCheckBox, X1NumRealEdit);
    setTabOrder(X1NumRealEdit, Y1NumRealEdit);
    setTabOrder(Y1NumRealEdit, X2NumRealEdit);
    setTabOrder(X2NumRealEdit, Y2NumRealEdit);
    setTabOrder(Y2NumRealEdit, WiderstandNumRealEdit);
    setTabOrder(WiderstandNumRealEdit, OkBitBtn);
    setTabOrder(OkBitBtn, CancelBitBtn);
}

void TShowParam::Fuellen(const ParamWerte& werte)
{
    RundCheckBox->setChecked(werte.Rund);
    X1NumRealEdit->SetValue(werte.X1);
    Y1NumRealEdit->SetValue(werte.Y1);
    X2NumRealEdit->SetValue(werte.X2);
    Y2NumRealEdit->SetValue(werte.Y2);
    WiderstandNumRealEdit->SetValue(werte.Widerstand);
}

// Works after a cancel too, since the fields keep their text. A member added to ParamWerte needs a
// line here and in Fuellen.
ParamWerte TShowParam::Werte() const
{
    ParamWerte werte;
    werte.Rund = RundCheckBox->isChecked();
    werte.X1 = X1NumRealEdit->Value();
    werte.Y1 = Y1NumRealEdit->Value();
    werte.X2 = X2NumRealEdit->Value();
    werte.Y2 = Y2NumRealEdit->Value();
    werte.Widerstand = WiderstandNumRealEdit->Value();
    return werte;
}

} // namespace dachvis
