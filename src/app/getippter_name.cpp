#include "app/getippter_name.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>

namespace dachvis {

namespace {

// Notes the name before every user action on the filter box that can pick an entry (a
// click opening the list, a key, the wheel); once the pick is done, puts it back.
class NamensHalter final : public QObject
{
public:
    NamensHalter(QFileDialog& dialog, QComboBox& filter, QLineEdit& name)
        : QObject(&dialog)
        , name_(&name)
    {
        filter.installEventFilter(this);
        QObject::connect(&dialog, &QFileDialog::filterSelected, this, [this] { Zurueck(); });
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            getippt_ = name_->text();
            gemerkt_ = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    void Zurueck()
    {
        if (!gemerkt_)
            return;
        gemerkt_ = false;
        if (name_->text() != getippt_)
            name_->setText(getippt_);
    }

    QLineEdit* name_;
    QString getippt_;
    bool gemerkt_ = false;
};

} // namespace

void GetipptenNamenBehalten(QFileDialog& dialog)
{
    auto* filter = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    Q_ASSERT_X(filter && name, "GetipptenNamenBehalten", "not Qt's own file dialog");
    if (!filter || !name)
        return;
    new NamensHalter(dialog, *filter, *name);
}

} // namespace dachvis
