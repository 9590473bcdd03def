// The parameter dialog of a disturbance: its round flag, its box in metres of the roof and its
// resistance. It has no behaviour beyond its controls; the main window fills it, shows it
// modally and takes the values over on OK.
#pragma once

#include "stoerungen/param_umrechnung.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dachvis {

class TNumRealEdit;

class TShowParam : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Breite = 169;
    static constexpr int Hoehe = 276;

    explicit TShowParam(QWidget* parent = nullptr);

    // The fields show the values with two decimals.
    void Fuellen(const ParamWerte& werte);
    // What the fields hold now, as typed and clamped by the fields themselves.
    ParamWerte Werte() const;

    QCheckBox* RundCheckBox = nullptr;
    TNumRealEdit* X1NumRealEdit = nullptr;
    TNumRealEdit* Y1NumRealEdit = nullptr;
    TNumRealEdit* X2NumRealEdit = nullptr;
    TNumRealEdit* Y2NumRealEdit = nullptr;
    TNumRealEdit* WiderstandNumRealEdit = nullptr;
    QPushButton* OkBitBtn = nullptr;
    QPushButton* CancelBitBtn = nullptr;
};

} // namespace dachvis
