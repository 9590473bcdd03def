// The main window's controls, found by the names the window gives them, as a user's tools
// would find them; the window keeps its widgets to itself.
#pragma once

#include "app/main_form.h"
#include "app/main_form_teile.h"
#include "app/num_edit.h"
#include "app/show_param.h"
#include "platform/qt/paint_box.h"
#include "platform/qt/toggle_gruppe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <stdexcept>
#include <string>

namespace dachvis::test {

// Looks a control up by its object name at any depth below the window. The search asks for a plain
// QObject, so the name alone decides the match, and the dynamic_cast checks the type afterwards;
// it also accepts a class derived from T. The result is never null, so callers use it unchecked.
template <class T> T* Finden(const TMainForm& form, const char* name)
{
    // Not all of the window's own control classes have a meta-object of their own.
    T* teil = dynamic_cast<T*>(form.findChild<QObject*>(QLatin1StringView(name)));
    // Null stands for two cases here: no child has the name, or the child found under it is not a
    // T. Both give the same message, so a control whose class has changed is also reported as
    // missing.
    if (!teil)
        throw std::logic_error(std::string("the window has no control named ") + name);
    return teil;
}

// A set of plain pointers to controls that belong to the window. They are valid only as long as
// that window: after form.reset() or a restart the set has to be fetched again.
struct FensterTeile
{
    // Looks up every member at once, so a single control that is renamed or missing makes the
    // constructor throw, even for a test that uses a different control.
    explicit FensterTeile(const TMainForm& form);

    TPanel* ToolPanel;
    QToolButton* SavePicBtn;
    ToggleKnopf* InstallModeBtn;
    ToggleKnopf* InsertKonstRectBtn;
    ToggleKnopf* InsertFluidRectBtn;
    QLabel* LPunktLabel;
    QToolButton* LoadParSpeedButton;
    QToolButton* SaveParSpeedButton;
    QToolButton* PurgeSpeedButton;
    TPaintBox* KaestchenPaintBox;
    QLabel* RPunktLabel;
    QToolButton* HelpBtn;
    QToolButton* AboutBtn;
    TStatusBar* StatusBar;
    TPanel* EinstellPanel;
    TSplitter* Splitter;
    TPaintBox* PaintBox;
    TNumRealEdit* SizeHorNumRealEdit;
    TNumRealEdit* SizeVerNumRealEdit;
    TNumRealEdit* AKoordHorNumRealEdit;
    TNumRealEdit* AKoordVerNumRealEdit;
    QFrame* Panel1;
    TNumRealEdit* W_LinksNumRealEdit;
    TNumRealEdit* W_ObenNumRealEdit;
    TNumRealEdit* W_RechtsNumRealEdit;
    TNumRealEdit* W_UntenNumRealEdit;
    TNumRealEdit* W_ApunktNumRealEdit;
    QFrame* Panel2;
    TNumIntEdit* AnzHorIntEdit;
    TNumIntEdit* AnzVerIntEdit;
    TNumIntEdit* maxIterIntEdit;
    TNumIntEdit* RefreshIntEdit;
    TNumRealEdit* AbbruchKriteriumRealEdit;
    QCheckBox* IterArtCheckBox;
    QComboBox* FarbSchemaComboBox;
    QCheckBox* RasterCheckBox;
    ToggleKnopf* CalculateBtn;
    TShowParam* ShowParam;
    // The dialogs are windows of their own on screen but are found like the other controls,
    // because findChild follows the parent relation of the objects and not what is visible or
    // where it is drawn.
    QFileDialog* BmpSaveDialog;
    QFileDialog* ParOpenDialog;
    QFileDialog* ParSaveDialog;
    QFileDialog* BerichtSaveDialog;
};

// Each string must equal the object name the window sets, and each type must fit the member. A new
// control needs both a member and an entry here: the compiler does not demand the entry, and
// without it the pointer would hold an indeterminate value. The entries keep the order of the
// members, which is the order they are initialised in.
inline FensterTeile::FensterTeile(const TMainForm& form)
    : ToolPanel(Finden<TPanel>(form, "ToolPanel"))
    , SavePicBtn(Finden<QToolButton>(form, "SavePicBtn"))
    , InstallModeBtn(Finden<ToggleKnopf>(form, "InstallModeBtn"))
    , InsertKonstRectBtn(Finden<ToggleKnopf>(form, "InsertKonstRectBtn"))
    , InsertFluidRectBtn(Finden<ToggleKnopf>(form, "InsertFluidRectBtn"))
    , LPunktLabel(Finden<QLabel>(form, "LPunktLabel"))
    , LoadParSpeedButton(Finden<QToolButton>(form, "LoadParSpeedButton"))
    , SaveParSpeedButton(Finden<QToolButton>(form, "SaveParSpeedButton"))
    , PurgeSpeedButton(Finden<QToolButton>(form, "PurgeSpeedButton"))
    , KaestchenPaintBox(Finden<TPaintBox>(form, "KaestchenPaintBox"))
    , RPunktLabel(Finden<QLabel>(form, "RPunktLabel"))
    , HelpBtn(Finden<QToolButton>(form, "HelpBtn"))
    , AboutBtn(Finden<QToolButton>(form, "AboutBtn"))
    , StatusBar(Finden<TStatusBar>(form, "StatusBar"))
    , EinstellPanel(Finden<TPanel>(form, "EinstellPanel"))
    , Splitter(Finden<TSplitter>(form, "Splitter"))
    , PaintBox(Finden<TPaintBox>(form, "PaintBox"))
    , SizeHorNumRealEdit(Finden<TNumRealEdit>(form, "SizeHorNumRealEdit"))
    , SizeVerNumRealEdit(Finden<TNumRealEdit>(form, "SizeVerNumRealEdit"))
    , AKoordHorNumRealEdit(Finden<TNumRealEdit>(form, "AKoordHorNumRealEdit"))
    , AKoordVerNumRealEdit(Finden<TNumRealEdit>(form, "AKoordVerNumRealEdit"))
    , Panel1(Finden<QFrame>(form, "Panel1"))
    , W_LinksNumRealEdit(Finden<TNumRealEdit>(form, "W_LinksNumRealEdit"))
    , W_ObenNumRealEdit(Finden<TNumRealEdit>(form, "W_ObenNumRealEdit"))
    , W_RechtsNumRealEdit(Finden<TNumRealEdit>(form, "W_RechtsNumRealEdit"))
    , W_UntenNumRealEdit(Finden<TNumRealEdit>(form, "W_UntenNumRealEdit"))
    , W_ApunktNumRealEdit(Finden<TNumRealEdit>(form, "W_ApunktNumRealEdit"))
    , Panel2(Finden<QFrame>(form, "Panel2"))
    , AnzHorIntEdit(Finden<TNumIntEdit>(form, "AnzHorIntEdit"))
    , AnzVerIntEdit(Finden<TNumIntEdit>(form, "AnzVerIntEdit"))
    , maxIterIntEdit(Finden<TNumIntEdit>(form, "maxIterIntEdit"))
    , RefreshIntEdit(Finden<TNumIntEdit>(form, "RefreshIntEdit"))
    , AbbruchKriteriumRealEdit(Finden<TNumRealEdit>(form, "AbbruchKriteriumRealEdit"))
    , IterArtCheckBox(Finden<QCheckBox>(form, "IterArtCheckBox"))
    , FarbSchemaComboBox(Finden<QComboBox>(form, "FarbSchemaComboBox"))
    , RasterCheckBox(Finden<QCheckBox>(form, "RasterCheckBox"))
    , CalculateBtn(Finden<ToggleKnopf>(form, "CalculateBtn"))
    , ShowParam(Finden<TShowParam>(form, "ShowParam"))
    , BmpSaveDialog(Finden<QFileDialog>(form, "BmpSaveDialog"))
    , ParOpenDialog(Finden<QFileDialog>(form, "ParOpenDialog"))
    , ParSaveDialog(Finden<QFileDialog>(form, "ParSaveDialog"))
    , BerichtSaveDialog(Finden<QFileDialog>(form, "BerichtSaveDialog"))
{ }

// Searches anew on each call, so it follows a window that was closed and created again. The struct
// returned is a temporary, but a pointer taken from it, as in Teile(*form).PaintBox, stays good
// because the window owns the control.
inline FensterTeile Teile(const TMainForm& form)
{
    return FensterTeile(form);
}

} // namespace dachvis::test
